// What a creature does in each frame.
#include "battle/creature/Bio.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/hud/BioBar.h"
#include "battle/movement/Fsm2d.h"
#include "battle/weapons/BulletControl.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

constexpr float kBarLift = 0.1f;

// Nothing for a weapon that no attribute switches.
std::optional<bool> IsGranted(std::string_view weapon, const AttrTypeGroup& attr) {
  // The names are those of the scene objects, so renaming a weapon's object cuts it off from its
  // attribute.
  if (weapon == "BackShot") return attr.BackShot.Val() > 0;
  if (weapon == "VerticalHiddenUp") return attr.VerticalHiddenUp.Val() > 0;
  if (weapon == "VerticalHiddenDown") return attr.VerticalHiddenDown.Val() > 0;
  // The levels exclude each other: a value of 1 switches on the Lv1 weapon alone, 2 switches on
  // both Lv2 weapons and turns Lv1 off.
  if (weapon == "ScatteringLv1") return attr.Scattering.Val() == 1;
  if (weapon == "ScatteringLv2_1" || weapon == "ScatteringLv2_2") return attr.Scattering.Val() == 2;
  return std::nullopt;
}

// An unchanged scale must not make the colliders below work out their places again.
void Rescale(SceneObject& object, Vec2 scale) {
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

}  // namespace

Vec2 Bio::GetPos() const { return Owner().Position(); }

Vec2 Bio::Overhead() const {
  const Bounds body = displayCollider->GetBounds();
  return {body.Center().x, body.max.y + kBarLift};
}

Bio* Bio::OfDisplayCollider(const Collider& collider) {
  Bio* bio = collider.Owner().Get<Bio>();
  // A creature's other colliders give null, so that they do not count as its body.
  return bio && bio->displayCollider.Get() == &collider ? bio : nullptr;
}

void Bio::OnUpdate() {
  if (!config) return;
  // This may end slightly below 0, which IsGod takes as over.
  if (curGodTime > 0) curGodTime -= Time::Delta();
  UpdateMovement();
  UpdateScale();
  if (bt == BioType::player) {
    UpdateHeroAbilities();
    combo_.Check(*this);
  }
  CheckRangedWeaponEx();
  CheckShield();
  CheckStuck();
}

// Flyers move in the free state, which goes by the ladder speed.
void Bio::UpdateMovement() {
  float& speed = pt == PlatformType::air ? fsm->ladderSpeed : fsm->groundSpeed;
  // Written anew in each frame, so a change to an attribute needs no notice, and a speed set from
  // elsewhere lasts only until the next update.
  speed = Calc::GetFinalMovingSpeed(*this);
  // The first jump leaves the ground and is not an air jump: a JumpNumber of 2 gives 1.
  fsm->numOfAirJumps = ToInt(attr->JumpNumber.Val()) - 1;
}

void Bio::UpdateScale() {
  const float sum = attr->Size.Val() + frogSize + 1;
  // The bar's scale is divided by this below, so it must not be 0.
  const float size = sum == 0 ? 1 : sum;
  // The sign of x is carried over, or a mirrored creature would flip back on being resized.
  const Vec2 mirror{Sign(Owner().LocalScale().x), 1};
  Rescale(Owner(), mirror * size);
  // The bar gets the inverse with the same sign: at size 2 the creature has 2 and the bar 0.5, so
  // the two multiply to 1.
  if (bar) Rescale(bar->Owner(), mirror / size);
}

void Bio::UpdateHeroAbilities() {
  const int wave = ToInt(attr->Concealed.Val());
  const int maxWave = ToInt(attr->ConcealedMax.Val());
  const auto setWaves = [&](RangedWeapon& weapon) {
    weapon.wave = wave;
    weapon.maxWave = maxWave;
  };
  for (const auto& weapon : rangedWeapon) {
    setWaves(*weapon);
    for (const auto& control : weapon->bulletControls) {
      control->count = ToInt(attr->Increased.Val());
    }
  }
  // The extra weapons share the wave settings but not the bullet count, which goes to the main
  // weapons alone.
  for (const auto& weapon : rangedWeaponEx) setWaves(*weapon);
  fsm->enableWallSlides = fsm->enableWallSticks = attr->Ninja.Val() > 0;
}

void Bio::CheckRangedWeaponEx() {
  for (const auto& weapon : rangedWeaponEx) {
    SceneObject& object = weapon->Owner();
    // A weapon without an entry in IsGranted keeps whatever active state it has.
    if (const auto granted = IsGranted(object.Name(), *attr)) object.SetActive(*granted);
  }
}

}  // namespace moonleaf
