/*
 * Checks particle systems by running time forward and counting or locating the quads in the built
 * frame. Burst makes a system whose particles live exactly two seconds, and the tests then adjust
 * it. Positions are compared in pixels from the middle of the screen, at 100 pixels to a unit.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Frames.h"
#include "support/Pictures.h"

namespace moonleaf {
namespace {

using test::RunSeconds;

ParticleSystem& Burst(int count, SceneObject* parent = nullptr) {
  auto& system = SceneObject::Create("effect", parent).Add<ParticleSystem>();
  system.sprite = test::SpriteOf(Picture(2, 2));
  system.burst = count;
  system.lifetime = {2, 2};
  // Playing starts before the caller has changed anything, which is why the first test plays its
  // root again once the child is set up.
  system.Play();
  return system;
}

// A particle is a quad of two triangles, hence six vertices.
std::size_t ParticlesDrawn() { return Rendering::BuildFrame().Vertices().size() / 6; }

// Pixels from the middle of the screen, y up.
Vec2 FirstParticle() {
  const auto corners = Rendering::BuildFrame().Vertices();
  // Vertices 0 and 2 are opposite corners, so their sum is twice the centre; taking off the whole
  // screen size before halving moves the origin to the middle.
  return ((corners[0].position + corners[2].position - Screen::Size()) / 2.0f) * Vec2(1, -1);
}

TEST(ParticleSystemTest, EndsOnceWithTheLastSystemBelowWhateverTheDice) {
  for (const float draw : {0.0f, 1.0f}) {
    Random::Looks().Rig([draw] { return draw; });
    ParticleSystem& root = Burst(0);
    ParticleSystem& child = Burst(0, &root.Owner());
    child.delay = 0.2f;
    child.rate = 10;
    child.duration = 0.3f;
    child.lifetime = {0.1f, 0.5f};
    int ends = 0;
    root.onStopped.Connect([&] { ++ends; });
    root.Play();
    // The end is due at 1.0 s: delay 0.2, duration 0.3 and the longest lifetime 0.5, even if the
    // dice give 0.1. The inactive second does not count, so the ends are checked at 0.95 and 1.05
    // s.
    RunSeconds(0.95);
    root.Owner().SetActive(false);
    RunSeconds(1);
    root.Owner().SetActive(true);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.1);
    EXPECT_EQ(ends, 1);
    RunSeconds(2);
    EXPECT_EQ(ends, 1);
  }
}

TEST(ParticleSystemTest, ALoopKeepsASteadyCrowd) {
  SceneObject::Create("camera").Add<Camera>();
  ParticleSystem& system = Burst(3);
  system.looping = true;
  system.rate = 10;
  RunSeconds(10.55);
  // Particles live 2 s, so the last two seconds are visible: 10 from the rate and a burst of 3 for
  // each.
  EXPECT_EQ(ParticlesDrawn(), 2 * (10 + 3));
}

TEST(ParticleSystemTest, FliesUnderGravityAndStaysBehindInWorldSpace) {
  SceneObject::Create("camera").Add<Camera>();
  ParticleSystem& system = Burst(1);
  system.spread = 0;
  system.speed = {2, 2};
  system.gravity = 2;
  system.Owner().SetRotation(-90);
  RunSeconds(1);
  system.Owner().Move({1, 0});
  // After 1 s the particle has flown 2 to the right and fallen 2 / 2 = 1. In local space it
  // follows the owner's move to x = 3; in world space it stays at 2.
  EXPECT_LT(Distance(FirstParticle(), {300, -100}), 0.1f);
  system.worldSpace = true;
  EXPECT_LT(Distance(FirstParticle(), {200, -100}), 0.1f);
}

TEST(ParticleSystemTest, InsideACanvasItIsDrawnOnceAndFadesWithItsGroup) {
  SceneObject::Create("camera").Add<Camera>();
  SceneObject& panel = SceneObject::Create("panel");
  panel.Add<Canvas>();
  ParticleSystem& system = Burst(1, &panel);
  system.unscaledTime = true;
  system.spread = 0;
  system.speed = {1, 1};
  Time::SetScale(0);
  RunSeconds(1);
  ASSERT_EQ(ParticlesDrawn(), 1);
  EXPECT_LT(Distance(FirstParticle(), {0, 100}), 0.1f);
  panel.Add<CanvasGroup>().alpha = 0;
  EXPECT_EQ(ParticlesDrawn(), 0);
}

}  // namespace
}  // namespace moonleaf
