/*
 * Both kinds of skeleton come down to the same two local helpers, which take a bare player pointer
 * and do the null checks for playing and resetting. ShowOnce builds on these calls: it switches
 * the object on, resets the pose, and lets the end of the playing switch the object off again.
 */
#include "framework/util/SpineUtil.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

void Play(SkeletonPlayer* player, std::string_view animName, Action func, int trackIndex, bool loop,
          float timeScale) {
  // A player without data is passed over like a missing one, and `func` is then dropped uncalled.
  if (!player || !player->Data()) return;
  player->SetAnimation(trackIndex, animName, loop).timeScale = timeScale;
  player->WhenComplete(trackIndex, animName, std::move(func));
}

void Reset(SkeletonPlayer* player) {
  if (!player) return;
  player->SetToSetupPose();
  player->ClearTracks();
}

}  // namespace

void SpineUtil::PlayAni(Ref<SkeletonRenderer> skeleton, std::string_view animName, Action func,
                        int trackIndex, bool loop, float timeScale) {
  Play(skeleton.Get(), animName, std::move(func), trackIndex, loop, timeScale);
}

void SpineUtil::PlayAni(Ref<SkeletonGraphic> skeleton, std::string_view animName, Action func,
                        int trackIndex, bool loop) {
  Play(skeleton.Get(), animName, std::move(func), trackIndex, loop, 1);
}

void SpineUtil::ShowOnce(Ref<SkeletonGraphic> skeleton, std::string_view animName, Action func) {
  SetActive(skeleton, true);
  ResetAni(skeleton);
  // The object is hidden before `func` runs, so `func` may show it again, for instance with
  // another ShowOnce, and it stays shown.
  PlayAni(skeleton, animName, [=] {
    SetActive(skeleton, false);
    Invoke(func);
  });
}

// The track mixes into an empty animation over `mixDuration`, where ResetAni clears at once.
void SpineUtil::StopAni(Ref<SkeletonRenderer> skeleton, int trackIndex, float mixDuration) {
  if (skeleton) skeleton->SetEmptyAnimation(trackIndex, mixDuration);
}

void SpineUtil::StopAllAni(Ref<SkeletonRenderer> skeleton, float mixDuration) {
  if (skeleton) skeleton->SetEmptyAnimations(mixDuration);
}

void SpineUtil::ResetAni(Ref<SkeletonRenderer> skeleton) { Reset(skeleton.Get()); }

void SpineUtil::ResetAni(Ref<SkeletonGraphic> skeleton) { Reset(skeleton.Get()); }

bool SpineUtil::IsHasAnimation(Ref<SkeletonRenderer> skeleton, std::string_view name) {
  return skeleton && skeleton->HasAnimation(name);
}

}  // namespace moonleaf
