/*
 * Holds a pose as changes to each bone and full values for each slot, and turns it into draw
 * calls. Reset puts everything at rest, Apply overwrites what an animation has keys for, and Blend
 * mixes in a second pose. These touch local values alone; PlaceBones then carries them down from
 * parent to child into the placements that Draw reads, so a change made after it does not show
 * until it runs again.
 */
#include "engine/animation/SkeletonPose.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/render/DrawList.h"

namespace moonleaf {
namespace {

constexpr int kNone = SkeletonData::kNone;

// Finds the first key later than the time. Of several keys at the same time the last one counts,
// so two of them make a jump.
template <class T>
auto KeyAfter(const KeyChannel<T>& channel, float time) {
  return std::ranges::find_if(channel.keys, [&](const auto& key) { return key.time > time; });
}

template <class T>
T Sample(const KeyChannel<T>& channel, float time) {
  const auto next = KeyAfter(channel, time);
  // Before its first key a channel holds that key's value. A channel without keys would have
  // nothing to read here.
  if (next == channel.keys.begin()) return next->value;
  const auto& last = next[-1];
  if (next == channel.keys.end() || !next->ease) return last.value;
  // The divisor is above 0, as the last key is not after the time and the next one is. Between
  // keys at 1 and 3, a time of 1.5 gives 0.25.
  const float progress = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Eased(*next->ease, progress));
}

const BonePin* PinOf(std::span<const BonePin> pins, int bone) {
  const auto pin = std::ranges::find(pins, bone, &BonePin::bone);
  return pin == pins.end() ? nullptr : &*pin;
}

}  // namespace

void SkeletonPose::Reset(const SkeletonData& data) {
  data_ = &data;
  // Bones hold differences from rest, so their defaults are the rest pose; slots hold whole values
  // and need copies.
  bones_.assign(data.bones.size(), {});
  slots_.clear();
  for (const auto& slot : data.slots) slots_.push_back({slot.picture, slot.alpha, slot.color});
}

void SkeletonPose::Apply(const SkeletonAnimation& animation, float time) {
  for (const auto& keys : animation.rotations) bones_[keys.target].rotation = Sample(keys, time);
  for (const auto& keys : animation.moves) bones_[keys.target].move = Sample(keys, time);
  for (const auto& keys : animation.scales) bones_[keys.target].scale = Sample(keys, time);
  for (const auto& keys : animation.alphas) slots_[keys.target].alpha = Sample(keys, time);
  for (const auto& keys : animation.colors) slots_[keys.target].color = Sample(keys, time);
  for (const auto& keys : animation.pictures) {
    const auto next = KeyAfter(keys, time);
    // Unlike the other channels, this one leaves the rest picture in place until its first key.
    slots_[keys.target].picture =
        next == keys.keys.begin() ? data_->slots[keys.target].picture : next[-1].value;
  }
}

void SkeletonPose::Blend(const SkeletonPose& other, float share) {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    const Bone& goal = other.bones_[i];
    // Not a plain Lerp, because 350 and -10 degrees are the same direction.
    bone.rotation += DeltaAngle(bone.rotation, goal.rotation) * share;
    bone.move = Lerp(bone.move, goal.move, share);
    bone.scale = Lerp(bone.scale, goal.scale, share);
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& goal = other.slots_[i];
    // Pictures cannot be mixed, so the goal's picture shows from the start of a fade.
    slots_[i] = {goal.picture, Lerp(slots_[i].alpha, goal.alpha, share),
                 Lerp(slots_[i].color, goal.color, share)};
  }
}

void SkeletonPose::PlaceBones(std::span<const BonePin> pins) {
  placed_.resize(bones_.size());
  // Each bone reads its parent's placement, which is ready because parents come first in the list.
  for (int i = 0; i < std::ssize(bones_); ++i) {
    const SkeletonData::Bone& rest = data_->bones[i];
    const bool isRoot = rest.parent == kNone;
    const Affine parent = isRoot ? Affine{} : placed_[rest.parent];
    // Rest joints are all in the sheet's space, so the difference is the offset from the parent. A
    // joint at (30, 50) under one at (10, 20) with a move of (0, 5) gives (20, 35).
    const Vec2 joint = rest.at - (isRoot ? Vec2{} : data_->bones[rest.parent].at) + bones_[i].move;
    float rotation = bones_[i].rotation;
    if (const BonePin* aim = PinOf(pins, rest.aims)) {
      const float turn = AngleOf(parent.Inverse().Point(aim->position) - joint);
      // The limit bounds the aiming alone, and keyed rotation adds to it: a turn of 50 with a
      // limit of 30 and a key of 10 gives 40.
      rotation += std::clamp(turn, -rest.limit, rest.limit);
    }
    placed_[i] = parent * Affine::From(joint, rotation, bones_[i].scale);
    // The pin replaces the position but keeps rotation and scale. Children come later in the list,
    // so they follow.
    if (const BonePin* pin = PinOf(pins, i)) placed_[i].origin = pin->position;
  }
}

void SkeletonPose::Draw(DrawList& list, const Affine& placement, const Paint& paint) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (slot.picture == kNone || slot.alpha <= 0) continue;
    const SkeletonData::Slot& rest = data_->slots[i];
    const SkeletonData::Picture& picture = data_->pictures[slot.picture];
    Affine onBone = placed_[rest.bone];
    // Undoes the joint's offset along the bone's own axes, so at rest a part lands where it was in
    // the sheet: a bone placed at (10, 20) puts the part's origin at (0, 0).
    if (picture.isPart) onBone.origin = onBone.Point(-data_->bones[rest.bone].at);
    Paint own = paint;
    // Keyed alpha is clamped and then scales the colour's own: 0.5 on 0.8 gives 0.4.
    own.tint = paint.tint * slot.color.WithAlpha(slot.color.a * Clamp01(slot.alpha));
    own.additive = rest.additive;
    list.Add(*picture.sprite, placement * onBone, own);
  }
}

}  // namespace moonleaf
