// A creature's attacks, and the knock-back that a hit gives.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/movement/Fsm2d.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/log/Log.h"

namespace moonleaf {

// An attack starts the body's animation and, unless the creature is melee, fires one chosen ranged
// weapon and then the extra ones whose objects are active, all in the same call. A knock-back is
// worked out separately: its distance is stored on the target's Fsm2d first, and the dash then
// starts away from the source.
void Bio::Atk(Bio* target, Vec2 pos, int index, int rangeIndex, Action cb, float speed,
              bool isPlayAtkAni) {
  // Without the animation cb is dropped, so a caller that passes false must not wait for it.
  if (isPlayAtkAni) ani->PlayAtkAni(index, std::move(cb), speed);
  if (at == AtkType::melee) return;
  if (rangeIndex == -1) rangeIndex = index;
  if (rangeIndex < 0 || rangeIndex >= std::ssize(rangedWeapon)) {
    return Log::Warning("rangedWeapon index error!");
  }
  rangedWeapon[rangeIndex]->Shoot(target, pos);
  for (const auto& extra : rangedWeaponEx) {
    if (extra->Owner().Active()) extra->Shoot(target, pos);
  }
}

void Bio::Dash(const Bio& fire, Bio& target, Vec2 source, bool isJumpDashDistance,
               float bulletKnockback) {
  if (target.isFreeze) return;
  const float pixels = std::max(0.0f, bulletKnockback - target.attr->BulletResistance.Val());
  // A bullet's push is in pixels and becomes world units here; without one, the attributes of both
  // sides decide.
  const float distance = bulletKnockback > 0 ? pixels / CameraAdapter::pixelsToUnits
                                             : Calc::GetFinHitBack(fire, target);
  target.fsm->dashDistance = distance;
  // The flag starts the dash even at distance 0, as Bump needs.
  if (distance > 0 || isJumpDashDistance) {
    target.fsm->Dash(target.GetPos().x > source.x ? kRight : kLeft);
  }
}

}  // namespace moonleaf
