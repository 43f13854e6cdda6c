// The hero. Each room's map brings its own; attributes and health carry over through the run.
#pragma once

#include <string_view>

#include "battle/creature/Bio.h"

namespace moonleaf {

class LoopBuff;
class PlayerValue;
class SkeletonRenderer;

class Player : public Bio {
 public:
  // What the worn weapon appends to the names of animations.
  static constexpr std::string_view shuriken = "";
  static constexpr std::string_view arrow = "gong";
  static constexpr std::string_view bow = "nu";

  void PlayLevelUpAni(Action playOver);
  void PlayReviveAni();
  // The entrance into a run's first room.
  void PlayJumpDownSpineAni(float delay, Action delayOver, Action playOver);
  void PlayUltAni(Action playerOver);
  void PlayOnGroundSfx(bool isJumpDown);
  void PlayJumpDownLightAni();
  void ShowShiled(bool isShow);

  void SetHPBar(float curHp, bool noAni) override;
  void OnTriggerEnter(Collider& other) override;

  // Set in the template. The skeletons are effects, hidden until they play.
  Ref<SkeletonRenderer> levelUpAni;
  Ref<SkeletonRenderer> reviveAni;
  Ref<SkeletonRenderer> JumpDownAni;
  Ref<SkeletonRenderer> skill_01;
  Ref<SkeletonRenderer> skill_02;
  Ref<SceneObject> Shield;
  Ref<LoopBuff> loopBuff;
  Ref<SceneObject> arrowPoint;  // where the bow shoots from

 private:
  void OnStart() override;
  void OnUpdate() override;

  void WearWeapon();
  void InitHealthNumber();
  void HookMovement();
  void PlayJumpSfx();
  void PlayAirJumpSfx();
  void PlayFootEffect(std::string_view dust);
  void EnterPortal(Collider& portal);

  Ref<PlayerValue> playerValue;
};

}  // namespace moonleaf
