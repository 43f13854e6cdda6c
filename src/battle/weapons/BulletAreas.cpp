// Bullets that hurt a whole area: blasts, fields and rays. They hurt the team of their target.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/scene/Room.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/Hits.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

ParticleManager& Effects() { return *Globals::gameScene->particleMgr; }

}  // namespace

// IsVictim comes first because AreaHurt uses the firer without a check; the same holds for the
// field and the ray. At most kMostAreaHits creatures are visited.
void Bullet::BombEx() const {
  const Shape blast = Shape::Circle(Owner().Position(), bd.config->ExplosionRange);
  ForEachCreatureIn(blast, kMostAreaHits, [this](Bio& victim) {
    if (IsVictim(victim)) AreaHurt(victim, bd.fire->BombRate, "爆裂弹");
  });
}

// The field stays on its firer, and hurts once.
void Bullet::BombDomain() {
  if (!bd.fire) return;
  Owner().SetPosition(bd.fire->GetPos());
  // The flag is read before the sweep and set inside it, so one sweep hurts each victim that it
  // visits. A sweep that finds no victim leaves it unset, and the next call tries again.
  if (flight_.isLaserHurted || !domainColl) return;
  const Vec2 size = domainColl->GetBounds().Size();
  // The full width of the bounds serves as the radius, and the circle is swept upwards by their
  // height.
  const Sweep field = Sweep::Circle(Owner().Position(), size.x, kUp, size.y);
  ForEachCreatureHit(field, kMostAreaHits, [this](Bio& victim) {
    if (!IsVictim(victim)) return;
    flight_.isLaserHurted = true;
    Effects().PlayFollowPE(effByBio.get(), victim.attr->guid, victim.Owner());
    AreaHurt(victim, bd.fire->DomainRate, "领域");
  });
}

void Bullet::AdvanceLaser() {
  flight_.curLaserTime += Time::kStep;
  // With a lifeTime of 4, one second gives 0.25. Without a lifetime the ray is at full rate at
  // once, which also avoids a division by zero.
  const float rate = bd.lifeTime > 0 ? Clamp01(flight_.curLaserTime / bd.lifeTime) : 1;
  if (bd.rangedWeapon) PlayLaser(bd.rangedWeapon->pos, rate);
}

// The ray grows with `rate`, until it reaches well beyond the aimed point.
void Bullet::PlayLaser(Vec2 pos, float rate) {
  constexpr float kOvershoot = 10, kHurtingRate = 0.5f;
  if (!line || !bd.fire) return;
  const Vec2 start = bd.fire->ShootPoint->Position();
  // For a point 6 units away the ray is 8 long at rate 0.5, and 16 at rate 1.
  const Vec2 end = start + Normalized(pos - start) * ((Distance(start, pos) + kOvershoot) * rate);
  line->points = {start, end};
  line->startWidth = line->endWidth = LaserWidth * rate * 2;
  if (rate <= kHurtingRate) return;
  bd.rangedWeapon->StopAimRay();
  // Unlike the field, the ray spends its one hit even when it meets nobody, since the flag is set
  // before the sweep.
  if (!std::exchange(flight_.isLaserHurted, true)) RayBomb(start, end);
}

void Bullet::RayBomb(Vec2 start, Vec2 end) const {
  ForEachCreatureHit(Sweep::Line(start, end), kMostAreaHits, [this](Bio& victim) {
    if (!IsVictim(victim)) return;
    Effects().PlayFollowPE("bullethit_yellowlaser_1", victim.attr->guid, victim.Owner());
    AreaHurt(victim, bd.fire->LaserRate, "激光");
  });
}

// There is none once the firer is gone.
bool Bullet::IsVictim(const Bio& creature) const {
  return bd.target && bd.fire && creature.tt == bd.target->tt;
}

void Bullet::AreaHurt(Bio& victim, float rate, std::string_view effectName) const {
  Calc::HurtInfo info = Calc::GetHurt(bd.fire.Get(), &victim, AtkType::ranged, HurtType::bullet);
  // Rounded down: 15 at a rate of 0.5 gives 7. The bonuses of a direct hit, for pierces, bounces
  // and walls, are not added here.
  info.value = FloorToInt(info.realVal * rate);
  info.battlefield = Format("{0} 使用{1}武器的{2}效果对{3}造成伤害 {4}", bd.fire->Owner().Name(),
                            Owner().Name(), effectName, victim.Owner().Name(), info.value);
  // This gives `info` away, so the text above has to be built from it first.
  victim.TransformHP(std::move(info));
}

}  // namespace moonleaf
