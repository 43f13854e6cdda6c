// A monster's close-range attack, of one fixed kind. The strike and the spider test for hits
// themselves; the rush and the charge hurt by the creature's contact with the hero.
#pragma once

#include <optional>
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
  // `atkOver` runs once, when the attack is over or is cut short because the wielder has died or
  // been hidden; for an `Empty` weapon never.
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
  void OnDisable() override;
  Task Attack(bool isPlayAtkAni);
  void Finish();
  void CutShort();

  // Each kind of attack is one task. Its moves are tweens, whose ends and checks cue it on.
  Task Normal();
  Task RedHeadRush(bool isPlayAtkAni);
  Task ThreeStageAtk();
  Task BigSpider();
  Task SpinWeb(Vec2 begin);
  bool TryHurt(Vec2 center) const;

  bool IsVictim(const Bio& creature) const;
  void Hurt(Bio& target) const;
  void PlayOnBody(std::string_view name, Action over = {}, bool loop = false);
  // Passed when the animation ends.
  Cue PlayOnceOnBody(std::string_view name);

  Ref<Bio> bio;
  Tween seq;                       // what moves the creature in the current attack
  std::optional<Action> atkOver_;  // while an attack is under way
};

}  // namespace moonleaf
