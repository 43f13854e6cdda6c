/*
 * Leads the hero out of a cleared room. OpenAirDoor shows the portal, lifts the wall and starts
 * the hum; touching the portal plays an advertisement if one was rolled for this room, and then
 * GotoNextPass either ends the run or advances it. The next room is set up behind the mask by
 * Room::Init, which in turn calls TryPreLoadPassAD and InitRoom here, so the roll and the
 * references are renewed for each room.
 */
#include "battle/scene/Portal.h"

#include "battle/combat/Ids.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/hud/BossBar.h"
#include "battle/hud/MaskSwotch.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Hud.h"
#include "battle/scene/MapChoice.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"
#include "framework/util/StringUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/ads/AdMob.h"
#include "interface/telemetry/HttpLogger.h"

namespace moonleaf {
namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr int kRoomPassed = 2;  // for the statistics

bool HasPaidLately() {
  // A time of 0 means no payment. With Param1 at 7, a payment counts up to and including seven
  // full days.
  const std::int64_t paid = Globals::baseInfo->lastpaytime;
  const int days = ComConfigSettings::Require(ConfigId::kAdFree).Param1;
  return paid != 0 && StringUtil::GetUnixTime() - paid <= days * Globals::kSecondsPerDay;
}

}  // namespace

void Portal::TryPreLoadPassAD() {
  const float chance = scene_.room.curGameLevelConfig->Advertise;
  isHitPassAD_ = chance != 0 && Random::Game().Roll(chance);
  if (ShowsAd()) AdMob::Preload(AdMob::AD_ID::PASSAD);
}

bool Portal::ShowsAd() const {
  // Asked again when the portal is touched, so a payment made during the room still spares the
  // player an advertisement that was preloaded.
  return isHitPassAD_ && !scene_.run.isSingleOpen && !HasPaidLately();
}

void Portal::InitRoom(const SceneObject& map, const std::string& mapName) {
  chuansongmen_ = map.Find("outdoor/chuansongmen");
  SetActiveX(chuansongmen_, false);
  airwall_ = map.Find("scenes_airwall");
  if (!airwall_) Log::Warning("scenes_airwall not found by {0}", mapName);
}

void Portal::OpenAirDoor() {
  // If the wall is already down or the map has none, the appearing sound is left out and the hum
  // starts without delay.
  const bool wasShut = IsActive(airwall_);
  SetActive(scene_.hud.bossBar, false);
  SetActiveX(chuansongmen_, true);
  SetActiveX(airwall_, false);
  if (wasShut) Globals::RandomPlay("portalAppear");
  beckoning_ = scene_.StartTask(Beckon(wasShut ? kAppearSeconds : 0));
  if (scene_.run.chapter == RunState::kArena) scene_.arena.SaveAreaScore();
}

Task Portal::Beckon(float delay) {
  if (delay > 0) co_await Seconds(delay);
  Globals::RandomPlay(kHum);
  scene_.hud.PlayGo();
}

void Portal::PlayADGotoNextPass() {
  // A hero that is this quick must not leave the portal humming through the next room.
  beckoning_.Stop();
  ShowsAd() ? PlayPassAD() : GotoNextPass();
}

void Portal::PlayPassAD() {
  // A failed advertisement and one closed early both lead on, so neither keeps the hero in the
  // room.
  const auto failed = [this](const std::string&) { GotoNextPass(); };
  AdMob::Show(AdMob::AD_ID::PASSAD, failed, [this](bool watched) {
    if (watched) Globals::sendEvent("watch_interestial");
    GotoNextPass();
  });
}

void Portal::GotoNextPass() {
  RunState& run = scene_.run;
  if (scene_.results.isFinished) return;
  if (Globals::IsFirstOneChapter)
    HttpLogger::Checkpoint(scene_.room.curGameLevelConfig->Id, kRoomPassed);
  scene_.characters.ForgetUsed();
  scene_.hud.ShowCoins();
  // With passAll at 20, leaving room 19 leads to room 20, and leaving room 20 clears the chapter.
  if (run.pass >= run.passAll) return scene_.results.GameClear();
  run.Advance();
  scene_.maps.ForgetMap();
  // The stored flag belongs to the room just left; kept at 1, a resumed run would take the new
  // room for a cleared one.
  RunSave::IsClearCurPass.Set(0);
  scene_.StartTask(EnterNextRoom());
}

Task Portal::EnterNextRoom() {
  scene_.hud.maskSwitch->Play(true);
  SetActiveX(scene_.hud.PauseBtn, false);
  // The old map is destroyed in Room::Init, so the mask gets its time to close first.
  co_await Seconds(kFadeSeconds);
  // Reset before Init, which reads it to decide on the boss introduction and the drops.
  scene_.room.isPassClear = false;
  scene_.room.Init();
  SetActiveX(scene_.hud.PauseBtn, true);
}

}  // namespace moonleaf
