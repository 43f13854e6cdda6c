/*
 * Holds a spark still for its delay, then steers it to the score label, where its action runs
 * before it is destroyed.
 */
#include "battle/world/DropScore.h"

#include "battle/globals/Globals.h"
#include "battle/scene/ArenaScore.h"

namespace moonleaf {
namespace {

constexpr float kReach = 0.1f;

}  // namespace

void DropScore::OnStep() {
  if (delay > 0) {
    delay -= Time::kStep;
    return;
  }
  if (!Globals::gameScene) return;
  FlyTo(Globals::gameScene->arena.LabelPosition(), kReach);
  if (!isTouchPlayer) return;
  Bomb();
  Vanish();
}

}  // namespace moonleaf
