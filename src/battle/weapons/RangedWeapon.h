// What a creature shoots with. Shoot starts a series of waves; in each wave every BulletControl on
// the weapon's object fires one volley. A weapon may instead summon creatures, launch a wind shot
// or carry a melee attack: the AI times those.
#pragma once

#include <memory>
#include <vector>

#include "battle/weapons/WeaponType.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class BulletControl;
class MeleeWeapon;
class ParticleSystem;
class SpiderBg;
class Template;
struct BulletSetting;

class RangedWeapon final : public Component {
 public:
  // As an index: the weapon keeps its own kind, whatever the creature wears.
  static constexpr int kOwnKind = -1;

  void Init(Bio& bio, int index);
  // Abandons a series that is under way. The target may be null.
  void Shoot(Bio* target, Vec2 pos);
  void StopAimRay() const;
  // Summons `makerBioList` at the shoot point.
  std::vector<Ref<Bio>> AddBio() const;
  // `endAtk` runs when the wind shot has ended.
  void StartWind(Action endAtk);

  // The sub-weapon for a wall with that normal, or null.
  RangedWeapon* WallWeapon(Vec2 normal) const;

  // The series. Times are seconds.
  WeaponType curWeaponType = WeaponType::Empty;
  int wave = 1;
  int maxWave = 1;  // excluded, unless it equals `wave`
  float waveStartTime = 0;
  float waveMinTime = 0;
  float waveMaxTime = 0;

  // Directions.
  bool isAim = true;          // else the controls keep their own directions
  bool isRand = true;         // aimed: off by up to half the control's angle; else anywhere
  bool isReuse = false;       // the control's angle is added to the aim, signed by the facing
  bool isFilpX = false;       // the weapon is drawn facing the other way
  bool isFollowFace = false;  // directions are mirrored while the creature faces right
  Vec2 leftAndRight;          // least and most that each bullet is shifted along x
  Vec2 upAndDown;             // and along y

  // What the bullets are.
  bool isBombEx = false;  // they blast an area
  bool isLaser = false;
  bool isDomain = false;           // a damage field on the firer
  bool isGhost = false;            // they pass through walls
  float againShootTime = 0;        // when orbiting bullets are let go
  float againShootSingleTime = 0;  // and how much later each further one
  // Fired from where a bullet ends on a wall whose normal points that way.
  Ref<RangedWeapon> rangedWeaponWallUp;
  Ref<RangedWeapon> rangedWeaponWallDown;
  Ref<RangedWeapon> rangedWeaponWallLeft;
  Ref<RangedWeapon> rangedWeaponWallRight;

  // Looks.
  float aniStartTime = 0;  // until the ready effects play
  Ref<ParticleSystem> ps;
  Ref<SceneObject> readyEffect;
  Ref<SceneObject> idel;  // hidden for `idelShowTime` at each wave
  float idelShowTime = 0;

  // Summoning.
  bool isBioMaker = false;
  std::vector<std::shared_ptr<Template>> makerBioList;
  float makerBioDelayTime = 0;
  float makerPopTimeMin = 0;
  float makerPopTimeMax = 0;
  float makerAngleMin = 0;
  float makerAngleMax = 0;
  float makerMagMin = 0;  // how far a walker throws them
  float makerMagMax = 0;

  // The wind shot and the spider's drop.
  bool isWind = false;
  float windDelay = 0;
  std::shared_ptr<Template> wind;
  Ref<SceneObject> warningArea;
  Ref<MeleeWeapon> mw;
  Ref<SceneObject> atkPoint;
  Ref<SpiderBg> spiderBg;

  // Set by Init.
  Ref<Bio> fire;
  const BulletSetting* config = nullptr;  // without a row the weapon fires nothing
  std::vector<Ref<BulletControl>> bulletControls;

  // Set for each series.
  Ref<Bio> target;
  Vec2 pos;
  Ref<SceneObject> tr;  // where the volleys start, in place of the shoot point

 private:
  void OnUpdate() override;

  void TakeWornWeaponsPace();
  float Paced(float seconds) const;
  void CountDownIdleDisplay();
  void PlayReadyEffect();
  void FireWave();
  void StartShoot();
  void StartShootByPos();
  void ShowWindWarning(bool toLeft) const;

  bool isPlayedani = false;
  int curWave = 0;
  int curMaxWave = 0;
  float curWaveTime = 0;
  float curAniStartTime = 0;
  float curIdelShowTime = 0;
};

}  // namespace moonleaf
