/*
 * Adds up physics steps while enabled and counts an elapse whenever a full interval has passed
 * since the last one. The Play overloads with arguments end in the longest, which stores the
 * settings and restarts.
 */
#include "framework/util/Timer.h"

#include "engine/core/Time.h"

namespace moonleaf::Brimo {

void Timer::Play(float time, TimerCallback onComplete) { Play(time, 1, std::move(onComplete)); }

void Timer::Play(float interval, int repeatCount, TimerCallback onComplete) {
  Play(interval, repeatCount, nullptr, std::move(onComplete));
}

void Timer::Play(float interval, int repeatCount, TimerCallback onInterval,
                 TimerCallback onComplete, float delay, bool isJumpFirstInterval) {
  this->interval = interval;
  this->repeatCount = repeatCount;
  this->delay = delay;
  onIntervalCall = std::move(onInterval);
  onCompleteCall = std::move(onComplete);
  RePlay();
  // Has to follow RePlay, which sets the time to zero.
  if (isJumpFirstInterval) currentTime = interval;
}

void Timer::Play() {
  autoStart = true;
  SetEnabled(true);
}

void Timer::Stop() {
  autoStart = false;
  SetEnabled(false);
}

void Timer::RePlay() {
  ResetTimer();
  Play();
}

void Timer::ResetTimer() {
  currentTime = 0;
  currentCount = 0;
  lastTime = 0;
}

void Timer::OnStep() {
  // Summed steps fall short of a round time by a hair, which must not cost a whole step.
  constexpr float kSlack = Time::kStep / 20;
  currentTime += Time::kStep;
  if (currentTime + kSlack < delay || currentTime - lastTime + kSlack < interval) return;
  lastTime = currentTime;
  ++currentCount;
  // With a `repeatCount` of 2, the third elapse comes here and makes no interval call.
  if (repeatCount > 0 && currentCount > repeatCount) return Complete();
  // Starts the count over before the next increment would overflow.
  if (currentCount == kMaxInt) ResetTimer();
  Invoke(onIntervalCall, *this);
  onIntervalEvent();
}

void Timer::Complete() {
  // Stopping first lets a callback play the timer again; it is then enabled, and the component is
  // kept.
  Stop();
  Invoke(onCompleteCall, *this);
  onCompleteEvent();
  if (autoDestory && !Enabled()) Remove();
}

}  // namespace moonleaf::Brimo
