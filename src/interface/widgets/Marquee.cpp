/*
 * Turns a reel of skill icons by moving its slots down one place at a time until the wanted skill
 * is in the window. Init puts that skill on the first child and must run before Play. From then on
 * UpdatePos starts a step, and the step's end wraps the lowest slot to the top and calls UpdatePos
 * again, while OnUpdate lowers the speed that the next step will read. Settle ends the chain.
 */
#include "interface/widgets/Marquee.h"

#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/scene/SkillBag.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "interface/widgets/SkillCards.h"

namespace moonleaf {
namespace {

constexpr int kDecoys = 3;
constexpr float kGap = 20;  // pixels between slots, and the depth of the last bounce
constexpr float kSecondsPerDelay = 0.3f;
constexpr float kBounceSeconds = 0.136f;
// Slots a second.
constexpr float kBraking = 10;
constexpr float kStoppingRate = 5;
constexpr float kLeastRate = 2.8f;

}  // namespace

void Marquee::Init(const SkillPtr& skill) {
  temp_.push_back(skill);
  for (int i = 0; i < kDecoys && Globals::gameScene; ++i) {
    // Asked for again after each pick, with the picks so far passed along.
    const std::vector<SkillPtr> candidates = Globals::gameScene->skills.GetCanStudyList(temp_);
    if (candidates.empty()) break;
    temp_.push_back(candidates[Random::Looks().Range(0, static_cast<int>(candidates.size()))]);
  }
  for (int i = 0; i < Owner().ChildCount() && i < std::ssize(temp_); ++i) {
    SceneObject& slot = Owner().Child(i);
    SetSkillIcon(slot.Get<Image>(), temp_[i]->config);
    all_.emplace_back(slot);
  }
}

void Marquee::Play(float delay, Action playOver, StepCallback playStep) {
  curDelay_ = delay * kSecondsPerDelay;
  curSpeedRate_ = maxSpeedRate;
  playOver_ = std::move(playOver);
  playStep_ = std::move(playStep);
  UpdatePos();
}

void Marquee::OnUpdate() {
  if (curDelay_ > 0) {
    curDelay_ -= Time::UnscaledDelta();
  } else if (curSpeedRate_ > kLeastRate) {
    curSpeedRate_ -= kBraking * Time::UnscaledDelta();
  }
}

float Marquee::Pitch() const { return static_cast<float>(height) + kGap; }

void Marquee::UpdatePos() {
  if (curSpeedRate_ < kStoppingRate) {
    // Child 0 carries the wanted skill. If another slot is in the window, the reel takes one more
    // step at 5 slots a second; braking brings the rate down to about 3 within those 0.2 s, so
    // this test is made again.
    if (all_.at(0)->SiblingIndex() == 0) return Settle();
    curSpeedRate_ = kStoppingRate;
  }
  const Tween step = Tween::Sequence(*this).SetTimeScale(curSpeedRate_);
  for (float place = -1; const Ref<SceneObject> slot : all_) {
    // With a pitch of 120 the slots go to -120, 0, 120 and 240, so the second one enters the
    // window. The wrap then lifts the first from -120 to 360.
    step.Insert(0, Tween::LocalMoveY(*slot, place++ * Pitch(), 1).SetEase(Ease::Linear));
  }
  step.OnComplete([this] {
    WrapAround();
    UpdatePos();
  });
}

void Marquee::WrapAround() {
  SceneObject& passed = *all_.at(0);
  passed.SetLocalPosition(passed.LocalPosition() + kUp * static_cast<float>(all_.size()) * Pitch());
  std::ranges::rotate(all_, all_.begin() + 1);
  // The sibling index still finds the skill, because turning reorders all_ and not the children.
  Invoke(playStep_, temp_[all_.front()->SiblingIndex()]);
}

void Marquee::Settle() {
  SceneObject& slot = *all_.front();
  Tween::LocalMoveY(slot, slot.LocalPosition().y - kGap, kBounceSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(std::exchange(playOver_, nullptr));
}

}  // namespace moonleaf
