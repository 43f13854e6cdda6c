/*
 * Starts the whole game inside a test process and takes it down again. The constructor settles the
 * options and the clock, Start launches the game and drives frames until IsReady holds, and the
 * destructor closes what was opened. The Install methods write into the data folder, where scripts
 * and bundles are looked up.
 */
#include "support/HeadlessGame.h"

#include "battle/globals/Globals.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Format.h"
#include "engine/storage/Store.h"
#include "framework/app/AppEngine.h"
#include "framework/app/Game.h"
#include "framework/lua/LuaModule.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/ui/UIModule.h"
#include "support/Frames.h"

namespace moonleaf::test {

HeadlessGame::HeadlessGame(GameOptions options) {
  if (options.data.empty()) options.data = data_.Path();
  if (!options.seed) options.seed = 1;
  // Has to follow the two defaults above, or they would not be part of what is applied.
  options.Apply();
  // From here on the calendar follows the frames.
  Time::SetUnixNow(std::floor(Time::UnixNow()));
}

// The body runs before the members are destroyed, so the temporary folder is still there while the
// game shuts down and the store closes.
HeadlessGame::~HeadlessGame() {
  Application::ShutDown();
  Store::Close();
}

// An account that is already in the store is kept, so a test can write its own before this call.
void HeadlessGame::Start() {
  // A new player would go straight into the tutorial.
  if (!Store::HasKey("account")) Store::SetString("account", R"({"level":1,"tutorialDone":true})");
  Game::Launch();
  // RunUntil gives up after 600 frames, which is ten seconds of game time.
  if (!RunUntil(IsReady)) throw std::runtime_error("The game's start-up does not end");
}

bool HeadlessGame::IsReady() {
  // The order matters: before the launch there may be no engine instance, and the checks after it
  // are then skipped.
  return AppEngine::EngineInstance && AppEngine::EngineInstance->IsInited() &&
         UIModule::Instance().LoadingUICount() == 0 && !Globals::loadingUI;
}

Value HeadlessGame::Lua(std::string_view source) {
  return LuaModule::Instance().ExecuteScript(source, "test");
}

void HeadlessGame::InstallScript(const std::string& name, std::string_view source) {
  // The name may contain folders: "UI/Main" goes to Lua/UI/Main.luac.
  WriteFile(Application::DataFolder() / "Lua" / (name + ".luac"), source);
}

void HeadlessGame::InstallAsset(const std::string& path, std::string_view kind,
                                std::string_view json) {
  const auto [bundle, name] = AssetAddress::OfPath(path);
  // The bundle holds two entries: its own name, and the JSON under the asset's name with the kind
  // as extension.
  const Archive::Entries entries = {{AssetBundle::kNameEntry, bundle},
                                    {Format("{0}.{1}", name, kind), Bytes(json)}};
  WriteFile(Application::DataFolder() / ZResourceModule::BundlesPathRelative() / bundle,
            Archive::Build(entries, Archive::Compression::None));
}

}  // namespace moonleaf::test
