/*
 * Steers a heart to the hero on each step, running its action on touch; without a hero it
 * vanishes, action unrun.
 */
#include "battle/world/DropLove.h"

#include "battle/creature/Player.h"
#include "battle/scene/Room.h"

namespace moonleaf {
namespace {

constexpr float kReach = 0.02f;

}  // namespace

void DropLove::OnTriggerEnter(Collider& other) { isTouchPlayer |= IsHero(other); }

void DropLove::OnStep() {
  if (!CurHero()) return Vanish();
  FlyTo(CurHero()->GetPos(), kReach);
  if (!isTouchPlayer) return;
  Bomb();
  Vanish();
}

}  // namespace moonleaf
