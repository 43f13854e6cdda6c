// A view onto a larger content, moved by dragging and by the wheel. Its own rectangle is the view:
// it clips to it, and catches touches in all of it. The content coasts when let go and springs back
// from beyond its ends, on unscaled time. Content smaller than the view rests by its pivot.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace moonleaf {

class ScrollRect : public RectMask, public DragHandler, public WheelHandler {
 public:
  Ref<RectTransform> content;  // the first child by default
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;  // off: the content stops dead at its ends
  // Late in each frame in which the content moved or a size changed, whoever did it.
  Event<Vec2> onValueChanged;

  // Also before the component is created. Throws if there is none.
  RectTransform& Content();
  // (0, 0) shows the content's bottom left corner, and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity_ = {}; }

  bool CatchesTouches() const override { return true; }

 private:
  // How far the content may be shifted from where it is.
  struct Play {
    Vec2 least;
    Vec2 most;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnCatch(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Vec2 Axes() const { return {horizontal, vertical}; }
  Bounds ContentBox() const;
  Play GetPlay() const;
  Vec2 Allowed(Vec2 shift) const;
  void Shift(Vec2 shift);
  void Coast(float seconds);
  void NoticeChange();

  Vec2 velocity_;
  std::optional<int> finger_;
  Vec2 grabbedAt_;    // the finger, in the view's space
  Vec2 grabbedFrom_;  // the content's anchored position
  Vec2 lastPosition_;
  Bounds noticedContent_;
  Bounds noticedView_;
};

}  // namespace moonleaf
