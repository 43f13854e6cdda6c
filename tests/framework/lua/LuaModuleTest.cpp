/*
 * Imports small scripts in a started game and counts their runs through Lua globals. A script that
 * returns nothing is still remembered as loaded, and several results come back as a table. A
 * script that raises is not remembered, so Broken runs twice. Silent runs once while cached and
 * once for each of the two imports with CacheMode off, which makes three.
 */
#include "framework/lua/LuaModule.h"

#include <gtest/gtest.h>

#include "support/HeadlessGame.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

TEST(LuaModule, ImportsEachScriptOnce) {
  test::HeadlessGame game;
  game.Start();
  game.InstallScript("Silent", "runs = (runs or 0) + 1");
  game.InstallScript("Pair", "return 1, 2");
  game.InstallScript("Broken", "tries = (tries or 0) + 1 error('no')");
  test::ExpectError("Absent not exist !");
  game.Lua(R"(
    import("Silent")
    local result, ok = import("Silent")
    assert(result == nil and ok == true and runs == 1)
    assert(import("Pair")[2] == 2)
    assert(not pcall(import, "Broken") and not pcall(import, "Broken") and tries == 2)
    assert(select(2, pcall(import, "Absent")):find("Not found Lua Script: Absent"))
    assert(not LuaModule.Instance:TryImport("Absent"))
    assert(require("rapidjson") and require("crypt"))
    assert(LuaModule.Instance.ENV.import == import)

    LuaModule.CacheMode = false
    assert(LuaModule.Instance:ClearCache("Silent"))
    import("Silent")
    import("Silent")
    assert(runs == 3)
  )");
}

}  // namespace
}  // namespace moonleaf
