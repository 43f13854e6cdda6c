// A handle to a change that is spread over time, or to a sequence of such changes:
//
//   Tween::Scale(card, {1, 1}, 0.3f).SetEase(Ease::EaseOutBack).SetUnscaled().OnComplete(done);
//   seq = Tween::Sequence(*this).Append(Tween::Move(body, end, 1)).AppendInterval(1)
//             .AppendCallback(done);
//
// A tween runs from the next tween phase on, on scaled time and with an out-quad ease unless told
// otherwise, and starts from the value that it finds when its delay is over. It goes on while its
// target is inactive and dies, without completing, when that is destroyed; so its callbacks may
// capture the target. Dropping the handle leaves it running. Once it has ended, and on an empty
// handle, every call does nothing. UiTween.h has the tweens of interface parts.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace moonleaf {

class SceneObject;
class Timeline;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Calls `apply` with the eased progress, from 0 to 1. `begin` runs once, before the first call.
  static Tween Progress(const Object& target, float seconds, std::function<void(float)> apply,
                        Action begin = {});
  // Takes any number, vector or colour from what `get` gives to `end`.
  template <class T, std::invocable Get, class Set>
  static Tween To(const Object& target, Get get, Set set, T end, float seconds) {
    const auto start = std::make_shared<T>();
    return Progress(
        target, seconds, [=](float t) { set(t == 1 ? end : Lerp(*start, end, t)); },
        [=] { *start = get(); });
  }
  // The same through a getter and a setter of the target.
  template <class Target, class Class, class T>
  static Tween To(Target& target, T (Class::*get)() const, void (Class::*set)(T), T end,
                  float seconds) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
  }

  static Tween Move(SceneObject& object, Vec2 end, float seconds);
  // These two leave the other axis to whoever else moves the object.
  static Tween LocalMoveX(SceneObject& object, float end, float seconds);
  static Tween LocalMoveY(SceneObject& object, float end, float seconds);
  static Tween Scale(SceneObject& object, Vec2 end, float seconds);
  // To a local angle, not by the shortest way: 720 spins twice.
  static Tween Rotate(SceneObject& object, float degrees, float seconds);
  // Jolts the local position `vibrato` times a second, ever more weakly, and puts it back. Each
  // jolt goes the opposite way to the last, give or take `randomness` degrees.
  static Tween Shake(SceneObject& object, float seconds, Vec2 strength, float vibrato = 10,
                     float randomness = 90);

  // An empty sequence, to be filled in the same frame.
  static Tween Sequence(const Object& target);

  // The tweens of an object include those of its components.
  static void KillAll(const Object& target);
  // Those of every object in the scene of `member`, which leaves the other scenes' running.
  static void KillAllInScene(const SceneObject& member);
  // For the frame loop.
  static void AdvanceAll();

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // How often it plays in all; each way of a yoyo counts.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled(bool unscaled = true) const;
  Tween SetTimeScale(float scale) const;
  // After the values of each frame are set, and before completion.
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  // For sequences. A tween that is added must have all its settings and an end; from then on it
  // goes by the sequence's clock. If its own target dies, the sequence goes on without it.
  Tween Append(Tween part) const;
  Tween Join(Tween part) const;  // starts with the part that was appended last
  Tween Insert(float atSeconds, Tween part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action callback) const;

  bool IsActive() const;
  // Stops where it is, without completing. Safe inside its own callbacks.
  void Kill() const;

 private:
  static Tween Launch(std::shared_ptr<Timeline> timeline);
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Timeline> timeline_;
};

}  // namespace moonleaf
