/*
 * Plays timelines by their clock. Tick adds the frame's time, and PlayTo turns the total into a
 * loop and a place within it. PlayLoop goes forward through the parts, while ShowEarlier and
 * ReturnTo take them back for restarts and yoyo loops. A sequence drives its parts through the
 * same PlayTo, so the parts' own clocks stay unused.
 */
#include "engine/animation/Timeline.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"

namespace moonleaf {
namespace {

// Sums of frame times miss a round moment by a hair, which must not cost a whole frame.
constexpr double kSlack = 1e-4;

}  // namespace

void Timeline::Tick() {
  const float seconds = (unscaled ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
  if (seconds <= 0) return;
  clock_ += seconds;
  PlayTo(clock_);
}

void Timeline::Insert(float at, std::shared_ptr<Timeline> part) {
  if (apply || isPart_ || begun_) throw std::logic_error("Only a new sequence takes parts");
  // kForever is -1, so an endless part would get a Length no greater than its delay and spoil the
  // sequence's duration.
  if (part.get() == this || part->isPart_ || part->begun_ || part->loops == Tween::kForever) {
    throw std::logic_error("A part of a sequence must be a new tween that has an end");
  }
  part->isPart_ = true;
  duration = std::max(duration, at + part->Length());
  // Parts with the same start stay in the order in which they were added.
  parts_.insert(std::ranges::upper_bound(parts_, at, {}, &Part::at), {at, std::move(part)});
}

void Timeline::KillWhere(const std::function<bool(const Object& target)>& isDoomed) {
  if (const Object* target = target_.Get(); target && isDoomed(*target)) Kill();
  for (const Part& part : parts_) part.timeline->KillWhere(isDoomed);
}

int Timeline::LoopAt(double elapsed) const {
  const int last = loops == Tween::kForever ? kMaxInt : loops - 1;
  // With three loops of 2 seconds, 6 seconds give 3, which is held to 2, the last loop; PlaceAt
  // then shows that loop at its end.
  return duration > kSlack ? std::clamp(ToInt(elapsed / duration), 0, last) : 0;
}

float Timeline::PlaceAt(double elapsed, int loop) const {
  const auto within = static_cast<float>(elapsed - static_cast<double>(duration) * loop);
  const float place = within + kSlack >= duration ? duration : std::max(within, 0.0f);
  return IsBackward(loop) ? duration - place : place;
}

// Any callback may kill this timeline or destroy its target, so each step asks again.
void Timeline::PlayTo(double time) {
  const double elapsed = time - delay;
  if (complete_ || IsDead() || elapsed + kSlack < 0) return;
  entered_ = true;
  if (!std::exchange(begun_, true) && begin) begin();
  // A long frame may pass several loops. Each is played to its end so that the callbacks of its
  // parts run, and a restart rewinds the parts, which would otherwise still count as complete.
  for (const int loop = LoopAt(elapsed); loop_ < loop && !IsDead(); ++loop_) {
    PlayLoop(IsBackward(loop_) ? 0 : duration);
    if (loopType == LoopType::Restart) ShowEarlier(-1);
  }
  PlayLoop(PlaceAt(elapsed, loop_));
  if (!IsDead()) Guarded([&] { Invoke(onUpdate); });
  if (IsDead() || loops == Tween::kForever || time + kSlack < Length()) return;
  complete_ = true;
  Guarded([&] { Invoke(onComplete); });
}

void Timeline::PlayLoop(float place) {
  if (IsDead()) return;
  if (IsBackward(loop_)) return ShowEarlier(place);
  // The end skips the ease to land on exactly 1. It also catches a duration of 0, which would
  // divide 0 by 0.
  if (apply) apply(place >= duration ? 1 : Eased(ease, place / duration));
  for (const Part& part : parts_) {
    if (!IsDead()) part.timeline->PlayTo(place - part.at);
  }
}

// Going back sets values and runs no callbacks.
void Timeline::ReturnTo(double time) {
  // A part that has not started has no start value to show, and one that ended before this time
  // keeps its end value.
  if (!entered_ || IsDead() || time > Length()) return;
  const double elapsed = time - delay;
  entered_ = elapsed > 0;
  complete_ = false;
  loop_ = LoopAt(elapsed);
  ShowEarlier(PlaceAt(elapsed, loop_));
}

void Timeline::ShowEarlier(float place) {
  if (apply && !IsDead()) apply(Eased(ease, Ratio(place, duration)));
  // Last to first, so that where parts change the same value the earliest has the final say.
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
    if (!IsDead()) part->timeline->ReturnTo(place - part->at);
  }
}

}  // namespace moonleaf
