// Chooses a creature's body animation in each frame from how it moves, turns it to its target, and
// plays attacks and the death on request. Disable it to play something else on the body.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class SpineAnimation;

class BioAnimation final : public Component {
 public:
  // Ends the entrance. Only the hero's is left to the battle controller.
  void StartAniState();
  // Index 0 is the first attack animation.
  void PlayAtkAni(int index, Action overCallback, float timeScale);
  void StopAtkAni();
  // Acts once, or once more after a revive. Without a "death" animation the callback never runs.
  void PlayDeadAni(Action callback);
  // With no target the aim returns to rest.
  void Aim(const Bio* target);

  Ref<SpineAnimation> spine;  // by default the first one below
  bool isNeedTurnFace = true;
  bool isWall = false;             // it crawls along walls
  bool isPlayJumpStartAni = true;  // it is still making its entrance
  bool isPlayedDeadAni = false;    // only a revive clears it
  Action deadAniPlayOverCallback;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowDeath();
  void ShowMovement();
  void ShowJump();
  void ShowFloating();
  void ShowStanding();
  void ShowWalking();
  // Gives whether the body must be mirrored against its facing.
  bool FaceTarget();
  void TurnFace();

  Ref<Bio> bio;
  float jumpDowm2Time = 0;  // seconds left of the air jump's somersault
};

}  // namespace moonleaf
