// Turns keys, stick and jump button into the hero's movement, and makes the hero attack by itself:
// the nearest monster in sight, or else the nearest of all.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class Fsm2d;
class JoystickEx;
class JumpButton;

class PlayerController final : public Component {
 public:
  void Init(Bio& hero);
  // Chooses the target; false if there is none. With `isAtk` the loss of the last one ends the wait
  // for the next attack.
  bool CheckMonster(bool isAtk);
  void Atk(float speed);

  // A jump is pushed at a steady speed: for a tap's time at least, and for allJumpTime more while
  // the button is held.
  float tappingJumpVelocity = 8;
  float tappingJumpTime = 0.2f;
  float holdJumpVelocity = 8;
  float allJumpTime = 0.6f;

 private:
  // The bobbing of a hero who floats on the wind.
  struct Oscillator {
    static constexpr float radianDef = 3.151408f;
    static constexpr float radius = 0.8f;

    float radian = radianDef;
    float perRadian = 0.01f;
  };

  void OnUpdate() override;

  bool IsBlocked() const;
  void StandStill();
  Vec2 ReadStick() const;
  void ControlJump();
  bool AdvanceJumpPush();
  void LockJump();
  void Float(Vec2 stick);
  void ControlPlatforms(Vec2 stick);
  void AttackWhenDue();
  void FinishAttack();
  void ShowAimRay(bool isShow) const;

  Ref<Bio> bio;
  Ref<Fsm2d> fsm_;
  Ref<JoystickEx> joy;
  Ref<JumpButton> jumpButton;
  bool isJumpHasLock = false;  // until the next press, so that a held button jumps only once
  float jumpHeldTime = 0;
  float curCheckEnemyCD = 0;  // seconds until the next attack
  bool isFirstAtk = true;
  Oscillator bob_;
};

}  // namespace moonleaf
