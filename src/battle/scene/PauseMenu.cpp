/*
 * Stops the battle by setting the time scale to 0 and gives it back through a short countdown that
 * runs on unscaled time. Pausing is refused while the pause panel, a countdown, the revive offer
 * or the result is shown. Closing the panel normally starts the countdown, and its end sets the
 * scale to 1 and runs a stored callback. Revive uses the same countdown to bring the hero back.
 */
#include "battle/scene/PauseMenu.h"

#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Offers.h"
#include "battle/scene/Panels.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/SkillCards.h"

namespace moonleaf {
namespace {

constexpr float kCountFrom = 3;
// The digits run faster than seconds: 3 / 1.8 makes the whole countdown last about 1.7 seconds.
constexpr float kDigitsPerSecond = 1.8f;
constexpr Vec2 kTipAboveCard{0, 80};  // design pixels

}  // namespace

void PauseMenu::Init() {
  if (PauseUI) PartOf(*PauseUI, "buttom/Home").SetActive(!Globals::IsFirstOneChapter);
}

bool PauseMenu::CanPause() const {
  return !HoldsControl() && !scene_.revive.HoldsControl() && !scene_.results.HoldsControl();
}

void PauseMenu::Pause() {
  if (!CanPause()) return;
  Globals::PlayClick();
  ShowSkillCards();
  // Set without notice, so that bringing the toggles in line with the channels does not raise
  // their change events.
  musicToggle->SetIsOnWithoutNotify(Globals::audioMgr->IsOpenBgmChannel());
  soundToggle->SetIsOnWithoutNotify(Globals::audioMgr->IsOpenSoundChannel());
  PauseUI->SetActive(true);
  Time::SetScale(0);
}

void PauseMenu::ShowSkillCards() const {
  int index = 0;
  for (const SkillPtr& skill : scene_.skills.curSkillBag) {
    if (skill->config.Type != Skill::kOrdinary) continue;
    // Cards of an earlier pause are filled again; a new one is made only when the children run
    // out.
    if (index == PauseUIParent->ChildCount()) smallSkillItem->Instantiate(PauseUIParent.Get());
    SceneObject& card = PauseUIParent->Child(index++);
    card.Require<SmallSkillItem>().Init(skill, [this, &card](const SkillPtr& shown) {
      const NinjutsuSetting& row = shown->config;
      scene_.screen.ShowTipInfo(row.Name, row.Description, card.LocalToWorld(kTipAboveCard));
    });
  }
}

void PauseMenu::PauseClose() {
  if (!IsActive(PauseUI)) return;
  Globals::PlayClick();
  PauseUI->SetActive(false);
  scene_.screen.HideTipInfo();
  // The callback leaves its field before it runs, so it can store a new one for the next close
  // without losing it.
  Invoke(std::exchange(pauseCloseCallback, nullptr));
  // Under an open offer the scale returns to 1 at once, without a countdown.
  if (IsActive(scene_.offers.LevelWakeUI)) {
    Time::SetScale(1);
  } else {
    PlayCoolTime();
  }
}

void PauseMenu::PlayCoolTime(Action closeCallback) {
  coolTimeCloseCallback_ = std::move(closeCallback);
  pauseTime_ = kCountFrom;
  ShowCountdownDigit(PartOf(*PauseCoolUI, "num"), pauseTime_, "countdownPause");
  PauseCoolUI->SetActive(true);
}

void PauseMenu::PauseCoolUIUpdate() {
  if (!IsActive(PauseCoolUI)) return;
  if (pauseTime_ > 0) {
    // Scaled time stands still here, so only the unscaled delta can bring the countdown to its
    // end.
    pauseTime_ -= kDigitsPerSecond * Time::UnscaledDelta();
    ShowCountdownDigit(PartOf(*PauseCoolUI, "num"), pauseTime_, "countdownPause");
    return;
  }
  PauseCoolUI->SetActive(false);
  Time::SetScale(1);
  Invoke(std::exchange(coolTimeCloseCallback_, nullptr));
}

void PauseMenu::ShowExitUI() {
  Globals::PlayClick();
  ExitUI->SetActive(true);
}

void PauseMenu::CloseExitUI() {
  Globals::PlayClick();
  ExitUI->SetActive(false);
}

void PauseMenu::MusicSwitch() {
  AudioManager& audio = *Globals::audioMgr;
  musicToggle->IsOn() ? audio.OpenBgmChannel(true) : audio.CloseBgmChannel(true);
  Globals::PlayClick();
}

void PauseMenu::SoundSwitch() {
  AudioManager& audio = *Globals::audioMgr;
  soundToggle->IsOn() ? audio.OpenSoundChannel(true) : audio.CloseSoundChannel(true);
  Globals::PlayClick();
}

}  // namespace moonleaf
