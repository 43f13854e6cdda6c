/*
 * Describes Timer, SpineUtil and SpriteAnimator by name for scripts. A function pointer carries no
 * default arguments, so small wrappers take optionals and fill in the values a script leaves out.
 * Where one name is described more than once, the entries differ in their parameters.
 */
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/SpriteAnimator.h"
#include "framework/util/Timer.h"

namespace moonleaf {
namespace {

using Brimo::Timer;
using Callback = Timer::TimerCallback;

// A counted run, with or without a call at each interval: scripts tell them apart by their length.
void PlayCounted(Timer& timer, float interval, int repeatCount, Callback first,
                 std::optional<Callback> onComplete, std::optional<float> delay,
                 std::optional<bool> isJumpFirstInterval) {
  // With a single callback the delay and the jump flag are not used, even if given. Play(0.5, 3,
  // f) takes this branch; Play(0.5, 3, f, g) goes on to the next call with delay 0 and no jump.
  if (!onComplete) return timer.Play(interval, repeatCount, std::move(first));
  timer.Play(interval, repeatCount, std::move(first), std::move(*onComplete), delay.value_or(0),
             isJumpFirstInterval.value_or(false));
}

// Three entries share the name Play and differ by arguments: none, a time and a callback, or an
// interval, a count and one or two callbacks. Play(2, f) thus fits the second and Play(2, 1, f)
// the third.
const auto kTimer = Describe<Timer, Component>("Timer")
                        .Field("key", &Timer::key)
                        .Field("delay", &Timer::delay)
                        .Field("interval", &Timer::interval)
                        .Field("repeatCount", &Timer::repeatCount)
                        .Field("autoStart", &Timer::autoStart)
                        .Field("autoDestory", &Timer::autoDestory)
                        .Field("currentTime", &Timer::currentTime)
                        .Field("currentCount", &Timer::currentCount)
                        .Field("lastTime", &Timer::lastTime)
                        .Field("onIntervalEvent", &Timer::onIntervalEvent)
                        .Field("onCompleteEvent", &Timer::onCompleteEvent)
                        .Method("Play", [](Timer& timer) { timer.Play(); })
                        .Method("Play", [](Timer& timer, float time,
                                           Callback onComplete) { timer.Play(time, onComplete); })
                        .Method("Play", PlayCounted)
                        .Method("Stop", &Timer::Stop)
                        .Method("RePlay", &Timer::RePlay)
                        .Method("ResetTimer", &Timer::ResetTimer)
                        .Method("ResetCount", &Timer::ResetCount);

// The track, looping and speed may be left out, in that order.
template <class Skeleton>
void PlayAni(Ref<Skeleton> skeleton, std::string_view animName, Action func,
             std::optional<int> trackIndex, std::optional<bool> loop,
             std::optional<float> timeScale) {
  // Chosen at compile time, since the call for a SkeletonGraphic passes no speed: a timeScale
  // given for one is accepted and has no effect. For a renderer, leaving out all three means track
  // 0, no loop and speed 1.
  if constexpr (std::same_as<Skeleton, SkeletonRenderer>) {
    SpineUtil::PlayAni(skeleton, animName, std::move(func), trackIndex.value_or(0),
                       loop.value_or(false), timeScale.value_or(1));
  } else {
    SpineUtil::PlayAni(skeleton, animName, std::move(func), trackIndex.value_or(0),
                       loop.value_or(false));
  }
}

// Each cast picks one overload of ResetAni, because the bare name does not say which function is
// meant. PlayAni is instantiated once for each skeleton type instead.
const auto kSpineUtil =
    Describe<SpineUtil>("SpineUtil")
        .Static("PlayAni", PlayAni<SkeletonRenderer>)
        .Static("PlayAni", PlayAni<SkeletonGraphic>)
        .Static("ShowOnce", &SpineUtil::ShowOnce)
        .Static("StopAni", &SpineUtil::StopAni)
        .Static("StopAllAni", &SpineUtil::StopAllAni)
        .Static("ResetAni", static_cast<void (*)(Ref<SkeletonRenderer>)>(&SpineUtil::ResetAni))
        .Static("ResetAni", static_cast<void (*)(Ref<SkeletonGraphic>)>(&SpineUtil::ResetAni))
        .Static("IsHasAnimation", &SpineUtil::IsHasAnimation);

const auto kSpriteAnimator = Describe<SpriteAnimator, Component>("SpriteAnimator")
                                 .Field("m_clips", &SpriteAnimator::m_clips)
                                 .Field("frameTime", &SpriteAnimator::frameTime)
                                 .Field("frame", &SpriteAnimator::frame);

}  // namespace
}  // namespace moonleaf
