// How bullets fly, home, sway and orbit.
#include "battle/weapons/BulletFixture.h"

#include "battle/movement/Fsm2d.h"

namespace moonleaf {
namespace {

using namespace test;
using enum WeaponType;

using BulletFlightTest = BulletFixture;

// Speeds are in hundredths of a unit per second: 100 flies at 1, and 100 + 400 * 0.5 = 300 flies
// at 3. The next use has to begin at 1 again and not at the 3 that the last one reached.
TEST_F(BulletFlightTest, FliesAndSpeedsUpAnewWithEachUse) {
  RangedWeapon& weapon = Arm(hero, Shuriken);
  BulletControl& control = ControlOf(weapon);
  control.speed = 100;
  control.acc = 400;
  control.accTime = 0.5f;
  Fire(weapon, gunner);
  RunSeconds(0.8);
  EXPECT_NEAR(Velocity().x, 3, 0.1f);
  ASSERT_TRUE(RunUntilBulletsEnd());

  Fire(weapon, nullptr, {-3, 5});
  RunSeconds(0.3);
  EXPECT_NEAR(Velocity().y, 1, 1e-4f) << "with nobody near to aim at";
}

TEST_F(BulletFlightTest, HomesOnItsTargetAfterItsDelay) {
  RangedWeapon& weapon = Arm(gunner, bullet_ghost2);
  ControlOf(weapon).delayTimeAim = 0.5f;
  Fire(weapon, &hero, {2, 1.5f});
  RunSeconds(0.4);
  // Before the delay of 0.5 seconds is over the bullet still keeps to the aim it was given, up and
  // to the left at 135 degrees. Only the turn after that brings it to the hero.
  EXPECT_NEAR(Shot().Rotation(), 135, 1);
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_EQ(Lost(hero), kMonsterAttack);
}

TEST_F(BulletFlightTest, GivesUpATargetThatItDoesNotNearForOneInSight) {
  Monster& hidden = AddSturdy(-1);
  Monster& inSight = AddSturdy(-5);
  AddBlock({{-1.6f, 0}, {-1.4f, 3}});
  // Tracking this weak hardly bends a shot that goes straight up, so the bullet never nears the
  // gunner and has to look for another target.
  hero.attr->BulletTracking.SetVal(0.01f);
  Fire(Arm(hero, Shuriken), &gunner, {-3, 5});
  ASSERT_TRUE(RunUntil([&] { return Bullets().at(0)->Record().target == Ref<Bio>(inSight); }, 15));
  // The gunner is on the hit list without having been hit, which keeps the bullet from choosing
  // him again. The monster at -1 is nearer the hero than the gunner, but the block hides it.
  EXPECT_THAT(Bullets()[0]->Record().hitList, testing::ElementsAre(Ref<Bio>(gunner)));
  EXPECT_EQ(Lost(hidden), 0);
}

// Both uses must reach the same height and the same landing place, so nothing of the first arc may
// be left in the bullet when it is fired again.
TEST_F(BulletFlightTest, ArcsTheSameWayInEachUse) {
  RangedWeapon& weapon = Arm(gunner, bullet4_snowball);
  for (int use = 0; use < 2; ++use) {
    Fire(weapon, &hero, gunner.GetPos() + Direction(130));
    const auto places = Trace();
    EXPECT_NEAR(std::ranges::max(places, {}, &Vec2::y).y, 1.9f, 0.15f);
    EXPECT_LT(Distance(places.back(), {-1.25f, 0.15f}), 0.25f);
  }
}

TEST_F(BulletFlightTest, SwaysUntilItIsBackInItsPool) {
  Fire(Arm(gunner, bullet_lunrudao2), &hero, {3, 5});
  SceneObject& leaf = Shot();
  const auto places = Trace();
  int turns = 0;
  for (size_t i = 2; i < places.size(); ++i) {
    // A turn is a change of sign between two moves in a row, so the count starts at the third
    // place. The x values 3, 3.2, 3.1 move right and then left and add one.
    turns += Sign(places[i].x - places[i - 1].x) != Sign(places[i - 1].x - places[i - 2].x);
  }
  EXPECT_GE(turns, 2);
  EXPECT_NEAR(std::ranges::max(places, {}, &Vec2::x).x, 3.7f, 0.02f);
  // The object was taken while the bullet was alive, because Bullets() is empty by now. If the
  // sway went on in the pool, the object would still move.
  const Vec2 rest = leaf.Position();
  RunSeconds(0.5);
  EXPECT_EQ(leaf.Position(), rest);
}

TEST_F(BulletFlightTest, OrbitsItsFirerUntilEachIsLetGoInTurn) {
  RangedWeapon& weapon = Arm(gunner, bullet4_iceghost);
  weapon.isGhost = true;
  weapon.againShootTime = 0.5f;
  weapon.againShootSingleTime = 0.5f;
  BulletControl& control = ControlOf(weapon);
  control.count = 2;
  control.angle = 180;
  control.centerDis = 0.7f;
  control.circleAngleSpeed = 5;
  Fire(weapon, hero);
  const auto radius = [&](int i) {
    return Distance(Bullets()[i]->Owner().Position(), gunner.GetPos());
  };
  const float before = Shot().Rotation();
  // The firer moves away at once, so the radius of 0.7 below holds only if the bullets circle
  // where he is now. At 5 degrees a step, 10 steps make 50.
  gunner.Owner().Move({-1, 0});
  RunSteps(10);
  EXPECT_NEAR(DeltaAngle(before, Shot().Rotation()), 50, 0.1f);
  EXPECT_NEAR(radius(0), 0.7f, 0.01f);

  // 48 steps have passed, a little less than a second. The first bullet was let go after 0.5
  // seconds and has left the circle, while the second, due 0.5 seconds later, is still on it.
  RunSteps(38);
  EXPECT_GT(radius(0), 0.9f);
  EXPECT_NEAR(radius(1), 0.7f, 0.01f);
  EXPECT_EQ(Bullets()[0]->child->LocalRotation(), 0) << "point first";
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_EQ(Lost(hero), 2 * kMonsterAttack);
}

TEST_F(BulletFlightTest, TheNinjaShurikenHuntsOneAfterAnotherAndOutlastsTheFight) {
  Monster& weakling = AddMonster({0, kStanding});
  RangedWeapon& weapon = Arm(hero, bullet_ninja_shuriken);
  weapon.isGhost = true;
  // It has no target and is aimed straight up, so it has to find both monsters by itself: first
  // the weakling at 0, then the gunner behind.
  Fire(weapon, nullptr, {-3, 5});
  ASSERT_TRUE(RunUntil([&] { return Lost(gunner) > 0; }));
  EXPECT_TRUE(weakling.isDead);
  EXPECT_EQ(Lost(gunner), 1.5f * kHeroAttack);
  // This flag ends an ordinary bullet in flight, but the ninja shuriken has to stay.
  scene.room.isPassClear = true;
  RunSteps(3);
  EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(BulletFlightTest, TheNinjaShurikenHuntsTheNearestSeenOrNot) {
  Monster& hidden = AddSturdy(-5);
  AddBlock({{-4.1f, 0}, {-3.9f, 4}});
  // Both monsters are frozen and raised to about the height from which the shuriken starts, so
  // that only the distance differs: 2 units to the hidden one and 6 to the gunner.
  for (Monster* monster : {&hidden, &gunner}) {
    monster->fsm->SetFrozen(true);
    monster->Owner().SetPosition(monster->GetPos() + Vec2{0, 1.5f});
  }
  RangedWeapon& weapon = Arm(hero, bullet_ninja_shuriken);
  weapon.isGhost = true;
  weapon.tr = SceneObject::Create("above the hero");
  weapon.tr->SetPosition({-3, 2});
  Fire(weapon, nullptr, {-3, 5});
  ASSERT_TRUE(RunUntil([&] { return Lost(hidden) > 0 || Lost(gunner) > 0; }));
  EXPECT_GT(Lost(hidden), 0);
  EXPECT_EQ(Lost(gunner), 0);
}

}  // namespace
}  // namespace moonleaf
