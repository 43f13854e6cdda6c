/*
 * Checks how a ranged weapon turns one shot into bullets, and how the aiming line is drawn. The
 * weapon decides on waves and their timing, and its BulletControl on the number, fan, offset and
 * speed of the bullets in a wave. The tests change one or both after Arm, shoot, and read the
 * result from the bullets in flight. AimRay is tested apart from this, by setting its flags,
 * running a frame and reading the points of its line.
 */
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/weapons/AimRay.h"
#include "engine/core/Convert.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "support/WeaponFixture.h"

namespace moonleaf {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using enum WeaponType;

class RangedWeaponTest : public WeaponFixture {
 protected:
  float SpeedOfLast() const { return Length(Bullets().back()->Owner().Get<RigidBody>()->velocity); }
};

TEST_F(RangedWeaponTest, FansAVolleyOutAboutItsDirectionAfterTheDelay) {
  RangedWeapon& weapon = Arm(gunner, bullet_red1);
  // Without aiming, the direction is the control's selfRotation and not the way to the hero.
  weapon.isAim = false;
  BulletControl& control = ControlOf(weapon);
  control.count = 4;
  control.angle = 10;
  control.selfRotation = 90;
  control.distance = 0.2f;
  control.centerDis = 1;
  control.delayTime = 0.5f;
  Fire(weapon, hero);
  EXPECT_TRUE(Bullets().empty());
  ASSERT_TRUE(RunUntil([&] { return !Bullets().empty(); }, 31));

  std::vector<float> headings, sideways;
  for (const Bullet* bullet : Bullets()) {
    const SceneObject& object = bullet->Owner();
    EXPECT_EQ(object.Name(), "bullet_red1");
    // Each bullet starts centerDis ahead along its own heading and not along the middle of the
    // fan.
    EXPECT_NEAR(Dot(object.Position() - gunner.GetPos(), object.Right()), 1, 1e-3f);
    headings.push_back(object.Rotation());
    sideways.push_back(Dot(object.Position() - gunner.GetPos(), object.Up()));
  }
  // The fan is centred on 90. Four bullets 10 degrees apart are turned by 15, 5, -5 and -15, and
  // with a distance of 0.2 they are shifted sideways by 0.3, 0.1, -0.1 and -0.3.
  EXPECT_THAT(headings, ElementsAre(105, 95, 85, 75));
  EXPECT_THAT(sideways, Pointwise(FloatNear(1e-3f), {0.3f, 0.1f, -0.1f, -0.3f}));
}

// Facing right mirrors an angle to 180 minus it, so 30 becomes 150, and 200 becomes -20, which is
// 340. The x offset changes its sign along with it. isFilpX undoes both, as the last row shows.
TEST_F(RangedWeaponTest, MirrorsDirectionAndOffsetWithTheFacing) {
  RangedWeapon& weapon = Arm(gunner, bullet_red1);
  weapon.isAim = false;
  weapon.isFollowFace = true;
  ControlOf(weapon).offset = {-0.5f, 2};
  const struct {
    bool facingLeft, isFilpX;
    float given, flown, shift;
  } cases[] = {{true, false, 30, 30, -0.5f},
               {false, false, 30, 150, 0.5f},
               {false, false, 200, 340, 0.5f},
               {false, true, 30, 30, -0.5f}};
  for (const auto& c : cases) {
    gunner.fsm->facingLeft = c.facingLeft;
    weapon.isFilpX = c.isFilpX;
    ControlOf(weapon).selfRotation = c.given;
    ControlOf(weapon).Shoot();
    RunFrames(1);
    EXPECT_EQ(Bullets().back()->Owner().Rotation(), c.flown);
    EXPECT_NEAR(Bullets().back()->Owner().Position().x, 3 + c.shift, 1e-3f);
  }
}

TEST_F(RangedWeaponTest, FiresFewerWavesThanItsMaximumAndHidesItsIdleDisplayMeanwhile) {
  RangedWeapon& weapon = Arm(gunner, bullet_red1);
  weapon.maxWave = 3;
  weapon.waveMinTime = weapon.waveMaxTime = 0.2f;
  weapon.idel = SceneObject::Create("idle");
  weapon.idelShowTime = 0.3f;
  // The number of waves is drawn by chance up to maxWave. The fixed dice make it 2 of 3, so that
  // the count and the times below hold.
  RigDice(1);
  Fire(weapon, hero);
  RunSeconds(0.4);
  // The second wave may still be due at this moment, so the idle display has to stay hidden. It
  // returns 0.3 seconds after the shooting.
  EXPECT_FALSE(weapon.idel->Active());
  RunSeconds(0.4);
  EXPECT_TRUE(weapon.idel->Active());
  EXPECT_EQ(Bullets().size(), 2u);
}

TEST_F(RangedWeaponTest, TheCrossbowFitsItsWavesIntoOneAttackInterval) {
  hero.attr->weapon = BrimoCrossbow;
  hero.attr->SpeedFactor = 1;
  hero.attr->MinAttackInterval.SetVal(0.3f);
  hero.attr->MaxAttackInterval.SetVal(0.3f);
  RangedWeapon& weapon = Arm(hero, Shuriken);
  // Init is called again because the hero's weapon was changed after the start. It takes the type
  // from his attributes, in place of the Shuriken given to Arm.
  weapon.Init(hero, 0);
  EXPECT_EQ(weapon.curWeaponType, BrimoCrossbow);
  weapon.wave = weapon.maxWave = 3;
  // At 0.1 units a second the bullets stay in the air, so the count below only grows.
  ControlOf(weapon).speed = 10;

  // Three waves at the drawn 1.5 seconds would take 4.5. They are paced at 0.3 / 3.3 instead,
  // about 0.09 each, so that all three take 0.27 and fit into the interval of 0.3.
  for (const auto& [drawn, paced] : {std::pair(1.5f, 0.3f / 3.3f), std::pair(0.6f, 0.2f)}) {
    weapon.waveStartTime = weapon.waveMinTime = weapon.waveMaxTime = drawn;
    const size_t before = Bullets().size();
    const double start = Time::Now();
    weapon.Shoot(&gunner, gunner.GetPos());
    ASSERT_TRUE(RunUntil([&] { return Bullets().size() == before + 3; }));
    EXPECT_NEAR(Time::Now() - start, 3 * paced + 0.03, 0.04);
  }
}

TEST_F(RangedWeaponTest, TakesItsSpeedFromTheControlThenTheRowThenTheCreature) {
  RangedWeapon& weapon = Arm(gunner, bullet_red1);
  BulletSetting row = *weapon.config;
  weapon.config = &row;
  gunner.attr->BulletSpeed.SetVal(0.5f);
  gunner.attr->BulletInitialSpeed.SetVal(80);
  hero.attr->EnemyBulletSpeed.SetVal(-0.25f);
  const struct {
    float control, row;
    Bio* target;
    float speed;
  } cases[] = {{200, 100, &hero, 2.5f}, {0, 100, &hero, 1.25f}, {0, 0, &hero, 1}, {0, 0, {}, 1.2f}};
  for (const auto& c : cases) {
    ControlOf(weapon).speed = c.control;
    row.BulletSpeed = c.row;
    Fire(weapon, c.target, {0, 3});
    EXPECT_NEAR(SpeedOfLast(), c.speed, 1e-4f);
  }

  weapon.config = nullptr;
  Fire(weapon, hero);
  // A weapon without a row fires nothing, so there are still just the bullets of the cases above.
  EXPECT_EQ(Bullets().size(), std::size(cases));
}

TEST_F(RangedWeaponTest, EveryRowHasABulletThatCanBeFired) {
  for (const BulletSetting& row : BulletSettings::GetAll()) {
    SCOPED_TRACE(row.BulletName);
    RangedWeapon& weapon = Arm(gunner, FromValue<WeaponType>(Value(row.BulletName), nullptr));
    // The short life ends each bullet before the next row is tried, which keeps the expected count
    // at 1.
    ControlOf(weapon).lifeTime = 0.1f;
    Fire(weapon, &hero, {0, 3});
    EXPECT_EQ(Bullets().size(), 1u);
    ASSERT_TRUE(RunUntilBulletsEnd());
  }
}

class AimRayTest : public WeaponFixture {
 protected:
  AimRayTest() { ray.bio = gunner; }

