// What a Tween is a handle to: one change or a sequence of timelines, with its settings and clock.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"

namespace moonleaf {

class Timeline {
 public:
  explicit Timeline(const Object& target) : target_(target) {}

  // Runs the clock of a timeline that is no part of a sequence.
  void Tick();
  void Insert(float at, std::shared_ptr<Timeline> part);
  void Kill() { killed_ = true; }

  const Object& Target() const { return *target_; }
  bool IsPart() const { return isPart_; }
  bool IsActive() const { return !IsDead() && (isPart_ || !complete_); }
  // Kills, here and in the parts, what has a living target that `isDoomed`.
  void KillWhere(const std::function<bool(const Object& target)>& isDoomed);

  float duration = 0;  // of one loop
  float delay = 0;
  float joinAt = 0;  // where the part that was appended last starts
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::EaseOutQuad;
  float timeScale = 1;
  bool unscaled = false;
  Action begin;
  std::function<void(float)> apply;
  Action onUpdate;
  Action onComplete;

 private:
  struct Part {
    float at;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsDead() const { return killed_ || !target_; }
  float Length() const { return delay + duration * static_cast<float>(loops); }
  bool IsBackward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  int LoopAt(double elapsed) const;
  float PlaceAt(double elapsed, int loop) const;

  void PlayTo(double time);
  void PlayLoop(float place);
  void ReturnTo(double time);
  void ShowEarlier(float place);

  Ref<const Object> target_;
  std::vector<Part> parts_;  // by their start
  double clock_ = 0;
  int loop_ = 0;
  bool begun_ = false;    // it knows its start value
  bool entered_ = false;  // the clock is past its start
  bool complete_ = false;
  bool killed_ = false;
  bool isPart_ = false;
};

}  // namespace moonleaf
