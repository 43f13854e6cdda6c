/*
 * Takes the run from the hero's death to a revival or to its end. HandleDeath opens the offer with
 * time stopped, and ReviveUIUpdate lets it run out after five seconds, which ends the run. The
 * advertisement, the jade and the revive coins all lead to CoolTimeRevivePlayer, which spends one
 * revive and starts the pause menu's countdown; RevivePlayer runs at its end. While an
 * advertisement or an answer is awaited, isLookADing_ holds both the countdown and the buttons.
 */
#include "battle/scene/Revive.h"

#include "battle/combat/Ids.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/hud/RingProcess.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/Panels.h"
#include "battle/scene/PauseMenu.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunReport.h"
#include "battle/scene/RunState.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/net/Network.h"
#include "framework/settings/Settings.h"
#include "framework/ui/UIModule.h"

namespace moonleaf {
namespace {

constexpr float kReviveSeconds = 5;

const ComConfigSetting& Config() { return ComConfigSettings::Require(ConfigId::kRevive); }
// The table holds a percentage: 30 becomes 0.3, to be compared with a random value.
float AdChance() { return static_cast<float>(Config().Param1) / 100; }

// A price and what the player owns, read at the moment of the call. Jade and ReviveCoins fill it
// by position, so the order of the two fields matters.
struct Purse {
  bool CanPay() const { return owned >= price; }

  void Show(Text& priceText, Text& ownedText) const {
    constexpr Color kAffordable{0.1882353f, 0.2784314f, 0.3098039f};
    constexpr Color kTooDear{1, 0, 0};
    priceText.SetText(ToText(price));
    priceText.SetColor(CanPay() ? kAffordable : kTooDear);
    ownedText.SetText(ToText(owned));
  }

