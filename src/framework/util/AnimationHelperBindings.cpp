#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "framework/util/SpriteAnimator.h"
#include "framework/util/Timer.h"

namespace moonleaf {
namespace {

using Brimo::Timer;

const auto kTimer = Describe<Timer, Component>("Timer")
                        .Field("key", &Timer::key)
                        .Field("delay", &Timer::delay)
                        .Field("interval", &Timer::interval)
                        .Field("repeatCount", &Timer::repeatCount)
                        .Field("autoStart", &Timer::autoStart)
                        .Field("autoDestory", &Timer::autoDestory)
                        .Field("currentTime", &Timer::currentTime)
                        .Field("currentCount", &Timer::currentCount)
                        .Field("onIntervalEvent", &Timer::onIntervalEvent)
                        .Field("onCompleteEvent", &Timer::onCompleteEvent);

const auto kSpriteAnimator = Describe<SpriteAnimator, Component>("SpriteAnimator")
                                 .Field("m_clips", &SpriteAnimator::m_clips)
                                 .Field("frameTime", &SpriteAnimator::frameTime)
                                 .Field("frame", &SpriteAnimator::frame);

}  // namespace
}  // namespace moonleaf
