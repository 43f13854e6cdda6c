/*
 * Times a creature's shots and points its volleys. Init binds the weapon and its wall weapons to
 * the firer and must come first, as Shoot does nothing without one. Shoot itself fires nothing: it
 * resets the counters, and OnUpdate counts them down and lets a wave go whenever the wait is over,
 * until the series is complete. Summoning and the wind shot stand outside that loop and have their
 * own calls.
 */
#include "battle/weapons/RangedWeapon.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "battle/weapons/AimRay.h"
#include "battle/weapons/BulletControl.h"
#include "battle/world/Wind.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Convert.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/settings/Settings.h"

namespace moonleaf {

void RangedWeapon::Init(Bio& bio, int index) {
  fire = bio;
  if (index != kOwnKind && bio.attr->weapon != WeaponType::Empty) curWeaponType = bio.attr->weapon;
  // The row goes by the name of the kind, so the kind has to be settled first. A positive delay in
  // the row replaces waveStartTime.
  config = BulletSettings::Get(EnumName(curWeaponType));
  if (config && config->Bulletdelaytime > 0) waveStartTime = config->Bulletdelaytime;

  const auto controls = Owner().GetAll<BulletControl>();
  bulletControls.assign(controls.begin(), controls.end());
  for (BulletControl* control : controls) control->Init(*this);

  if (bio.bt == BioType::player) TakeWornWeaponsPace();
  for (const Vec2& normal : {kUp, kDown, kLeft, kRight}) {
    // The wall weapons set up their own in turn, so a chain of them must not lead back to this
    // one.
    if (RangedWeapon* subWeapon = WallWeapon(normal)) subWeapon->Init(bio, index);
  }
}

void RangedWeapon::TakeWornWeaponsPace() {
  constexpr int kWeaponSlot = 1;
  const auto* worn = EquipmentSettings::Get(Globals::GetWearEquipID(kWeaponSlot));
  const auto* power = worn ? WeaponSpecialPowerSettings::Get(worn->ArmsType) : nullptr;
  // With nothing worn, or a row missing, the weapon keeps its own times.
  if (!power) return;
  waveMinTime = power->MinTime;
  waveMaxTime = power->MaxTime;
}

RangedWeapon* RangedWeapon::WallWeapon(Vec2 normal) const {
  if (normal == kUp) return rangedWeaponWallUp.Get();
  if (normal == kDown) return rangedWeaponWallDown.Get();
  if (normal == kLeft) return rangedWeaponWallLeft.Get();
  return normal == kRight ? rangedWeaponWallRight.Get() : nullptr;
}

void RangedWeapon::Shoot(Bio* newTarget, Vec2 aimedAt) {
  if (!fire) return;
  target = newTarget;
  pos = aimedAt;
  isPlayedani = false;
  curAniStartTime = aniStartTime;
  curWave = 0;
  // Drawn before Paced, which divides by it. A wave of 2 and a maxWave of 4 give 2 or 3 waves.
  curMaxWave = Random::Game().Range(wave, maxWave);
  curWaveTime = Paced(waveStartTime);
}

// The hero's crossbow fits all its waves into one attack interval.
float RangedWeapon::Paced(float seconds) const {
  constexpr float kHeadroom = 1.1f;
  if (fire->bt != BioType::player || fire->attr->weapon != WeaponType::BrimoCrossbow)
    return seconds;
  const auto waves = static_cast<float>(curMaxWave);
  const float share = Ratio(seconds, waves);
  const float interval = Calc::GetFinalAttackInterval(*fire);
  // For 3 waves and 0.9 seconds the share is 0.3. An interval of 0.6 leaves it so; one of 0.2
  // gives 0.2 / 3.3, about 0.06, and three such waits stay just below the interval.
  return interval < share ? interval / (waves * kHeadroom) : share;
}

void RangedWeapon::OnUpdate() {
  CountDownIdleDisplay();
  if (curWave >= curMaxWave || !fire) return;
  curWaveTime -= Time::Delta();
  curAniStartTime -= Time::Delta();
  if (curAniStartTime <= 0 && !isPlayedani) PlayReadyEffect();
  // At most one wave leaves in a frame, however long the frame was; the time overrun is not
  // carried over.
  if (curWaveTime <= 0) FireWave();
}

void RangedWeapon::CountDownIdleDisplay() {
  if (curIdelShowTime <= 0) return;
  curIdelShowTime -= Time::Delta();
  if (curIdelShowTime <= 0 && idel) idel->SetActive(true);
}

void RangedWeapon::PlayReadyEffect() {
  isPlayedani = true;
  if (readyEffect) {
    // Off and on again, so that an effect still showing from the last series starts over.
    readyEffect->SetActive(false);
    readyEffect->SetActive(true);
  }
  if (ps) ps->Play();
}

void RangedWeapon::FireWave() {
  if (idel) idel->SetActive(false);
  curIdelShowTime = idelShowTime;
  isAim ? StartShootByPos() : StartShoot();
  curWaveTime = Paced(Random::Game().Range(waveMinTime, waveMaxTime));
  ++curWave;
}

void RangedWeapon::StartShoot() {
  for (const Ref<BulletControl>& control : bulletControls) {
    if (isRand) {
      control->selfRotation = Random::Game().Range(-360.0f, 360.0f);
      control->angle = Random::Game().Range(-360.0f, 360.0f);
    }
    control->Shoot();
  }
}

void RangedWeapon::StartShootByPos() {
  const float aim = AngleOf(Normalized(pos - Owner().Position()));
  for (const Ref<BulletControl>& control : bulletControls) {
    const float angle = control->angle;
    // Set afresh for each wave, so that the offsets below do not pile up. With an aim of 90 and an
    // angle of 30, isReuse gives 120 when facing right and 60 when facing left; isRand then shifts
    // it by up to 15 either way.
    control->selfRotation = aim;
    if (isReuse) control->selfRotation += fire->fsm->facingLeft ? -angle : angle;
    if (isRand) control->selfRotation += Random::Game().Range(-angle / 2, angle / 2);
    control->Shoot();
  }
}

void RangedWeapon::StopAimRay() const {
  if (fire && fire->ray) fire->ray->Owner().SetActive(false);
}

std::vector<Ref<Bio>> RangedWeapon::AddBio() const {
  std::vector<Ref<Bio>> summoned;
  for (const auto& pattern : makerBioList) {
    const BioSetting* row = pattern ? BioSettings::GetByName(pattern->Root().Name()) : nullptr;
    // Patterns without a row are skipped, so fewer creatures may come back than the list has
    // entries.
    if (!row) continue;
    Monster* minion = CurRoom().AddBio(row->Id, fire->ShootPoint->Position());
    if (!minion) continue;
    minion->isMaker = true;
    summoned.emplace_back(minion);
  }
  return summoned;
}

void RangedWeapon::StartWind(Action endAtk) {
  SceneObject& shot = wind->Instantiate(&CurRoom().box->Owner());
  Wind& gust = shot.Require<Wind>();
  gust.bomb = std::move(endAtk);
  // Holds the area itself and not the weapon, which may be gone when the shot lands.
  gust.onLand = [area = warningArea] {
    if (area) area->SetActive(false);
  };
  gust.Launch(*fire);
  if (warningArea) ShowWindWarning(gust.HeadsLeft());
}

// The strip is drawn from its object to the left, and is stretched from behind the firer to the
// wall.
void RangedWeapon::ShowWindWarning(bool toLeft) const {
  constexpr float kStripLength = 140 / CameraAdapter::pixelsToUnits;
  constexpr float kBehind = 0.5f, kProbeHeight = 0.2f, kReach = 30;
  warningArea->SetActive(true);
  const Vec2 ahead = toLeft ? kLeft : kRight;
  const Vec2 foot{fire->GetPos().x, warningArea->Position().y};
  const RaycastHit wall =
      Physics::Cast(Sweep::Ray(foot + kUp * kProbeHeight, ahead, kReach), CurRoom().sel);
  // A wall 8 away gives 8.5, which from 0.5 behind the firer ends right at the wall. Heading
  // right, the scale below turns negative and flips the strip over.
  const float length = (wall ? wall.distance : kReach) + kBehind;
  warningArea->SetLocalScale({-ahead.x * length / kStripLength, warningArea->LocalScale().y});
  warningArea->SetPosition(foot - ahead * kBehind);
}

}  // namespace moonleaf
