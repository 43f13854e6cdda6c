/*
 * Works out a box from its parent's box, the anchors, the pivot, the anchored position and the
 * size delta. Setters store their value and end in Place, which moves the object and, if the box
 * changed, tells the parts, marks the layout and reframes the rectangles below, which do the same
 * in turn. Because others may move the object directly, AdoptMove first turns such a move into an
 * anchored position, while the old values still hold.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace moonleaf {
namespace {

Bounds FrameOf(const SceneObject& object) {
  const RectTransform* above =
      object.Parent() ? object.Parent()->GetAbove<RectTransform>() : nullptr;
  return above ? above->Box() : Bounds{};
}

}  // namespace

void RectTransform::SetAnchors(const Anchors& anchors) {
  AdoptMove();
  anchors_ = anchors;
  Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
  AdoptMove();
  pivot_ = pivot;
  Place();
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local = Owner().LocalPosition();
  // An exact comparison is meant: Place remembers the very position it gave, so any difference is
  // a move from outside.
  return local == placedAt_ ? anchoredPosition_ : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // No AdoptMove is needed, since both axes are overwritten anyway.
  anchoredPosition_ = position;
  Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  AdoptMove();
  sizeDelta_ = delta;
  Place();
}

Margins RectTransform::GetMargins() const {
  // With anchors over the whole parent, a pivot of 0.5, a size delta of -30 and a position of -5,
  // low is -5 + 15 = 10 and high is -(10 - 30) = 20.
  const Vec2 low = AnchoredPosition() - sizeDelta_ * pivot_;
  const Vec2 high = -(low + sizeDelta_);
  return {low.x, high.y, high.x, low.y};
}

void RectTransform::SetMargins(const Margins& margins) {
  AdoptMove();
  for (const int axis : {0, 1}) {
    if (!anchors_.Stretch(axis)) continue;
    sizeDelta_[axis] = -margins.Low()[axis] - margins.High()[axis];
    anchoredPosition_[axis] = margins.Low()[axis] + sizeDelta_[axis] * pivot_[axis];
  }
  Place();
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::SetLength(int axis, float length) {
  AdoptMove();
  sizeDelta_[axis] = length - AnchorSpan()[axis];
  Place();
}

void RectTransform::SetSpan(int axis, float low, float length) {
  AdoptMove();
  sizeDelta_[axis] = length - AnchorSpan()[axis];
  anchoredPosition_[axis] = low + length * pivot_[axis] - AnchorPoint()[axis];
  Place();
}

Vec2 RectTransform::WorldCenter() const { return Owner().LocalToWorld(box_.Center()); }

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
  return Owner().WorldToLocal(Canvas::ViewOf(Owner()).Inverse().Point(point));
}

Vec2 RectTransform::ScreenToAnchored(Vec2 point) const {
  const Vec2 world = Canvas::ViewOf(Owner()).Inverse().Point(point);
  const SceneObject* parent = Owner().Parent();
  return (parent ? parent->WorldToLocal(world) : world) - AnchorPoint();
}

void RectTransform::OnCreate() {
  Reframe(FrameOf(Owner()));
  ReframeBelow(Owner());
}

void RectTransform::OnReparented(Keep keep) {
  if (keep == Keep::LocalPlace) return Reframe(FrameOf(Owner()));
  // The object stays where it is, so the anchored position is derived anew from its local position
  // in the new frame.
  frame_ = FrameOf(Owner());
  SetAnchoredPosition(Owner().LocalPosition() - AnchorPoint());
}

Vec2 RectTransform::AnchorPoint() const {
  return frame_.min + frame_.Size() * anchors_.min + AnchorSpan() * pivot_;
}

Vec2 RectTransform::AnchorSpan() const { return frame_.Size() * (anchors_.max - anchors_.min); }

void RectTransform::AdoptMove() {
  anchoredPosition_ = AnchoredPosition();
  placedAt_ = Owner().LocalPosition();
}

void RectTransform::Place() {
  placedAt_ = AnchorPoint() + anchoredPosition_;
  Owner().SetLocalPosition(placedAt_);
  // Only the size is held at 0. The size delta keeps its value, so the box comes back when the
  // parent grows again.
  size_ = glm::max(AnchorSpan() + sizeDelta_, 0.0f);
  const Bounds box{-size_ * pivot_, size_ * (1.0f - pivot_)};
  // The new box is stored before anyone is told, so they read the new one. A mere move stops here,
  // because the frames below are relative to this object.
  if (std::exchange(box_, box) == box) return;
  for (int i = 0; i < Owner().ComponentCount(); ++i) {
    if (auto* part = dynamic_cast<CanvasPart*>(&Owner().ComponentAt(i))) part->OnResized();
  }
  Layout::MarkDirty(Owner());
  ReframeBelow(Owner());
}

void RectTransform::Reframe(const Bounds& frame) {
  if (frame == frame_) return;
  // This must come before the new frame is stored, since AnchorPoint depends on the frame in which
  // the move was made.
  AdoptMove();
  frame_ = frame;
  Place();
}

void RectTransform::ReframeBelow(const SceneObject& object) const {
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (RectTransform* rect = object.Child(i).Get<RectTransform>()) {
      rect->Reframe(box_);
    } else {
      // Objects without a rectangle are passed through, so the nearest rectangles below them still
      // get this box.
      ReframeBelow(object.Child(i));
    }
  }
}

}  // namespace moonleaf
