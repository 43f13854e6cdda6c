// The run, the scenes, and the dialogue between the scripts and the battle.
#include "battle/globals/Globals.h"

#include "battle/combat/Skill.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "battle/scene/SkillBag.h"
#include "engine/core/Convert.h"
#include "engine/core/Parse.h"
#include "engine/core/Unicode.h"
#include "framework/app/ZSGame.h"
#include "framework/log/Log.h"
#include "framework/lua/LuaModule.h"
#include "framework/net/Network.h"
#include "framework/resources/SceneLoader.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/settings/Settings.h"
#include "framework/ui/LoadingUI.h"
#include "framework/ui/UIModule.h"
#include "framework/util/StringUtil.h"
#include "interface/telemetry/HttpLogger.h"

namespace moonleaf {
namespace {

constexpr char kBattleScene[] = "Scene/GameScene/GameScene";
constexpr char kMenuMusic[] = "bgMain";

// How far the loading bar runs briskly, and the seconds for which it shows full.
constexpr float kBriskToBattle = 0.55f;
constexpr float kBriskToMenu = 0.65f;
constexpr float kLoadingEndDelay = 0.4f;

constexpr int kReviveByAd = 1;  // the battle does not wait for the scripts to allow it

float ValueOr(const std::map<int, float>& values, int id, float fallback) {
  const auto found = values.find(id);
  return found == values.end() ? fallback : found->second;
}

// playMode reads the save only once, so the value in memory and the saved one have to be written
// together.
void StorePlayMode(Globals::GamePlayMode mode) {
  Globals::playMode() = mode;
  RunSave::PlayMode.Set(static_cast<int>(mode));
}

void LeaveMenu() {
  UIModule::Instance().CloseWindow("Main");
  UIModule::Instance().CloseWindow("ResourceBar");
  Globals::RandomStop(kMenuMusic, /*isBgm=*/true);
  Globals::currentScene = "Game";
}

// A global that the scripts have not defined leaves the callback as it is.
template <class Callback>
void Bind(Callback& callback, std::string_view global) {
  const Value function = LuaModule::Instance().ENV().GetGlobal(global);
  if (function.IsFunction()) {
    callback = FromValue<Callback>(function);
  } else {
    Log::Error("The scripts define no function {0}", global);
  }
}

std::string ReadSchema(std::string_view path) {
  return std::string(WithoutByteOrderMark(ZResourceModule::LoadAssetsSync(path).value_or("")));
}

// The parameters are taken by value so that the coroutine keeps its own copies through the wait;
// what a reference points to could be gone by then.
Task RunLater(Action action, float seconds) {
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace

// Calling an empty std::function throws, so these four start with functions that do nothing or
// give a default answer. They stay in use until SetLuaCallBack finds a script function to replace
// them.
std::function<std::string(const std::string&)> Globals::SendMessage = [](auto&) { return ""; };
std::function<int(int)> Globals::GetPropNum = [](int) { return 0; };
std::function<int(int)> Globals::GetWearEquipID = [](int) { return 0; };
std::function<void(int)> Globals::SendReplaceads = [](int) {};

Globals::GamePlayMode& Globals::playMode() {
  static auto mode = static_cast<GamePlayMode>(RunSave::PlayMode.Get());
  return mode;
}

void Globals::SetGamePlayMode(GamePlayMode mode) {
  // The saved run is kept only when the mode stays the same.
  if (mode != playMode()) {
    ClearGameSceneHistory(false);
    Log::Warning("进入战斗模式不同清除记录！");
  }
  StorePlayMode(mode);
}

void Globals::ClearGameSceneHistory(bool isClearEx) {
  // The fuller clearing also sets IsFirstOneChapter to 0 and goes back to Chapter mode. The run's
  // save is reset in both cases.
  if (isClearEx) {
    RunSave::IsFirstOneChapter.Set(0);
    StorePlayMode(GamePlayMode::Chapter);
  }
  RunSave::Reset();
}

void Globals::SetArenaWeapon(int type, float rate) {
  ArenaWeaponType = type;
  ArenaWeaponRate = rate;
}

void Globals::AddAttrExt(int id, float value, const std::optional<std::string>& /*reason*/) {
  // A missing id starts at 0, so adding 0.1 and then 0.2 gives 0.3. GetAttrExtVal falls back to
  // defaultVal only for an id that is absent, not for one whose sum is 0.
  AttrExt[id] += value;
}

float Globals::GetAttrExtVal(int id, float defaultVal) { return ValueOr(AttrExt, id, defaultVal); }

float Globals::GetAttrExtOldVal(int id, float defaultVal) {
  return ValueOr(AttrExtOld, id, defaultVal);
}

void Globals::OpenGameScene() {
  LeaveMenu();
  Log::Info("OpenGameScene");
  SetFixLoadingUIStart(kBriskToBattle, 1);
  SceneLoader::Load(kBattleScene, [](bool isOk) {
    if (isOk) SetLoadingUIEnd();
  });
}

void Globals::OpenGameSceneDirect() {
  LeaveMenu();
  Log::Info("OpenGameSceneDirect");
  SceneLoader::Load(kBattleScene);
}

void Globals::OpenGameSceneSoft() {
  // LeaveMenu sets currentScene before the load begins, so a second call while the battle is still
  // loading does nothing.
  if (currentScene != "Game") OpenGameScene();
}

void Globals::OpenMainScene() {
  RandomPlay(kMenuMusic, /*isBgm=*/true, /*isLoop=*/true);
  Log::Info("OpenMainScene");
  // The bar is opened here but not closed; that takes a later call of SetLoadingUIEnd.
  SetFixLoadingUIStart(kBriskToMenu, 1);
  SceneLoader::UnloadPreScene();
  currentScene = "Main";
  if (Network::Instance) Network::Instance->OpenMainScene();
}

void Globals::SetFixLoadingUIStart(float start, float end) {
  // With a bar already up, only its progress is reset, and end is not used.
  if (loadingUI) return loadingUI->ResetFixProgress(start);
  loadingUI = UIModule::Instance().GetOrCreateUI<LoadingUI>();
  loadingUI->SetFixProgress(start, end);
  loadingUI->DisPlay(true);
}

void Globals::SetLoadingUIEnd() {
  HttpLogger::LoginTimes(HttpLogger::kFirstLoadingEnded);
  if (!loadingUI) return;
  loadingUI->SetDelayProgress(kLoadingEndDelay, [] {
    // The bar is checked again after the delay, as an earlier callback may have taken it. The
    // exchange empties loadingUI before the bar is hidden, so two calls in a row hide it once and
    // the next start asks for a bar again.
    if (loadingUI) std::exchange(loadingUI, nullptr)->DisPlay(false);
  });
}

// The globals are read at the moment of the call, so the scripts must have defined them by then.
void Globals::SetLuaCallBack() {
  Bind(chapterOver, "ChapterOver");
  Bind(GetPropNum, "GetPropNum");
  Bind(SendMessage, "LocalMessage");
  Bind(GetWearEquipID, "GetWearEquipID");
  Bind(SendReplaceads, "SendReplaceads");
  Bind(arenaFightOver, "SendArenaFightOver");
  // It stays empty if the scripts define no ReceivedMessage, and is handed to Network even so.
  Network::ReceivedCallback received;
  Bind(received, "ReceivedMessage");
  if (Network::Instance) Network::Instance->SetOnReceivedCallback(std::move(received));
}

void Globals::StartGame() {
  if (Network::Instance) Network::Instance->StartGame();
}

std::string Globals::GetProtoC2S() { return ReadSchema("Proto/c2s.proto"); }
std::string Globals::GetProtoS2C() { return ReadSchema("Proto/s2c.proto"); }

void Globals::RevivePlayer(bool isSucc, int type) {
  if (type != kReviveByAd && gameScene) gameScene->revive.Answer(isSucc);
}

void Globals::ArenaFightOvercb(int gap, int rank, bool isPlayRankUp) {
  if (gameScene) gameScene->results.UpdateResultUTip(gap, rank, isPlayRankUp);
}

bool Globals::CheckSkill(int id) {
  // Without a scene, or without a row for the id, the answer is false.
  const NinjutsuSetting* row = gameScene ? NinjutsuSettings::Get(id) : nullptr;
  return row && gameScene->skills.CheckCanStudy(Skill(*row), {}, /*isDebug=*/true);
}

int Globals::GetAtarRandSkill() {
  if (!gameScene) return -1;
  const auto drawn = gameScene->skills.GetRandSkill(1, RandSkillType::AltarUI);
  // The result is -1 when there is no scene, when nothing is drawn or when the first place drawn
  // is empty.
  return drawn.empty() || !drawn.front() ? -1 : drawn.front()->Id();
}

// Without a host, the task is started on the one that ZSGame provides.
void Globals::DelayAction(Ref<Component> host, Action action, float delaySeconds) {
  (host ? *host : ZSGame::TaskHost()).StartTask(RunLater(std::move(action), delaySeconds));
}

bool Globals::IsToday(std::string_view data) {
  const auto moment = ParseInt64(data);
  // The window reaches one day back from now and moves with the clock, whatever the calendar date.
  // With the clock at 1000000 and a day of 86400 seconds, 950000 counts and 900000 does not. Text
  // that is not a number gives false.
  return moment && *moment > StringUtil::GetUnixTime() - kSecondsPerDay;
}

bool Globals::ArenaIsTodayInto() { return IsToday(RunSave::ArenaFightTime.Get()); }

}  // namespace moonleaf
