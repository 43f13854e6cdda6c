// Plays skeleton animations with a callback at their end. Without a skeleton nothing happens.
#pragma once

#include <string_view>

#include "engine/core/Signal.h"

namespace moonleaf {

class SkeletonGraphic;
class SkeletonRenderer;

class SpineUtil {
 public:
  // `func` runs once, the first time that an animation of this name completes on the track: after
  // the first loop, or in a later playing if this one is replaced before its end.
  static void PlayAni(Ref<SkeletonRenderer> skeleton, std::string_view animName, Action func = {},
                      int trackIndex = 0, bool loop = false, float timeScale = 1);
  static void PlayAni(Ref<SkeletonGraphic> skeleton, std::string_view animName, Action func = {},
                      int trackIndex = 0, bool loop = false);

  // Shows the skeleton's object for one playing, from the set-up pose.
  static void ShowOnce(Ref<SkeletonGraphic> skeleton, std::string_view animName, Action func = {});

  static void StopAni(Ref<SkeletonRenderer> skeleton, int trackIndex, float mixDuration);
  static void StopAllAni(Ref<SkeletonRenderer> skeleton, float mixDuration);

  // Back to the set-up pose, with all tracks clear.
  static void ResetAni(Ref<SkeletonRenderer> skeleton);
  static void ResetAni(Ref<SkeletonGraphic> skeleton);

  static bool IsHasAnimation(Ref<SkeletonRenderer> skeleton, std::string_view name);
};

}  // namespace moonleaf
