// Trigger areas of a map that change how the creatures inside them move.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Fsm2d;
class ParticleSystem;
class SpriteRenderer;

// An area's own sprite is an aid for laying out rooms: hidden in play, and with `debug` tinted
// while something is inside.
class SpriteDebug : public Component {
 public:
  bool debug = false;
  Color triggerColor;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void OnStart() override;
  void Tint(Color color);

  Ref<SpriteRenderer> _sprite;

 private:
  Color _originalColor;
};

// Catches creatures into the FreedomState.
class WindStartArea final : public SpriteDebug {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// Lets a floating creature steer both ways, as on a ladder the size of the area's sprite. It also
// hands the creature a restricted box, but leaves switching that on to a RestrictedArea.
class WindArea final : public SpriteDebug {
 public:
  bool enableRestrictedArea = true;
  Ref<SpriteRenderer> restrictedArea;
  bool disableRestrictedTop = true;
  float topHeight = 0;
  float bottomHeight = 0;
  bool isEnter = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Hold(Fsm2d& fsm) const;
  void Release(Fsm2d& fsm) const;
  Task ReleaseStraggler(Ref<Fsm2d> fsm);
};

// The look of the wind.
class WindEffect final : public Component {
 public:
  Ref<ParticleSystem> ps;
};

// Switches a creature's restricted box on and off.
class RestrictedArea final : public SpriteDebug {
 public:
  enum class TriggerAction {
    DoNothing,
    EnableRestrictedArea,
    EnableRestrictedAreaIfFreemode,
    DisableRestrictedArea,
    DisableRestrictedAreaIfFreemode,
  };

  TriggerAction RestrictedAreaOnEnter = TriggerAction::DoNothing;
  TriggerAction RestrictedAreaOnStay = TriggerAction::DoNothing;
  TriggerAction RestrictedAreaOnExit = TriggerAction::DoNothing;
  bool exitFreeModeOnEnter = false;
  bool exitFreeModeOnExit = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  static void Apply(Collider& other, TriggerAction action, bool exitFreeMode);
};

}  // namespace moonleaf
