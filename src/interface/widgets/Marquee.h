// A slot machine's reel of skill icons that slows down and stops on a given skill. Its children are
// the slots, stacked upward from the window in which the first one rests. It serves one roll.
#pragma once

#include <functional>
#include <vector>

#include "battle/combat/CombatTypes.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Marquee final : public Component {
 public:
  using StepCallback = std::function<void(const SkillPtr& inWindow)>;

  // Fills the reel with the skill, and with decoys that the hero could learn as well.
  void Init(const SkillPtr& skill);
  // Each unit of `delay` keeps it at full speed a moment longer.
  void Play(float delay, Action playOver, StepCallback playStep);

  int height = 100;         // of a slot, in pixels
  float maxSpeedRate = 15;  // slots a second

 private:
  void OnUpdate() override;

  float Pitch() const;
  void UpdatePos();
  void WrapAround();
  void Settle();

  std::vector<Ref<SceneObject>> all_;  // from the window upward
  std::vector<SkillPtr> temp_;         // in the order of the children
  float curSpeedRate_ = 1;
  float curDelay_ = 0;
  Action playOver_;
  StepCallback playStep_;
};

}  // namespace moonleaf
