// The life of a bullet: whom it passes, where it ends and how it goes back to its pool.
#include "battle/weapons/BulletFixture.h"

#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Ultimate.h"
#include "engine/animation/ParticleSystem.h"

namespace moonleaf {
namespace {

using namespace test;
using enum WeaponType;

using BulletTest = BulletFixture;

TEST_F(BulletTest, PassesItsOwnTeamHurtsTheOtherAndGoesBackToItsPool) {
  // The comrade stands halfway between the gunner and the hero, so the bullet has to pass through
  // him to arrive.
  Monster& comrade = AddSturdy(0);
  Learn(SkillId::kFrost);
  RangedWeapon& weapon = Arm(gunner, bullet5_fire);
  Fire(weapon, hero);
  // The address is kept only to be compared after the second shot, which has to take the same
  // object from the pool and not a new one.
  const SceneObject* first = &Shot();
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_EQ(Lost(comrade), 0);
  EXPECT_EQ(Lost(hero), kMonsterAttack);
  EXPECT_TRUE(hero.attr->buff.empty()) << "the hero's frost is not for him";
  RunSeconds(0.3);
  EXPECT_LT(hero.GetPos().x, -3.1f) << "knocked back";

  Fire(weapon, hero);
  EXPECT_EQ(&Shot(), first);
}

TEST_F(BulletTest, ShowsItsImpactInACopyThatIsUsedAgain) {
  SceneObject& effects = *scene.screen.particleParent;
  // With the parent emptied, the child count below is the number of impact copies. It has to be 1
  // in the second round as well, which shows that the copy was moved and not added.
  Globals::RemoveAllChildren(effects);
  RangedWeapon& weapon = Arm(gunner, bullet_red1);
  for (const Vec2& aim : {Vec2{5.5f, kStanding}, Vec2{3, 6}}) {
    Fire(weapon, &hero, aim);
    ASSERT_TRUE(RunUntilBulletsEnd());
    ASSERT_EQ(effects.ChildCount(), 1);
    EXPECT_LT(Distance(effects.Child(0).Position(), aim), 0.2f);
    EXPECT_TRUE(effects.Child(0).Require<ParticleSystem>().IsPlaying());
    RunSeconds(0.5);
    EXPECT_FALSE(effects.Child(0).Active());
  }
}

// The bullet flies through the ghost at 0, who is teleporting, but stops at the gunner near 3.
// Neither loses health, so the place where it ends is what tells the two cases apart.
TEST_F(BulletTest, PassesTheTeleportingAndEndsOnTheInvincible) {
  Monster& ghost = AddSturdy(0);
  ghost.isFlashing = true;
  gunner.godTime = -1;
  Fire(Arm(hero, Shuriken), gunner);
  EXPECT_NEAR(Trace().back().x, 2.7f, 0.2f);
  EXPECT_EQ(Lost(ghost) + Lost(gunner), 0);
}

TEST_F(BulletTest, BouncesOffAsManyWallsAsItsRowSaysAtAnySpeed) {
  // The plank lies across the whole path and must not count as a wall. The hero is made to let
  // bullets through, so that only the room itself can end the flight.
  AddPlank(-5.5f, 5.5f, 2.7f);
  hero.isFlashing = true;
  for (const WeaponType kind : {bullet4_arrow1, bullet_arrow}) {
    for (const float speed : {300.0f, 1000.0f, 1700.0f}) {
      RangedWeapon& weapon = Arm(gunner, kind);
      // The copy leaves the shared table row as it is. It has to live as long as the weapon uses
      // it, and Trace runs the bullet to its end within this scope.
      BulletSetting bouncy = *weapon.config;
      bouncy.Rebounds = 2;
      weapon.config = &bouncy;
      ControlOf(weapon).speed = speed;
      ControlOf(weapon).lifeTime = 20;
      Fire(weapon, &hero, gunner.GetPos() + Vec2{-1, 2.2f});
      // With two rebounds the third wall ends the flight. The bullet rises 2.2 for each unit to
      // the left: 5.5 up, 6 down and 6 up again make 17.5 / 2.2 = 7.95, and 3 - 7.95 = -4.95.
      const Vec2 end = Trace().back();  // by way of the ceiling and the floor
      EXPECT_NEAR(end.y, kRoom.max.y, 0.3f) << speed;
      EXPECT_NEAR(end.x, -4.95f, 0.5f) << speed;
    }
  }
}

TEST_F(BulletTest, AGhostEndsBeyondTheSidesOfTheRoomButNotAboveIt) {
  RangedWeapon& weapon = Arm(gunner, bullet_ghost1);
  weapon.isGhost = true;
  Fire(weapon, &hero, {10, kStanding});
  // The wall is at 5.5, so the ghost has passed through it and ends about one unit further out.
  // Upwards there is no such limit, and the second shot gets beyond 10.
  EXPECT_NEAR(Trace().back().x, 6.6f, 0.1f);
  Fire(weapon, &hero, {3, 10});
  EXPECT_GT(Trace().back().y, 10);
}

TEST_F(BulletTest, EndsWithTheFightButNotWithItsFirer) {
  RangedWeapon& weapon = Arm(gunner, bullet_red1);
  for (bool* over : {&scene.room.isPassClear, &scene.ultimate.isUlting}) {
    Fire(weapon, hero);
    *over = true;
    EXPECT_TRUE(RunUntilBulletsEnd(4));
    *over = false;
  }
  Fire(weapon, hero);
  RunSeconds(0.5);
  // The bullet in flight must not depend on the object that fired it, and it still reaches the
  // hero.
  gunner.Owner().Destroy();
  EXPECT_NEAR(Trace().back().x, -2.7f, 0.1f);
}

// The first shot ends on the side wall and must set off nothing. The second ends on the floor,
// whose surface faces up, and there the waves start, turned by 180 degrees towards the hero.
TEST_F(BulletTest, FiresTheSubWeaponOfTheWallThatItEndsOn) {
  RangedWeapon& waves = Arm(gunner, bullet_lord);
  waves.isAim = false;
  ControlOf(waves).selfRotation = 180;
  ControlOf(waves).offset = {0, 0.2f};
  RangedWeapon& weapon = Arm(gunner, bullet_red1);
  weapon.rangedWeaponWallUp = waves;
  Fire(weapon, &hero, {5, kStanding});
  ASSERT_TRUE(RunUntilBulletsEnd());
  RunSeconds(0.1);
  EXPECT_TRUE(Bullets().empty());

  Fire(weapon, &hero, {1, 0});
  ASSERT_TRUE(RunUntil([&] { return Lost(hero) > 0; }));
  EXPECT_EQ(Shot().Name(), "bullet_lord");
}

}  // namespace
}  // namespace moonleaf