  // Members are set up in this order, so the line renderer is on the object before the ray that
  // draws with it is added.
  SceneObject& object = SceneObject::Create("line", &gunner.Owner());
  LineRenderer& line = object.Add<LineRenderer>();
  AimRay& ray = object.Add<AimRay>();
};

TEST_F(AimRayTest, FollowsThinAndLocksThick) {
  const float thin = line.startWidth;
  RunFrames(1);
  const Vec2 end = line.points.at(1);
  // The line does not end at its target: it runs on for 20 units past the hero at -3.
  EXPECT_NEAR(end.x, -23, 0.01f);

  ray.isStopFollow = true;
  // The hero moves only after the ray has been locked, so an unchanged end point shows that he is
  // no longer followed.
  hero.Owner().SetPosition({5, 3});
  RunFrames(1);
  EXPECT_EQ(line.points.at(1), end);
  EXPECT_EQ(line.startWidth, 2 * thin);

  // The lock is still on, and the freeze goes before it: the line is now 10 units long and level,
  // in the direction of the facing.
  ray.isFreeze = true;
  RunFrames(1);
  EXPECT_EQ(line.points.at(1), gunner.GetPos() + (gunner.fsm->facingLeft ? kLeft : kRight) * 10.0f);

  gunner.target = nullptr;
  RunFrames(1);
  EXPECT_TRUE(line.points.empty());
  // Two equal points have no direction to extend, and the point itself comes back.
  EXPECT_EQ(AimRay::CalcExtendedLine({1, 2}, {1, 2}, 20), Vec2(1, 2));
}

TEST_F(AimRayTest, BouncesOffWallsButNotOffPlatforms) {
  AddPlank(-5, 5, 3.2f);
  std::vector<Vec2> points;
  AimRay::GetRenderPoints({0, 4}, {1, -1}, 30, 2, points);
  ASSERT_EQ(points.size(), 2u);
  // The ray falls at 45 degrees from (0, 4), passes the plank at 3.2 and meets the floor at (4,
  // 0). From there it rises 1.5 on the 1.5 units to the wall at 5.5.
  EXPECT_LT(Distance(points[0], {4, 0}), 0.01f);
  EXPECT_LT(Distance(points[1], {5.5f, 1.5f}), 0.01f);

  ray.isExReflect = true;
  ray.reflectNum = 3;
  RunFrames(1);
  const std::vector<Vec2> followed = line.points;
  // Three reflections give four points, the muzzle being the first. Locking has to keep the bends
  // as well, not just the end.
  EXPECT_EQ(followed.size(), 4u);
  ray.isStopFollow = true;
  hero.Owner().SetPosition({5, 5});
  RunFrames(1);
  EXPECT_EQ(line.points, followed);

  // A hero right at the muzzle gives no direction to draw in.
  ray.isStopFollow = false;
  hero.Owner().SetPosition(gunner.ShootPoint->Position());
  RunFrames(1);
  ASSERT_EQ(hero.GetPos(), line.points.at(0));
  // A direction of length zero could turn into NaN when normalised. The sum is finite only if both
  // coordinates are.
  for (const Vec2& point : line.points) EXPECT_TRUE(std::isfinite(point.x + point.y));
}

}  // namespace
}  // namespace moonleaf
