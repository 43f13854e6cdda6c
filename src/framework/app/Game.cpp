/*
 * Ties the parts of the game to start-up. Launch sets up the network and loads the start scene;
 * OnBeforeInit then runs the hot update or marks it as finished, and OnGameStart waits for that
 * mark before it fills Globals, chooses the language and starts play. From then on OnUpdate drives
 * the parts that need a call on each frame.
 */
#include "framework/app/Game.h"

#include "battle/globals/Globals.h"
#include "battle/globals/NeededRows.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetAddress.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Store.h"
#include "framework/app/AppConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/lua/LuaModule.h"
#include "framework/lua/LuaTimer.h"
#include "framework/net/Http.h"
#include "framework/net/Network.h"
#include "framework/resources/ABManager.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/resources/update/DownloadManager.h"
#include "framework/ui/I18N.h"
#include "framework/ui/LoadingUI.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/ZUIMsgBox.h"
#include "framework/util/MainThreadCall.h"
#include "framework/util/ZTool.h"
#include "interface/ads/AdMob.h"
#include "interface/telemetry/HttpLogger.h"
#include "interface/widgets/ToastManager.h"

namespace moonleaf {
namespace {

constexpr char kStartScenePath[] = "Scene/Start/Start";
constexpr char kStartScene[] = "Start";
constexpr char kNoLanguage[] = "none";

// Loads the bundle and, once it has arrived, keeps its atlas in ABManager. The callback holds a
// view of the name, so the text behind it must outlive the load. A loader that has failed at once
// is returned without a callback.
std::shared_ptr<AssetBundleLoader> LoadCommonAtlas(std::string_view name) {
  const auto loader = AssetBundleLoader::Load(Format("{0}{1}", kAtlasFolder, name));
  if (loader->IsError()) return loader;
  loader->AddCallback([name, &from = *loader](bool isOk, const Value&) {
    if (!isOk) return;
    const auto atlas = ABManager::KeepAtlas(*from.Bundle(), name);
    if (name == kCommonAtlases.front()) EngineLog::Info(atlas ? atlas->Tag() : "");
  });
  return loader;
}

// A language without a case of its own, such as French, falls back to "en".
std::string_view SystemLangId() {
  switch (Application::Language()) {
    case SystemLanguage::ChineseSimplified:
      return "zh";
    case SystemLanguage::ChineseTraditional:
      return "zh-hant";
    case SystemLanguage::Japanese:
      return "ja";
    case SystemLanguage::Korean:
      return "ko";
    default:
      return "en";
  }
}

// A saved choice wins over the system's language: on a Japanese system a saved "ko" stays "ko",
// and with nothing saved the result is "ja". langId is set before the texts are initialised again.
void ChooseLanguage() {
  const std::string saved = Store::GetString("langId", kNoLanguage);
  EngineLog::Info(Format("locallanguage:{0}", Application::LanguageName()));
  Globals::langId = saved == kNoLanguage ? SystemLangId() : saved;
  I18N::ReInit();
}

// Returns while the box is still open. It is the loop on DownloadFinish in OnGameStart that holds
// start-up back.
void OfferToIgnore(UpdateErrorType error) {
  const auto box = UIModule::Instance().GetOrCreateUI<ZUIMsgBox>();
  box->info = UIMsgBoxInfo::GetDefalut(I18N::Get("download_error", EnumName(error)), {},
                                       I18N::Get("common_ignore"), I18N::Get("common_exit"));
  box->info->OkCallback = [] { DownloadManager::Instance().IngoreDownload(); };
  box->info->CancelCallback = ZTool::ExitGame;
  box->DisPlay(true);
}

// Its windows need an atlas and the player's language early. The update may replace both, so
// start-up reads them again.
Task RunHotUpdate() {
  const auto atlas = LoadCommonAtlas(kCommonAtlases.front());
  co_await atlas->Completion();
  ChooseLanguage();
  DownloadManager& manager = DownloadManager::Instance();
  // The check must be in place before CheckDownload runs.
  manager.SetTablesCheck(HasNeededRows);
  co_await manager.CheckDownload();
  // Held until the download check is over, because the update's windows draw from this atlas.
  atlas->Release(/*gcNow=*/true);
  if (manager.ErrorType() != UpdateErrorType::None) OfferToIgnore(manager.ErrorType());
}

}  // namespace

// Adds the extension, so "a/b" reads "a/b.luac". A missing script gives nullopt instead of an
// error, which leaves the decision to the caller.
std::optional<Bytes> Game::ReadServerScript(const std::string& path) {
  const std::string file = path + ".luac";
  if (!ZResourceModule::IsResourceExist(file, /*raiseError=*/false)) return std::nullopt;
  return ZResourceModule::LoadAssetsSync(file);
}

void Game::Launch() {
  Network::SetUp(AppConfig::server, ReadServerScript);
  const auto scene = AssetFileLoader::Load(kStartScenePath, {}, LoaderMode::Sync);
  // Two steps can fail: loading the bundle with the scene, and opening the scene from it. Either
  // one ends the launch with the same line.
  if (!scene->IsSuccess() || !AssetBundle::LoadScene(kStartScene)) {
    throw std::runtime_error("The content is damaged: its start scene does not load");
  }
}

// The Lua module's Init is run by AppEngine between OnBeforeInit and OnGameStart, so scripts come
// from the content as the update left it.
std::vector<IModuleInitable*> Game::CreateModules() { return {&LuaModule::Instance()}; }

Task Game::OnBeforeInit() {
  HttpLogger::url = AppConfig::statisticsUrl;
  if (AppConfig::IsDownloadRes) {
    co_await RunHotUpdate();
  } else {
    // Without this mark OnGameStart would wait for an update that was never begun.
    DownloadManager::Instance().SetDownloadFinish(true);
  }
}

Task Game::OnGameStart() {
  HttpLogger::LoginTimes(HttpLogger::kStartUp);
  while (!DownloadManager::Instance().DownloadFinish()) co_await Seconds(1);
  // Their bundles are never released.
  for (const std::string_view atlas : UIModule::CommonAtlases) LoadCommonAtlas(atlas);
  // Gives the atlas loads one frame; their completion is not awaited.
  co_await NextFrame();

  // The managers go into Globals before the Lua callbacks are set and the game starts, so that
  // both can find them there.
  HandOverManagers();
  ChooseLanguage();
  Globals::SetLuaCallBack();
  AdMob::Init();
  UIModule::Instance().PreLoadUIWindow("ResourceBar", true);
  UIModule::Instance().PreLoadUIWindow("Main", true);
  HttpLogger::url = AppConfig::statisticsUrl;
  Globals::StartGame();
  errorCollector_.emplace();
  ZResourceModule::Collect();
}

// Looks only on this component's own object, so the three managers have to sit beside Game.
void Game::HandOverManagers() const {
  Globals::audioMgr = Owner().Get<AudioManager>();
  Globals::toastMgr = Owner().Get<ToastManager>();
  Globals::mainThreadCall = Owner().Get<MainThreadCall>();
}

// The copies keep alive what a callback may let go of.
void Game::OnUpdate() {
  Http::Update();
  // There may be no network, and no loading window, so both are tested on each frame.
  if (const auto network = Network::Instance) network->Update();
  LuaTimer::Update();
  if (const auto loading = Globals::loadingUI) loading->Update();
}

}  // namespace moonleaf
