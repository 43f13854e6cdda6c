// Where an object is. World places are worked out when read, and kept until something moves.
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void SceneObject::SetLocalPosition(Vec2 position) {
  if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(localRotation_, degrees) == degrees) return;
  // Kept beside the angle, so that Place and Right need not work out the direction each time.
  localAxis_ = Direction(degrees);
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

float SceneObject::Rotation() const {
  if (moved_) Place();
  return rotation_;
}

// Multiplies the scales from the top down to here and ignores rotation: 2 above and 3 here give 6.
Vec2 SceneObject::Scale() const { return parent_ ? parent_->Scale() * localScale_ : localScale_; }

Vec2 SceneObject::Right() const {
  const float outer = parent_ ? parent_->Rotation() : 0;
  return outer == 0 ? localAxis_ : Direction(outer + localRotation_);
}

void SceneObject::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(float degrees) {
  // Under a parent turned by 30 degrees, a world rotation of 90 becomes a local 60.
  SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees);
}

void SceneObject::RotateAround(Vec2 center, float degrees) {
  SetPosition(center + Rotated(Position() - center, degrees));
  Rotate(degrees);
}

Affine SceneObject::ToDrawn() const {
  Affine drawn = ToWorld();
  // Works on a copy, so the stored world place stays free of offsets. They are added in world
  // directions, whatever the rotation of the object that holds them.
  for (const SceneObject* at = this; at; at = at->parent_) drawn.origin += at->drawOffset_;
  return drawn;
}

void SceneObject::Place() const {
  const Affine local{localAxis_ * localScale_.x, Perpendicular(localAxis_) * localScale_.y,
                     localPosition_};
  toWorld_ = parent_ ? parent_->ToWorld() * local : local;
  // The parent's rotation_ may be read directly, because ToWorld on the line before has brought it
  // up to date.
  rotation_ = parent_ ? parent_->rotation_ + localRotation_ : localRotation_;
  moved_ = false;
}

void SceneObject::MarkMoved() {
  // A stale object has only stale ones below it, since placing a child places all its ancestors
  // first. So the walk can stop here, and many moves between two reads cost one walk.
  if (std::exchange(moved_, true)) return;
  TellMoved();
  for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::TellMoved() {
  bool stopped = false;
  for (std::size_t i = 0; i < moveWatchers_.size(); ++i) {
    Component& watcher = *moveWatchers_[i];
    if (watcher.running_) watcher.OnMoved();
    // Watchers that lost interest are only noted here and erased after the loop, so that no index
    // shifts. Those not running are skipped but stay listed.
    stopped |= !watcher.watchesMoves_;
  }
  if (!stopped) return;
  std::erase_if(moveWatchers_,
                [](const Component* component) { return !component->watchesMoves_; });
}

}  // namespace moonleaf
