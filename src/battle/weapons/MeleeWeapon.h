// A monster's close-range attack, of one fixed kind. The strike and the spider test for hits
// themselves; the rush and the charge hurt by the creature's contact with the hero.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class CircleCollider;
class SkeletonRenderer;

enum class MeleeWeaponType { Empty, ThreeStageAtk, RedHeadRush, Normal, BigSpider };

class MeleeWeapon final : public Component {
 public:
  void Init(Bio& bio, int index);
  void SetAtkCollider(bool isShow) const;
  // `atkOver` runs once, when the attack is over or the wielder has died; for an `Empty` weapon
  // never.
  void Atk(Action atkOver, bool isPlayAtkAni);

  // Times are seconds, lengths units.
  MeleeWeaponType meleeWeaponType = MeleeWeaponType::Empty;
  Ref<CircleCollider> atkCollider;   // the strike and the spider need one
  std::vector<std::string> aniName;  // of the charge: wind-up, loop and finish
  float time = 1;                    // of the charge, and of the spider's drop
  float speed = 5;                   // of the charge
  float rushTime = 0.75f;
  float rushMag = 4;
  float skillBallTime = 0.8f;  // from the start of a strike to its hit
  float BigSpiderWarnTime = 0.6f;
  Ref<SkeletonRenderer> eff;  // the spider's web
  Ref<SceneObject> warning;

 private:
  void OnUpdate() override;
  void Finish();

  Task Normal();

  Task RedHeadRush(bool isPlayAtkAni);

  Task ThreeStageAtk();
  void Charge(Vec2 direction, Vec2 end);
  void FinishCharge();

  void BigSpider();
  Task SpinWeb(Vec2 begin);
  Task Land(Vec2 begin);
  bool TryHurt(Vec2 center) const;

  bool IsVictim(const Bio& creature) const;
  void Hurt(Bio& target) const;
  void PlayOnBody(std::string_view name, Action over = {}, bool loop = false);

  Ref<Bio> bio;
  Tween seq;  // what moves the creature in the current attack
  Action atkOver_;
  bool isUnderWay_ = false;
  bool isWebOpen_ = false;
};

}  // namespace moonleaf
