/*
 * Measures two costs of scripting: building a Lua state with its built-in modules, and calling an
 * engine method from a loop inside Lua.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "engine/script/LuaState.h"

namespace moonleaf::bench {
namespace {

void OpenStates(int count) {
  const double total = Microseconds([count] {
    for (int i = 0; i < count; ++i) LuaState().AddBuiltInModules();
  });
  fmt::print("us_per_state={:.1f}\n", total / count);
}

void CallMethods(int count) {
  LuaState lua;
  const Value loop = lua.Load(R"(
    local object = SceneObject.Create("target")
    for _ = 1, ... do object:SetActive(true) end)",
                              "Calls");
  // The count reaches the chunk as `...`, so its single Create call is timed too, spread over the
  // loop's calls.
  fmt::print("us_per_call={:.3f}\n", Microseconds([&] { loop.Call({count}); }) / count);
}

const Benchmark kStates("lua-states", 200, OpenStates);
const Benchmark kCalls("lua-calls", 200'000, CallMethods);

}  // namespace
}  // namespace moonleaf::bench
