/*
 * Ends a run by victory, defeat, quitting or the finished tutorial. Each of these ways first
 * passes Finish, which lets one caller through, so a run is reported and closed once even if two
 * endings meet. Victory and defeat show the result panel, and its back button later opens the main
 * scene; quitting and the tutorial's end go there directly.
 */
#include "battle/scene/Results.h"

#include "battle/globals/RunSave.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunReport.h"
#include "battle/scene/RunState.h"
#include "battle/scene/Tutorial.h"
#include "engine/core/Time.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"
#include "framework/ui/UIModule.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/telemetry/HttpLogger.h"

namespace moonleaf {
namespace {

// What the statistics server calls the stations of a new player.
constexpr int kTutorialGate = 99;
constexpr int kFirstResult = 1;
constexpr int kReached = 1;
constexpr int kPassed = 2;
constexpr int kLost = 3;

bool IsArena() { return Globals::playMode() == Globals::GamePlayMode::Arena; }

}  // namespace

// The exchange yields the old value: the first call finds false and returns true, later calls find
// true and return false.
bool Results::Finish() { return !std::exchange(isFinished, true); }

void Results::GameClear() {
  if (!Finish()) return;
  RunSave::PassOld.Set(0);
  Globals::ClearGameSceneHistory(false);
  RunReport(scene_).SendChapterOver(true);
  TrackNewPlayer(kReached);
  ShowResultUI(true);
}

void Results::GameOver() {
  if (!Finish()) return;
  // Stays at 0 while the result is shown; OnResultBackClick sets it to 1 again.
  Time::SetScale(0);
  if (IsArena()) {
    scene_.arena.SaveAreaScore();
    RunReport(scene_).SendArenaOver();
    const int score = scene_.arena.FinalScore();
    // Equalling the best score counts as a win, but a score of 0 does not, even against a best of
    // 0.
    ShowResultUI(score > 0 && score >= Globals::selfAreanScore);
    Globals::ClearGameSceneHistory(false);
    return;
  }
  if (Globals::IsFirstOneChapter) HttpLogger::Checkpoint(scene_.room.curGameLevelConfig->Id, kLost);
  Globals::ClearGameSceneHistory(false);
  TrackNewPlayer(kReached);
  ShowResultUI(false);
  RunReport(scene_).SendChapterOver(false);
}

// Covers the first run of chapter 1 and the tutorial, chapter 0; other runs send nothing. The
// result sends kReached, and leaving it by the back button sends kPassed.
void Results::TrackNewPlayer(int status) const {
  if (Globals::IsFirstOneChapter && scene_.run.chapter == 1) {
    if (status == kReached) Log::Info("第一章第一次进入打点");
    HttpLogger::Talent(kFirstResult, status);
  } else if (scene_.run.chapter == 0) {
    if (status == kReached) Log::Info("新手结算打点");
    HttpLogger::Checkpoint(kTutorialGate, status);
  }
}

void Results::OnResultBackClick() {
  if (IsArena() && !isCanResultUIBack_) return;
  // With a rank-up pending, the first press opens its window and clears the flag, and the next
  // press goes home.
  if (std::exchange(isPlayAreaRankUp_, false)) {
    UIModule::Instance().OpenWindow("ArenaRankUp");
    return;
  }
  Globals::PlayClick();
  TrackNewPlayer(kPassed);
  Time::SetScale(1);
  Globals::OpenMainScene();
}

void Results::OnBackHomeClick() {
  if (!Finish()) return;
  Globals::PlayClick();
  if (IsArena()) {
    RunReport(scene_).SendArenaQuit();
  } else {
    RunReport(scene_).SendChapterQuit();
  }
  Globals::ClearGameSceneHistory(false);
  RunSave::IsFirstOneChapter.Set(0);
  Globals::OpenMainScene();
}

void Results::SendResultWin() {
  if (!Finish()) return;
  Globals::PlayClick();
  HttpLogger::Checkpoint(kTutorialGate, kPassed);
  RunReport(scene_).SendChapterOver(true);
  SetActiveX(scene_.tutorial.NoviceResultUI, false);
  Globals::OpenMainScene();
}

}  // namespace moonleaf
