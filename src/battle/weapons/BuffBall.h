// One of the element orbs that circle the hero. It hurts the monsters that it touches and gives
// them the effect of its skill.
#pragma once

#include "battle/combat/CombatTypes.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class BuffBall final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  HurtType ht = HurtType::fire;  // fire, thunder or ice

 private:
  void Hurt(Bio& hero, Bio& victim) const;
};

}  // namespace moonleaf
