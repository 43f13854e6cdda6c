/*
 * Describes the animation classes under text names and registers the loader for packed skeletons.
 * The constants do this as they are initialised, so no function has to be called. The strings are
 * the outward names: a C++ member can be renamed freely, but a changed string breaks whatever
 * refers to it. Both skeleton components share DescribeSkeleton, while particle systems list their
 * settings directly.
 */
#include "engine/animation/ParticleGraphic.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"

namespace moonleaf {
namespace {

// Comes before kSkeleton, whose initialiser asks for this class; within one file, such constants
// are initialised in the order they are written.
const auto kSkeletonData = Describe<SkeletonData, Asset>("SkeletonData");

// The packed text must already be flat: SkeletonData's constructor throws a ValueError if it names
// a file in a top-level "extends".
const AssetKind kSkeleton("skeleton", ClassOf<SkeletonData>(), "Skeleton/", [](PackedAsset packed) {
  // Refers to packed, so it is usable only until this loader returns.
  const auto findSprite = [&](const std::string& name) { return packed.Find<Sprite>(name); };
  return std::make_shared<SkeletonData>(packed.name, ParseJson(packed.bytes), findSprite);
});

// T must offer each member named here, which is checked only when the template is used. "skeleton"
// goes through a getter and a setter, the other fields straight to the member.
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
                // Play and Queue both use track 0, so Queue adds to the track that Play sets. The
                // wait for done names the same track and animation.
                player.SetAnimation(0, animation, loop);
                player.WhenComplete(0, animation, std::move(done));
              })
      .Method("Queue", [](T& player, std::string_view animation,
                          bool loop) { player.AddAnimation(0, animation, loop); })
      .Method("ClearTracks", &T::ClearTracks);
}

const auto kSkeletonGraphic = DescribeSkeleton<SkeletonGraphic, Graphic>("SkeletonGraphic");

const auto kSkeletonRenderer = DescribeSkeleton<SkeletonRenderer, Renderer>("SkeletonRenderer")
                                   .Field("color", &SkeletonRenderer::color)
                                   .Field("_FillPhase", &SkeletonRenderer::fillPhase)
                                   .Field("_FillColor", &SkeletonRenderer::fillColor);

const auto kParticleGraphic = Describe<ParticleGraphic, Component>("ParticleGraphic");

// Settings may change while the system plays. Those of a new particle, such as speed, touch only
// later births; drag, gravity, sprite and the curves over life are read at each draw and so alter
// particles in flight. The length is worked out at the start, so a new duration moves the end only
// from the next start.
const auto kParticleSystem = Describe<ParticleSystem, Renderer>("ParticleSystem")
                                 .Field("playOnCreate", &ParticleSystem::playOnCreate)
                                 .Field("looping", &ParticleSystem::looping)
                                 .Field("unscaledTime", &ParticleSystem::unscaledTime)
                                 .Field("delay", &ParticleSystem::delay)
                                 .Field("duration", &ParticleSystem::duration)
                                 .Field("burst", &ParticleSystem::burst)
                                 .Field("rate", &ParticleSystem::rate)
                                 .Field("lifetime", &ParticleSystem::lifetime)
                                 .Field("speed", &ParticleSystem::speed)
                                 .Field("size", &ParticleSystem::size)
                                 .Field("rotation", &ParticleSystem::rotation)
                                 .Field("spin", &ParticleSystem::spin)
                                 .Field("direction", &ParticleSystem::direction)
                                 .Field("spread", &ParticleSystem::spread)
                                 .Field("radius", &ParticleSystem::radius)
                                 .Field("area", &ParticleSystem::area)
                                 .Field("colors", &ParticleSystem::colors)
                                 .Field("gravity", &ParticleSystem::gravity)
                                 .Field("drag", &ParticleSystem::drag)
                                 .Field("worldSpace", &ParticleSystem::worldSpace)
                                 .Field("sprite", &ParticleSystem::sprite)
                                 .Field("stretch", &ParticleSystem::stretch)
                                 .Field("alignToVelocity", &ParticleSystem::alignToVelocity)
                                 .Field("additive", &ParticleSystem::additive)
                                 .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
                                 .Field("colorOverLife", &ParticleSystem::colorOverLife)
                                 .Property("isPlaying", &ParticleSystem::IsPlaying)
                                 .Method("Play", &ParticleSystem::Play);

}  // namespace
}  // namespace moonleaf
