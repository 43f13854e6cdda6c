// Gives an interface object a box, and places it within the box of the nearest ancestor that has
// one. Lengths are design pixels, y up.
//
// Every change takes effect at once, also below and on inactive objects. Moving the object itself
// (SetPosition, SetLocalPosition) is just as good as setting the anchored position.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

// Two points in the parent's box, as shares of it from its bottom left corner. Along an axis on
// which they differ, the box stretches with the parent.
struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  bool Stretch(int axis) const { return min[axis] != max[axis]; }
  bool operator==(const Anchors&) const = default;
};

// Distances inward from the edges of a box.
struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
};

class RectTransform final : public Component {
 public:
  // Each setter keeps the anchors, pivot, anchored position and size delta that it does not name.
  const Anchors& GetAnchors() const { return anchors_; }
  void SetAnchors(const Anchors& anchors);
  // The point of the box that lies on the object's position, as a share of the box.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // How much larger the box is than the span of the anchors; the size itself where they coincide.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  // From the anchors to the box. Setting them concerns only the axes that stretch.
  Margins GetMargins() const;
  void SetMargins(const Margins& margins);

  // In the object's own space.
  const Bounds& Box() const { return box_; }
  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  void SetSize(Vec2 size);
  void SetLength(int axis, float length);
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  // Puts the box's left or bottom edge at that coordinate of the parent's space.
  void SetSpan(int axis, float low, float length);

  Vec2 WorldCenter() const;
  // A screen point in the object's own space, and as the anchored position that puts the pivot
  // there.
  Vec2 ScreenToLocal(Vec2 point) const;
  Vec2 ScreenToAnchored(Vec2 point) const;

 private:
  void OnCreate() override;
  void OnReparented(Keep keep) override;

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void AdoptMove();
  void Place();
  void Reframe(const Bounds& frame);
  void ReframeBelow(const SceneObject& object) const;

  Anchors anchors_;
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_;
  Bounds frame_;   // the parent's box
  Vec2 placedAt_;  // the local position last given; any other is somebody else's move
  Vec2 size_;
  Bounds box_;
};

}  // namespace moonleaf
