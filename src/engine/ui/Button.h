// Controls that are tapped. They are hit through any graphic at or below their object.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/CanvasPart.h"
#include "engine/ui/PointerEvents.h"

namespace moonleaf {

class Control : public CanvasPart {
 public:
  bool interactable = true;

  // Running, interactable, and in no canvas group that is not.
  bool IsUsable() const;

 protected:
  void OnCreate() override { Rect(); }
};

// With all below it, it dips and darkens under a finger, dims a little under the mouse, and is grey
// while not interactable.
class Pressable : public Control, public PressHandler, public ClickHandler, public HoverHandler {
 public:
  bool feedback = true;  // off for backdrops, and for whatever holds a whole panel

  void Affect(CanvasState& state) const override;

 private:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }

  int fingers_ = 0;
  bool hovered_ = false;
};

class Button : public Pressable {
 public:
  Event<> onClick;

 private:
  void OnPointerClick(const PointerEvent& event) override;
};

// A switch that a click flips.
class Toggle : public Pressable {
 public:
  Ref<SceneObject> whenOn;  // active only in that state; both are optional
  Ref<SceneObject> whenOff;
  Event<bool> onValueChanged;  // also for changes made by code

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

 private:
  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;
  void ShowState() const;

  bool isOn_ = false;
  bool shown_ = false;  // created: until then the fields are still being filled in
};

}  // namespace moonleaf
