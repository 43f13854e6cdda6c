/*
 * Press and hover events only update a finger count and a flag, which Affect turns into a tint and
 * a dip for the object and its branch. Clicks act only if IsUsable agrees at that moment. A toggle
 * may be set before it is created, but shows its state and reports changes only from then on.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace moonleaf {
namespace {

constexpr Color kPressedTint{0.78f, 0.78f, 0.78f};
constexpr Color kHoveredTint{0.91f, 0.91f, 0.91f};
constexpr Color kUnusableTint{0.85f, 0.85f, 0.85f};
constexpr Vec2 kPressedDip{0, -3};

}  // namespace

bool Control::IsUsable() const {
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    const CanvasGroup* group = object->Get<CanvasGroup>();
    if (group && group->IsRunning() && !group->interactable) return false;
  }
  return interactable && IsRunning();
}

void Pressable::Affect(CanvasState& state) const {
  if (!feedback) return;
  Color& tint = state.paint.tint;
  // Only the control's own flag greys it; a canvas group that blocks it leaves its look alone.
  if (!interactable) {
    state.paint.grey = true;
    tint = tint * kUnusableTint;
  } else if (fingers_ > 0) {
    state.drawOffset += Owner().ToWorld().Vector(kPressedDip);
    tint = tint * kPressedTint;
  } else if (hovered_) {
    tint = tint * kHoveredTint;
  }
}

void Pressable::OnDisable() {
  fingers_ = 0;
  hovered_ = false;
}

void Pressable::OnPointerDown(const PointerEvent&) { fingers_ += IsUsable(); }
// A press refused while unusable added 0, so its release must not take the count to -1.
void Pressable::OnPointerUp(const PointerEvent&) { fingers_ = std::max(fingers_ - 1, 0); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) onClick();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // The state changes before the event, so listeners that read IsOn get the new value.
  SetIsOnWithoutNotify(on);
  if (shown_) onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (shown_) ShowState();
}

void Toggle::OnCreate() {
  Control::OnCreate();
  shown_ = true;
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() const {
  if (whenOn) whenOn->SetActive(isOn_);
  if (whenOff) whenOff->SetActive(!isOn_);
}

}  // namespace moonleaf
