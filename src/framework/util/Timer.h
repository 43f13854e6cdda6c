// Repeats a callback at an interval of physics steps, so it stands still while the game is paused.
//
// A counted timer makes `repeatCount` interval calls and completes one interval after the last:
// Play(time, onComplete) therefore completes after twice that time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace moonleaf::Brimo {

class Timer : public Component {
 public:
  using TimerCallback = std::function<void(Timer&)>;

  void Play(float time, TimerCallback onComplete);
  void Play(float interval, int repeatCount, TimerCallback onComplete);
  // With isJumpFirstInterval the first interval elapses on the first step after the delay.
  void Play(float interval, int repeatCount, TimerCallback onInterval, TimerCallback onComplete,
            float delay = 0, bool isJumpFirstInterval = false);
  // Goes on from where it stands.
  void Play();
  void Stop();
  void RePlay();
  void ResetTimer();
  // Prolongs the run without moving the next elapse.
  void ResetCount() { currentCount = 0; }

  std::string key;
  float delay = 0;  // holds back elapses, not the running time
  float interval = 1;
  int repeatCount = 1;  // 0 or less is endless
  bool autoStart = false;
  bool autoDestory = true;
  float currentTime = 0;
  int currentCount = 0;
  Event<> onIntervalEvent;
  Event<> onCompleteEvent;
  float lastTime = 0;
  TimerCallback onIntervalCall;
  TimerCallback onCompleteCall;

 private:
  void OnStart() override { SetEnabled(autoStart); }
  void OnStep() override;
  void Complete();
};

}  // namespace moonleaf::Brimo
