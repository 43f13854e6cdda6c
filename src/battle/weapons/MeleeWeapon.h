// A monster's close-range attack, of one fixed kind. The strike and the spider test for hits
// themselves; the rush and the charge hurt by the creature's contact with the hero.
#pragma once

#include <string>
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
  // `atkOver` runs once, when the attack is over; for an `Empty` weapon never.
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

  Tween seq;  // what moves the creature in the current attack

 private:
  void Normal(Action atkOver);
  void Strike() const;

  void RedHeadRush(Action atkOver, bool isPlayAtkAni);
  void Rush(Action atkOver);

  void ThreeStageAtk(Action atkOver);
  void Charge(Vec2 direction, Vec2 end, Action atkOver);
  void FinishCharge(Action atkOver);

  void BigSpider(Action atkOver);
  void SpinWeb(Vec2 begin);
  void Land(Vec2 begin, Action atkOver);
  bool TryHurt(Vec2 center) const;

  bool CanHurt(const Bio& target) const;
  void Hurt(Bio& target) const;
  float HitRadius() const;
  void PlayOnBody(const std::string& name, Action over = {}, bool loop = false) const;

  Ref<Bio> bio;
  bool isWebOpen_ = false;
};

}  // namespace moonleaf
