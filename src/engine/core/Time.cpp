/*
 * Keeps the clocks of the game in one shared state without a lock. BeginFrame moves them on and
 * saves up scaled time, which TakeStep then spends in portions of kStep. The loop must call
 * TakeStep until it returns false, because only then does Delta give the frame's length again.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Math.h"

namespace moonleaf {
namespace {

// After a stall the game slows down rather than leaps.
constexpr double kLongestFrame = 0.1;
constexpr float kFastest = 100;

struct Clock {
  double now = 0;
  double unscaledNow = 0;
  double realNow = 0;
  double unstepped = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  bool inStep = false;
  std::int64_t frameCount = 0;
  // The calendar time at which RealNow was 0; empty until it is set.
  std::optional<double> unixStart;
};

constinit Clock state;

}  // namespace

double Time::Now() { return state.now; }
double Time::UnscaledNow() { return state.unscaledNow; }
double Time::RealNow() { return state.realNow; }
float Time::Delta() { return state.inStep ? kStep : state.delta; }
float Time::UnscaledDelta() { return state.unscaledDelta; }
std::int64_t Time::FrameCount() { return state.frameCount; }
float Time::Scale() { return state.scale; }
// Negative numbers and NaN also become 0.
void Time::SetScale(float scale) { state.scale = scale > 0 ? std::min(scale, kFastest) : 0; }
float Time::StepProgress() { return std::min(static_cast<float>(state.unstepped / kStep), 1.0f); }

double Time::UnixNow() {
  if (state.unixStart) return *state.unixStart + state.realNow;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Set to 1000 when RealNow is 5, this stores 995, so at 8 the calendar reads 1003.
void Time::SetUnixNow(double seconds) { state.unixStart = seconds - state.realNow; }

void Time::BeginFrame(double realSeconds) {
  // At scale 2, a frame of 0.25 s adds 0.25 to real time, 0.1 to unscaled time and 0.2 to game
  // time.
  const double unscaled = std::min(realSeconds, kLongestFrame);
  const double scaled = unscaled * state.scale;
  state.realNow += realSeconds;
  state.unscaledNow += unscaled;
  state.now += scaled;
  state.unstepped += scaled;
  state.unscaledDelta = static_cast<float>(unscaled);
  state.delta = static_cast<float>(scaled);
  ++state.frameCount;
}

bool Time::TakeStep() {
  // Testing the scale each time lets a step that pauses the game hold back the steps still due.
  state.inStep = state.scale > 0 && state.unstepped >= kStep;
  if (state.inStep) state.unstepped -= kStep;
  return state.inStep;
}

int Time::StepsIn(float seconds) {
  const float steps = seconds / kStep;
  // Rounding can put a quotient a hair above 5, which must not become 6. A true 2.5 does become 3.
  return Approximately(steps, std::round(steps)) ? RoundToInt(steps) : CeilToInt(steps);
}

}  // namespace moonleaf
