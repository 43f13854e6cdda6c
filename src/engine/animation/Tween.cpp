/*
 * Launches timelines, keeps them alive in one list and advances them once a frame. A Tween holds
 * only a weak pointer into that list, so the settings reach a timeline through With, which skips
 * one that has ended. The kinds of tween all come down to Progress or Sequence, and both go
 * through Launch. A tween that joins a sequence is owned by it from then on, and AdvanceAll drops
 * it from the list.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// Never freed, so the list is still there for static objects that are destroyed at exit.
std::vector<std::shared_ptr<Timeline>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<Timeline>>;
  return running;
}

Tween LocalMoveAlong(SceneObject& object, int axis, float end, float seconds) {
  // Reads the position anew on each call, so that only one axis is overwritten.
  const auto set = [&object, axis](float value) {
    Vec2 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  };
  return Tween::To(
      object, [&object, axis] { return object.LocalPosition()[axis]; }, set, end, seconds);
}

// Offsets that begin and end with none.
std::vector<Vec2> Jolts(int count, Vec2 strength, float randomness) {
  // A zero offset stands at either end, around `count` jolts. With a count of 4 the jolts have 1,
  // 0.75, 0.5 and 0.25 of the strength.
  std::vector<Vec2> jolts(count + 2);
  float angle = Random::Looks().Range(0.0f, 360.0f);
  for (int i = 0; i < count; ++i) {
    jolts[i + 1] = Direction(angle) * strength * (1 - Ratio(i, count));
    // A half turn, give or take: with a randomness of 90 the angle grows by 90 to 270 degrees.
    angle += 180 + Random::Looks().Range(-randomness, randomness);
  }
  return jolts;
}

// The object itself, or the owner of a component.
const SceneObject* ObjectOf(const Object& target) {
  if (const auto* component = dynamic_cast<const Component*>(&target)) return &component->Owner();
  return dynamic_cast<const SceneObject*>(&target);
}

}  // namespace

Tween Tween::Launch(std::shared_ptr<Timeline> timeline) {
  Tween tween;
  tween.timeline_ = Running().emplace_back(std::move(timeline));
  return tween;
}

Tween Tween::Progress(const Object& target, float seconds, std::function<void(float)> apply,
                      Action begin) {
  auto timeline = std::make_shared<Timeline>(target);
  // A tween of no length is finished by its first tick that has time to add.
  timeline->duration = std::max(seconds, 0.0f);
  timeline->apply = std::move(apply);
  timeline->begin = std::move(begin);
  return Launch(std::move(timeline));
}

Tween Tween::Sequence(const Object& target) { return Launch(std::make_shared<Timeline>(target)); }

Tween Tween::Move(SceneObject& object, Vec2 end, float seconds) {
  return To(object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween Tween::LocalMoveX(SceneObject& object, float end, float seconds) {
  return LocalMoveAlong(object, 0, end, seconds);
}

Tween Tween::LocalMoveY(SceneObject& object, float end, float seconds) {
  return LocalMoveAlong(object, 1, end, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec2 end, float seconds) {
  return To(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween Tween::Rotate(SceneObject& object, float degrees, float seconds) {
  return To(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Tween::Shake(SceneObject& object, float seconds, Vec2 strength, float vibrato,
                   float randomness) {
  constexpr int kMostJolts = 1000;
  // For half a second at a vibrato of 10 this gives 5 jolts, so 7 offsets with 6 stretches between
  // them. Halfway, the place is 3 and the third jolt shows in full.
  const int count = std::clamp(RoundToInt(seconds * vibrato), 2, kMostJolts);
  // Shared by both functions: the begin action fills it once the delay is over, and `apply` reads
  // it on every frame.
  const auto home = std::make_shared<Vec2>();
  const auto apply = [&object, home, count, jolts = Jolts(count, strength, randomness)](float t) {
    const float place = Clamp01(t) * static_cast<float>(count + 1);
    // At the end the place is count + 1. Holding the index to `count` keeps `jolt + 1` inside the
    // list, and the blend then gives the last offset, which is none.
    const int jolt = std::min(ToInt(place), count);
    object.SetLocalPosition(*home + Lerp(jolts[jolt], jolts[jolt + 1], place - jolt));
  };
  return Progress(object, seconds, apply, [&object, home] { *home = object.LocalPosition(); })
      .SetEase(Ease::Linear);
}

// Only marks the timelines and leaves the list as it is, so a callback may call this while
// AdvanceAll walks the list.
void Tween::KillAll(const Object& target) {
  for (const auto& timeline : Running()) {
    timeline->KillWhere(
        [&](const Object& each) { return &each == &target || ObjectOf(each) == &target; });
  }
}

void Tween::KillAllInScene(const SceneObject& member) {
  for (const auto& timeline : Running()) {
    timeline->KillWhere([&](const Object& each) {
      const SceneObject* object = ObjectOf(each);
      return object && object->SharesScene(member);
    });
  }
}

void Tween::AdvanceAll() {
  auto& running = Running();
  // Callbacks may launch tweens, which can move the list's storage; hence the index. The count is
  // taken beforehand, so new tweens wait for the next frame.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Timeline& timeline = *running[i];
    // Its sequence moves it, and a tick of its own would play it by a second clock.
    if (timeline.IsPart()) continue;
    bool failed = true;
    Guarded([&] {
      timeline.Tick();
      failed = false;
    });
    // Without this, a tween whose setter or begin action throws would fail again on every frame.
    if (failed) timeline.Kill();
  }
  // The sequence holds its own pointer to a part, so the part lives on without this entry.
  std::erase_if(running, [](const auto& each) { return each->IsPart() || !each->IsActive(); });
}

template <class Change>
Tween Tween::With(Change change) const {
  // The handle's pointer is empty once AdvanceAll has swept the timeline away, so a late call does
  // nothing.
  if (IsActive()) change(*timeline_.lock());
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](Timeline& timeline) { timeline.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](Timeline& timeline) {
    // Any negative count means forever, and 0 becomes 1.
    timeline.loops = count < 0 ? kForever : std::max(count, 1);
    timeline.loopType = type;
  });
}

Tween Tween::SetUnscaled(bool unscaled) const {
  return With([&](Timeline& timeline) { timeline.unscaled = unscaled; });
}

Tween Tween::SetTimeScale(float scale) const {
  return With([&](Timeline& timeline) { timeline.timeScale = scale; });
}

Tween Tween::OnUpdate(Action callback) const {
  return With([&](Timeline& timeline) { timeline.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return With([&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

Tween Tween::Append(Tween part) const {
  // After appending 1 second and then 2 seconds, joinAt is 1, so a tween that joins now starts at
  // 1 and not at 3.
  return With([&](Timeline& sequence) { sequence.joinAt = sequence.duration; }).Join(part);
}

Tween Tween::Join(Tween part) const {
  return With([&](Timeline& sequence) { Insert(sequence.joinAt, part); });
}

Tween Tween::Insert(float atSeconds, Tween part) const {
  // Leaves joinAt alone, so a later Join still goes by the last append. A part that has ended or
  // was never launched is ignored.
  return With([&](Timeline& sequence) {
    if (part.IsActive()) sequence.Insert(std::max(atSeconds, 0.0f), part.timeline_.lock());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](Timeline& sequence) {
    // A Join after this starts together with the pause. The pause has no part of its own and only
    // lengthens the sequence, so at the end it holds back completion.
    sequence.joinAt = sequence.duration;
    sequence.duration += std::max(seconds, 0.0f);
  });
}

Tween Tween::AppendCallback(Action callback) const {
  return With([&](Timeline& sequence) {
    // An empty sequence takes no time and completes as soon as the clock reaches it. It runs again
    // in each forward loop, but not on the way back of a yoyo.
    Append(Sequence(sequence.Target()).OnComplete(std::move(callback)));
  });
}

bool Tween::IsActive() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->IsActive();
}

void Tween::Kill() const {
  With([](Timeline& timeline) { timeline.Kill(); });
}

}  // namespace moonleaf
