// The hero. Each room's map brings its own; attributes and health carry over through the run.
#pragma once

#include <string_view>

#include "battle/creature/Bio.h"

namespace moonleaf {

class LoopBuff;

class Player : public Bio {
 public:
  // What the worn weapon appends to the names of animations.
  static constexpr std::string_view shuriken = "";
  static constexpr std::string_view arrow = "gong";
  static constexpr std::string_view bow = "nu";

  void PlayLevelUpAni(Action playOver);
  void PlayReviveAni();
  // The entrance into a run's first room.
  void PlayJumpDownSpineAni(float delay, Action delayOver, Action playOver);
  void PlayUltAni(Action playerOver);
  void PlayOnGroundSfx(bool isJumpDown);

  Ref<LoopBuff> loopBuff;
};

}  // namespace moonleaf
