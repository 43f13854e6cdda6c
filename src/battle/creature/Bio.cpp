// What a creature does in each frame, its attacks, and what pushes or holds it.
#include "battle/creature/Bio.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/hud/BioBar.h"
#include "battle/hud/ParticleManager.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Characters.h"
#include "battle/weapons/BulletControl.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/animation/SkeletonRenderer.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/log/Log.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

constexpr float kBarLift = 0.1f;
constexpr float kBumpHop = 0.5f;  // the height to which a walker bounces the hero

ParticleManager* Effects() {
  return Globals::gameScene ? Globals::gameScene->particleMgr.Get() : nullptr;
}

// Nothing for a weapon that no attribute switches.
std::optional<bool> IsGranted(std::string_view weapon, const AttrTypeGroup& attr) {
  if (weapon == "BackShot") return attr.BackShot.Val() > 0;
  if (weapon == "VerticalHiddenUp") return attr.VerticalHiddenUp.Val() > 0;
  if (weapon == "VerticalHiddenDown") return attr.VerticalHiddenDown.Val() > 0;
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
  return bio && bio->displayCollider.Get() == &collider ? bio : nullptr;
}

void Bio::OnUpdate() {
  if (!config) return;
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
  speed = Calc::GetFinalMovingSpeed(*this);
  fsm->numOfAirJumps = ToInt(attr->JumpNumber.Val()) - 1;
}

void Bio::UpdateScale() {
  const float sum = attr->Size.Val() + frogSize + 1;
  const float size = sum == 0 ? 1 : sum;
  const Vec2 mirror{Sign(Owner().LocalScale().x), 1};
  Rescale(Owner(), mirror * size);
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
  for (const auto& weapon : rangedWeaponEx) setWaves(*weapon);
  fsm->enableWallSlides = fsm->enableWallSticks = attr->Ninja.Val() > 0;
}

void Bio::CheckRangedWeaponEx() {
  for (const auto& weapon : rangedWeaponEx) {
    SceneObject& object = weapon->Owner();
    if (const auto granted = IsGranted(object.Name(), *attr)) object.SetActive(*granted);
  }
}

void Bio::Atk(Bio* target, Vec2 pos, int index, int rangeIndex, Action cb, float speed,
              bool isPlayAtkAni) {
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
  const float distance = bulletKnockback > 0 ? pixels / CameraAdapter::pixelsToUnits
                                             : Calc::GetFinHitBack(fire, target);
  target.fsm->dashDistance = distance;
  if (distance > 0 || isJumpDashDistance) {
    target.fsm->Dash(target.GetPos().x > source.x ? kRight : kLeft);
  }
}

void Bio::SetFreeze(bool freeze, bool isAutoLand) {
  isFreeze = freeze;
  fsm->onGround.Disconnect(std::exchange(landingFreeze_, 0));
  if (freeze && isAutoLand && fsm->IsInAir()) {
    landingFreeze_ = fsm->onGround.Connect(*this, [this] { DelayFrozen(); });
  } else {
    fsm->SetFrozen(freeze);
  }
  ani->spine->bone->timeScale = freeze ? 0 : 1;
}

void Bio::DelayFrozen() {
  fsm->onGround.Disconnect(std::exchange(landingFreeze_, 0));
  fsm->SetFrozen(true);
}

void Bio::TryStuck(float seconds, float cooldown) {
  if (stuck_.curStucktimeCd > 0) return;
  stuck_ = {.isStuck = true, .curStucktime = seconds, .curStucktimeCd = cooldown};
  SetFreeze(true, true);
  ShowDebuffNode(DebuffType::SpiderWeb, true);
}

void Bio::CheckStuck() {
  stuck_.curStucktimeCd = std::max(0.0f, stuck_.curStucktimeCd - Time::Delta());
  stuck_.curStucktime = std::max(0.0f, stuck_.curStucktime - Time::Delta());
  if (!stuck_.isStuck || stuck_.curStucktime > 0) return;
  stuck_.isStuck = false;
  ShowDebuffNode(DebuffType::SpiderWeb, false);
  SetFreeze(false, false);
}

void Bio::CloseAllDebuffNode() { stuck_.curStucktime = stuck_.curStucktimeCd = 0; }

void Bio::ShowDebuffNode(DebuffType buff, bool isShow) const {
  if (buff == DebuffType::SpiderWeb) SetActiveX(Owner().Find("SpiderWeb"), isShow);
}

void Bio::OnTriggerEnter(Collider& other) {
  if (bt == BioType::player || isDead || isFlashing) return;
  Bio* hero = OfDisplayCollider(other);
  if (!hero || hero->bt != BioType::player) return;
  if (tt != TeamType::Our) return Bump(*hero);
  if (isUse || !Globals::gameScene) return;
  isUse = true;
  Globals::gameScene->characters.Use(*this);
}

void Bio::Bump(Bio& hero) {
  Calc::HurtInfo hurt = Calc::GetHurt(this, &hero, AtkType::melee, HurtType::bump);
  hurt.isHit = Calc::IsHit(*this, hero);
  if (hurt.isHit && !hero.isDead) {
    if (pt == PlatformType::ground) {
      hero.fsm->Jump(kBumpHop);
    } else if (!hero.IsGod()) {
      Dash(*this, hero, GetPos(), true, 0);
    }
    hero.ani->spine->PlayHurt();
  }
  hero.TransformHP(std::move(hurt));
}

void Bio::PlayWaterSurfaceWaveAni() const {
  const Bounds box = fsm->Box();
  PlayEffectAt("eff_corrugatedwake", {box.Center().x, box.min.y});
}

void Bio::PlayEffect(std::string_view name, bool isLoop) {
  if (ParticleManager* effects = Effects()) {
    effects->PlayFollowPE(name, attr->guid, Owner(), {}, isLoop, isLoop ? this : nullptr);
  }
}

void Bio::StopEffect(std::string_view name) const {
  if (ParticleManager* effects = Effects()) effects->StopFollowPE(name, attr->guid);
}

void Bio::PlayEffectAt(std::string_view name, Vec2 pos) {
  if (ParticleManager* effects = Effects()) effects->PlayPE(name, pos);
}

}  // namespace moonleaf