  int price;
  int owned;
};

Purse Jade() { return {Config().Param2, Globals::baseInfo->jade}; }
Purse ReviveCoins() { return {Config().Param3, Globals::GetPropNum(ItemId::kReviveCoin)}; }

}  // namespace

void Revive::Restore() {
  reviveNum = RunSave::ReviveNum.Get();
  isHasDead = RunSave::IsDead.Get() == 1;
}

void Revive::ForgoRevives() const { RunSave::ReviveNum.Set(0); }

void Revive::NoteDeath() {
  if (!scene_.results.isFinished) RunSave::IsDead.Set(1);
}

void Revive::HandleDeath() {
  if (scene_.results.isFinished) return;
  // Without a revive left the run ends at once and the panel is not shown.
  if (reviveNum <= 0) return scene_.results.GameOver();
  NoteDeath();
  try {
    ShowReviveUI(Globals::testMode);
  } catch (...) {
    scene_.results.GameOver();  // else the hero would lie dead for good, in this run and the next
    throw;
  }
}

void Revive::ShowReviveUI(bool isDebug) {
  isReviveUIDebug_ = isDebug;
  isLookADing_ = false;
  reviveTime_ = kReviveSeconds;
  UpdateReviveUI();  // before the pause, as the prices may be missing from the table
  Time::SetScale(0);
  ReviveUI->SetActive(true);
  // Keeps prices, amounts and buttons up to date when something is bought while the panel is open;
  // HidePanel ends the connection.
  itemSyn_ = Globals::ItemSynCallback.Connect(scene_, [this] { UpdateReviveUI(); });
}

void Revive::UpdateReviveUI() const {
  const Purse coins = ReviveCoins();
  coins.Show(*reviveCoincost, *reviveCoinnum);
  Jade().Show(*revivejadecost, *revivejadenum);

  // Enough revive coins rule the advertisement out before any roll; the debug panel offers it
  // without one.
  const bool offersAd =
      !coins.CanPay() && (isReviveUIDebug_ || Random::Game().Value() < AdChance());
  const SceneObject& buttons = PartOf(*ReviveUI, "panel/BtnGroup");
  PartOf(buttons, "reviveCoin").SetActive(coins.CanPay());
  PartOf(buttons, "buy").SetActive(!coins.CanPay());
  PartOf(buttons, "free").SetActive(offersAd);
  // A single-open run is revived without an advertisement, so there is nothing to load.
  if (offersAd && !scene_.run.isSingleOpen) AdMob::Preload(AdMob::AD_ID::REVIVE);
}

void Revive::HidePanel() {
  ReviveUI->SetActive(false);
  Globals::ItemSynCallback.Disconnect(std::exchange(itemSyn_, 0));
}

void Revive::ReviveUIUpdate() {
  // The countdown also waits while the shop is open, so the player can buy jade without losing the
  // offer.
  if (!HoldsControl() || isLookADing_ || UIModule::Instance().IsOpen("Shop")) return;
  // Tested before the subtraction, so the last value is drawn for a frame before the panel closes.
  // Closing goes through AcceptPress and therefore clicks like a button.
  if (reviveTime_ <= 0) return CloseReviveUI();
  reviveTime_ -= Time::UnscaledDelta();
  PartOf(*ReviveUI, "panel/ring").Require<RingProcess>().SetProcess(reviveTime_ / kReviveSeconds);
  ShowCountdownDigit(PartOf(*ReviveUI, "panel/num"), reviveTime_, "countdown");
}

bool Revive::AcceptPress() const {
  if (!HoldsControl() || isLookADing_) return false;
  Globals::PlayClick();
  return true;
}

void Revive::RevivePlayerByAD() {
  if (!AcceptPress()) return;
  if (scene_.run.isSingleOpen) return CoolTimeRevivePlayer();
  isLookADing_ = true;
  // The server is told, but its answer is not awaited. The panel is hidden by then, so Answer
  // ignores what comes back.
  const auto watched = [this] {
    Request(Payment::Advertisement);
    CoolTimeRevivePlayer();
  };
  const auto resume = [this] { isLookADing_ = false; };
  // Gives the full five seconds again, whereas resume alone goes on with the time that was left.
  const auto restart = [=, this] {
    reviveTime_ = kReviveSeconds;
    resume();
  };
  AdReward{AdMob::AD_ID::REVIVE, "watch_revival_reward", watched, restart, resume}.Request(scene_);
}

void Revive::RevivePlayerByBuy() {
  if (!AcceptPress()) return;
  if (Jade().CanPay()) return Request(Payment::Jade);
  UIModule::Instance().OpenWindow("Shop", {"mall"});
}

void Revive::RevivePlayerByReviveCoin() {
  if (AcceptPress() && ReviveCoins().CanPay()) Request(Payment::ReviveCoins);
}

void Revive::Request(Payment payment) {
  // Nothing is locked without a network, so the countdown goes on and the other buttons still
  // work.
  if (!Network::Instance) return;
  isLookADing_ = true;
  Network::Instance->RequestRevive(static_cast<int>(payment));
}

void Revive::Answer(bool isSucc) {
  if (!HoldsControl()) return;
  if (isSucc) return CoolTimeRevivePlayer();
  // Refused: the countdown and the buttons come back to life.
  isLookADing_ = false;
  RunReport(scene_).SendChapterQuit();
}

void Revive::CloseReviveUI() {
  if (!AcceptPress()) return;
  HidePanel();
  scene_.results.GameOver();
}

void Revive::CoolTimeRevivePlayer() {
  // The panel must still be open, so a second answer cannot spend another revive.
  if (!HoldsControl()) return;
  HidePanel();
  // Stored now, so that a restart during the countdown does not charge again.
  RunSave::IsDead.Set(0);
  // Lowered first and then stored: the last revive stores 0, and the next death ends the run.
  RunSave::ReviveNum.Set(--reviveNum);
  // Time stays stopped until the countdown ends; it is running again when RevivePlayer is called.
  scene_.pause.PlayCoolTime([this] { RevivePlayer(); });
}

void Revive::RevivePlayer() {
  Player& hero = *scene_.room.curPlayer;
  // Heals by the full maximum, whatever was left.
  auto heal = Calc::HurtInfo::ForcedHeal(&hero, hero, Calc::GetFinalHpMax(&hero));
  heal.battlefield = Format("{0} 复活全恢复  {1}", hero.Owner().Name(), heal.value);
  hero.TransformHP(heal);

  hero.isDead = false;
  hero.curGodTime = hero.godTime;
  hero.ani->isPlayedDeadAni = false;
  Globals::RandomPlay("countdownPause");
  hero.CloseAllDebuffNode();
  hero.PlayReviveAni();

  scene_.level.UpdatePlayerBar();
  // In a run resumed with the hero dead, the room had played the death instead of starting its
  // waves. The flag is cleared before the call, so this time TryPlayJumpDown starts the room.
  if (std::exchange(isHasDead, false)) scene_.room.TryPlayJumpDown();
}

}  // namespace moonleaf
