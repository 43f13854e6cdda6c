#include "battle/world/DropLove.h"

#include "battle/creature/Player.h"

namespace moonleaf {
namespace {

constexpr float kReach = 0.02f;

}  // namespace

void DropLove::OnTriggerEnter(Collider& other) { isTouchPlayer |= IsHero(other); }

void DropLove::OnStep() {
  if (!Hero()) return Vanish();
  FlyTo(Hero()->GetPos(), kReach);
  if (!isTouchPlayer) return;
  Bomb();
  Vanish();
}

}  // namespace moonleaf
