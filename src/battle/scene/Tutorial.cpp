/*
 * Runs the guide as two alternating states over one counter. TryNoviceNext opens step noviceID_,
 * and Touch then waits for that step's end trigger; NoviceClose advances the counter, and Touch
 * waits for the next start trigger. curNoviceOK_ says which of the two is awaited. Opening a step
 * may also halt time, change the controls and play a delayed hint.
 */
#include "battle/scene/Tutorial.h"

#include "battle/globals/Globals.h"
#include "battle/player/TouchControls.h"
#include "battle/scene/Hud.h"
#include "battle/scene/Panels.h"
#include "battle/scene/RunState.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/UiTween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/ui/I18N.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

struct GuideStep {
  int room;
  int step;
  std::string_view hint;  // an animation, if any
};

constexpr GuideStep kGuide[] = {
    {1, 1, ""},
    {1, 2, "teaching_move"},
    {1, 3, ""},
    {2, 4, "teaching_jump01"},
    {2, 5, "teaching_jumplong"},
    {3, 6, ""},
    {4, 7, "teaching_jump03"},
    {4, 8, "teaching_jumpdownt"},
    {5, 9, "teaching_jump02"},
};

constexpr int kWelcomeStep = 1;
constexpr int kMoveStep = 2;
constexpr int kJumpStep = 4;
constexpr int kAirJumpStep = 9;

const GuideStep* FindStep(int room, int step) {
  // Step numbers are unique across rooms, so the search is by step and the room is only checked:
  // step 4 in room 1 finds {2, 4} and gives null.
  const auto found = std::ranges::find(kGuide, step, &GuideStep::step);
  return found != std::end(kGuide) && found->room == room ? found : nullptr;
}

}  // namespace

void Tutorial::Begin() {
  ++noviceID_;
  TryNoviceNext();
}

void Tutorial::Touch(Collider& trigger) {
  if (scene_.run.chapter != 0) return;
  if (trigger.Owner().Name() == "NoviceFinish") return ShowNoviceResultUI();
  const char* awaited = curNoviceOK_ ? "NoviceStart_{0}_{1}" : "NoviceEnd_{0}_{1}";
  if (trigger.Owner().Name() != Format(awaited, scene_.run.pass, noviceID_)) return;
  trigger.Owner().SetActive(false);
  trigger.SetEnabled(false);
  curNoviceOK_ ? TryNoviceNext() : NoviceClose();
}

void Tutorial::TryNoviceNext() {
  NoviceUI->SetActive(scene_.run.chapter == 0);
  if (NoviceUI->Active()) NoviceNext();
}

void Tutorial::NoviceNext() {
  const GuideStep* step = FindStep(scene_.run.pass, noviceID_);
  const bool isWelcome = step && step->step == kWelcomeStep;
  for (const char* part : {"mask", "tip", "bigHand"}) PartOf(*NoviceUI, part).SetActive(isWelcome);
  Time::SetScale(isWelcome ? 0 : 1);
  StopNoviceTipAni();
  curNoviceOK_ = false;
  PlayTitleTip(step ? I18N::Get(Format("guide_{0}", step->step)) : "");
  if (!step) return;
  UnlockControls();
  if (!step->hint.empty()) PlayNoviceTipAni(step->hint, step->step, 1);
}

// The joy hidden in step 1 comes back in NoviceClose, the jump button only at step 4, and the air
// jump at step 9.
void Tutorial::UnlockControls() {
  const Hud& hud = scene_.hud;
  if (noviceID_ == kWelcomeStep) {
    hasAirJump = false;
    hud.joy->HideSelf();
    hud.jumpButton->HideSelf();
  } else if (noviceID_ == kJumpStep) {
    hasAirJump = false;
    hud.jumpButton->ShowSelf();
  } else if (noviceID_ == kAirJumpStep) {
    hasAirJump = true;
  }
}

void Tutorial::NoviceClose() {
  Time::SetScale(1);
  NoviceUI->SetActive(false);
  curNoviceOK_ = true;
  scene_.hud.joy->ShowSelf();
  // Tests the number before the increase: closing step 2 in room 1 makes it 3 and opens step 3 at
  // once, without a start trigger.
  if (noviceID_++ == kMoveStep && scene_.run.pass == 1) TryNoviceNext();
}

void Tutorial::NoviceFirstClose() {
  NoviceClose();
  const auto next = [this] { TryNoviceNext(); };
  Globals::DelayAction(scene_, next, 1.5f);
}

void Tutorial::PlayNoviceTipAni(std::string_view aniName, int intoNoviceID, float delay) {
  const auto play = [=, this] {
    // The step may have changed during the delay; a late hint must not appear over another step.
    if (noviceID_ != intoNoviceID) return;
    SetActive(noviceTipAni, true);
    SpineUtil::ResetAni(noviceTipAni);
    SpineUtil::PlayAni(noviceTipAni, aniName, {}, 0, true);
  };
  Globals::DelayAction(scene_, play, delay);
}

void Tutorial::StopNoviceTipAni() const {
  SpineUtil::ResetAni(noviceTipAni);
  SetActive(noviceTipAni, false);
}

void Tutorial::PlayTitleTip(std::string_view text) const {
  SetTextOf(*NoviceUI, "title", text);
  auto& title = PartOf(*NoviceUI, "title").Require<CanvasGroup>();
  Tween::KillAll(title);
  title.alpha = 0;
  // Unscaled because the welcome step sets the time scale to 0, where a scaled fade would leave
  // the title at alpha 0.
  UiTween::Fade(title, 1, 3).SetUnscaled();
}

void Tutorial::ShowNoviceResultUI() {
  // Touch leaves the finish trigger on, so a second touch must not reveal the card again.
  if (!NoviceResultUI->Active()) RevealResultCard(*NoviceResultUI, noviceResultFan, true);
}

}  // namespace moonleaf
