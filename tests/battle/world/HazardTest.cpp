/*
 * Launches a gust of wind and a snowball from their prefabs in the fixture's room and follows them
 * until they are gone. The tests hold a Ref that turns false once its object is destroyed, and
 * wait for the end by that. Damage is then compared with the attack of whoever caused it.
 */
#include "battle/globals/Globals.h"
#include "battle/world/Decorations.h"
#include "battle/world/SnowBall.h"
#include "battle/world/Wind.h"
#include "engine/scene/Template.h"
#include "support/WeaponFixture.h"

namespace moonleaf {
namespace {

using namespace test;

class WindTest : public WeaponFixture {
 protected:
  WindTest() {
    weapon.wind = Globals::LoadSync<Template>("gameother/hazard/wind.prefab");
    weapon.warningArea = warning;
    warning.SetActive(false);
    warning.Add<GroundMark>();
    hero.godTime = 1;
  }

  Ref<Wind> LaunchFrom(Vec2 pos, Vec2 aim) {
    gunner.Owner().SetPosition(pos);
    gunner.endAimPos = aim;
    weapon.StartWind([this] { ++ends; });
    // The gust is looked up below the room's box straight after the launch, so StartWind has to
    // create it before it returns.
    return scene.room.box->Owner().GetBelow<Wind>();
  }

  RangedWeapon& weapon = Arm(gunner, WeaponType::Bullet07_feather);
  SceneObject& warning = SceneObject::Create("warning", &weapon.Owner());
  int ends = 0;
};

TEST_F(WindTest, WarnsFliesToTheGroundAndRunsToTheWall) {
  const Ref<Wind> wind = LaunchFrom({3, 4}, {-1, 2});
  EXPECT_LT(Distance(warning.Position(), {3.5f, 0}), 1e-3f);
  EXPECT_NEAR(warning.LocalScale().x * 1.4f, 9, 1e-3f);

  ASSERT_TRUE(RunUntil([&] { return !warning.Active(); }));
  EXPECT_LT(Distance(wind->Owner().Position(), {-0.7f, 0.4f}), 0.15f);
  ASSERT_TRUE(RunUntil([&] { return !wind; }));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Lost(hero), kMonsterAttack) << "once, though it takes many steps to pass";
  EXPECT_EQ(Lost(gunner), 0);
}

TEST_F(WindTest, EndsEvenIfItFindsNeitherGroundNorWall) {
  const Ref<Wind> wind = LaunchFrom({3, 4}, {3.5f, 0});
  // The sign of the scale gives the direction: positive for the gust to the left in the test
  // before, negative for this one to the right.
  EXPECT_LT(warning.LocalScale().x, 0);
  // Emptied after the launch, when the mark is already laid, so that the flight itself has to end
  // without a hit.
  scene.room.sel = {};
  ASSERT_TRUE(RunUntil([&] { return !wind; }));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(warning.Active());
}

class SnowBallTest : public WeaponFixture {
 protected:
  SnowBallTest() { ball->Owner().SetPosition({0, 0.66f}); }

  Ref<SnowBall> ball = Globals::LoadSync<Template>("gameother/hazard/snowball.prefab")
                           ->Instantiate()
                           .Get<SnowBall>();
};

TEST_F(SnowBallTest, LiesStillUntilTouchedThenRollsOverMonstersUntilItsThirdWall) {
  Monster& leaning = AddSturdy(0.5f);
  RunSeconds(0.5);
  EXPECT_EQ(ball->Owner().Position(), Vec2(0, 0.66f));
  EXPECT_EQ(Lost(leaning), 0);

  // Worked out now because the ball is gone by the time the losses are checked.
  const float blow = ball->hurtParm * kHeroAttack;
  hero.Owner().SetPosition({-0.9f, kStanding});
  RunSeconds(0.1);
  EXPECT_LT(ball->display->LocalRotation(), 0) << "clockwise, away from the hero";
  float lastX = 0;
  ASSERT_TRUE(RunUntil([&] {
    // Kept while the ball exists, so the last value is where it ended.
    if (ball) lastX = ball->Owner().Position().x;
    return !ball;
  }));
  EXPECT_GT(lastX, 4.7f);
  // It rolls to the right wall, the left one and the right one again, which takes it over the
  // gunner three times.
  EXPECT_EQ(Lost(gunner), 3 * blow);
  EXPECT_EQ(Lost(hero), 0);
}

TEST_F(SnowBallTest, MayEndAtItsFirstWall) {
  ball->isOnceFloorByWall = true;
  hero.Owner().SetPosition({0.9f, kStanding});
  EXPECT_TRUE(RunUntil([&] { return !ball; }, 60));
  // Touched from the right, it rolls left and ends there, without reaching the gunner.
  EXPECT_EQ(Lost(gunner), 0);
}

}  // namespace
}  // namespace moonleaf
