// The clock. It only moves when a frame hands it a duration, so tests and replays own time.
#pragma once

#include <cstdint>

namespace moonleaf {

class Time {
 public:
  static constexpr float kStep = 0.02f;  // seconds of scaled time per physics step

  // The physics steps that it takes for so many seconds to pass.
  static int StepsIn(float seconds);

  // Seconds since start-up. Game time is scaled; real time also counts what long frames lose.
  static double Now();
  static double UnscaledNow();
  static double RealNow();

  // The length of this frame in game time. Inside a physics step, the length of the step.
  static float Delta();
  static float UnscaledDelta();
  static std::int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  // How far the frame lies between the last physics step and the next, from 0 to 1.
  static float StepProgress();

  // The calendar, in seconds since 1970 UTC. Once set, it follows real time instead of the system.
  static double UnixNow();
  static void SetUnixNow(double seconds);

  // For the frame loop: begin a frame, then take steps for as long as one is due.
  static void BeginFrame(double realSeconds);
  static bool TakeStep();
};

}  // namespace moonleaf
