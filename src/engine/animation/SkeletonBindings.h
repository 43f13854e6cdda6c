// What the descriptions of both skeleton components have in common.
#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/core/Describe.h"

namespace moonleaf {

// Each member is named through T, so any player type that offers them all can be described, and
// the caller can go on to add its own fields to the result.
template <class T, class Base>
Describe<T, Base> DescribeSkeleton(std::string_view name) {
  return Describe<T, Base>(name)
      .Field("skeleton", &T::Data, &T::SetData)
      .Field("animation", &T::startingAnimation)
      .Field("loop", &T::startingLoop)
      .Field("timeScale", &T::timeScale)
      .Field("unscaledTime", &T::unscaledTime)
      .Method("HasAnimation", &T::HasAnimation)
      .Method("Play",
              [](T& player, std::string_view animation, bool loop, Action done) {
                // The animation is set first and waited for after, on the same track and by the
                // same name, so done concerns this start.
                player.SetAnimation(0, animation, loop);
                player.WhenComplete(0, animation, std::move(done));
              })
      .Method("Queue", [](T& player, std::string_view animation,
                          bool loop) { player.AddAnimation(0, animation, loop); })
      .Method("ClearTracks", &T::ClearTracks);
}

}  // namespace moonleaf
