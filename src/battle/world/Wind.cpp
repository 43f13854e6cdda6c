/*
 * Flies a whirlwind from its shooter to the aimed spot and, once it touches ground, along it.
 * `Launch` must come first, since it sets the start, the aim and the shooter that steps and hits
 * rely on.
 */
#include "battle/world/Wind.h"

#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/weapons/Hits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void Wind::Launch(Bio& shooter) {
  fire = shooter;
  begin = shooter.GetPos();
  Owner().SetPosition(begin);
  Owner().SetActive(true);
  aim_ = {shooter.endAimPos.x, land->Position().y};
}

void Wind::OnStep() {
  if (!CurHero()) return;
  if (Probe().onGround) {
    curDir = HeadsLeft() ? kLeft : kRight;
    Invoke(std::exchange(onLand, {}));
  } else {
    // Equal points give no direction to normalize, so it drops straight down.
    curDir = aim_ == begin ? kDown : Normalized(aim_ - begin);
  }
  Owner().Move(curDir * (Time::kStep * static_cast<float>(speed)));

  // One that has slipped out of the room would never meet a wall, and its shooter waits for it.
  const bool isLost = !CurRoom().box->GetBounds().Contains(Owner().Position());
  // Checked after the probe, which may just have used up the last wall hit.
  if (wallPass <= 0 || isLost) End();
}

void Wind::End() {
  if (effByEnv) Play(effByClearEnv);
  Owner().SetActive(false);
  Owner().Destroy();
  // Skipped when the shooter is gone.
  if (fire) Invoke(bomb);
  // Empty if it has landed; otherwise whoever waits for the landing is told now.
  Invoke(std::exchange(onLand, {}));
}

void Wind::OnTriggerStay(Collider& other) {
  Bio* victim = fire ? OpponentAt(other, fire->tt) : nullptr;
  if (!victim || victim->bt == BioType::Npc) return;
  if (!victim->IsGod() && !victim->isDead) {
    victim->TransformHP(Calc::GetHurt(fire.Get(), victim, AtkType::ranged, HurtType::bullet));
    KnockBack(*fire, *victim);
  }
  FlashHurt(*victim);
}

}  // namespace moonleaf
