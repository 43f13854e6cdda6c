// Rays, fields and orbs, which hurt what they reach.
#include "battle/weapons/BulletFixture.h"

#include "battle/combat/Skill.h"
#include "battle/weapons/AimRay.h"
#include "engine/render/LineRenderer.h"

namespace moonleaf {
namespace {

using namespace test;
using enum WeaponType;

using BulletAreasTest = BulletFixture;

// After 24 steps the ray has lived 0.48 of its one second, just short of half, and has hurt
// nobody. After 48 steps it has hurt once, at three times the attack.
TEST_F(BulletAreasTest, ARayGrowsThroughWallsAndHurtsOnceWhenHalfGrown) {
  AddBlock({{0, 0}, {1, 3}});
  SceneObject& aimLine = SceneObject::Create("line");
  aimLine.Add<LineRenderer>();
  gunner.ray = aimLine.Add<AimRay>();
  gunner.LaserRate = 3;
  RangedWeapon& weapon = Arm(gunner, bullet_yellowlaser);
  weapon.isLaser = true;
  ControlOf(weapon).lifeTime = 1;
  Fire(weapon, hero);
  RunSteps(24);
  EXPECT_EQ(Lost(hero), 0);
  EXPECT_TRUE(aimLine.Active());
  RunSteps(24);
  EXPECT_EQ(Lost(hero), 3 * kMonsterAttack);
  EXPECT_FALSE(aimLine.Active());
  // After 48 steps the ray has 0.96 of a length of 16, so its end lies at 3 - 15.36 = -12.36, far
  // beyond the block and the hero.
  EXPECT_NEAR(Bullets().at(0)->line->points.at(1).x, 3 - 16 * 0.96f, 0.01f);
  EXPECT_TRUE(RunUntilBulletsEnd(6));
}

TEST_F(BulletAreasTest, AFieldGoesWithItsFirerAndHurtsOnce) {
  gunner.DomainRate = 2;
  RangedWeapon& weapon = Arm(gunner, bullet2_desert);
  weapon.isDomain = true;
  Fire(weapon, hero);
  RunSeconds(0.2);
  EXPECT_EQ(Lost(hero), 0);
  // The field was fired out of the hero's reach. It can hurt him only if it moves along with the
  // gunner, who is now 0.9 from him.
  gunner.Owner().SetPosition(hero.GetPos() + Vec2{0.9f, 0});
  RunSeconds(0.5);
  EXPECT_EQ(Lost(hero), 2 * kMonsterAttack);
  EXPECT_NEAR(Distance(Shot().Position(), gunner.GetPos()), 0, 0.01f);
}

TEST_F(BulletAreasTest, AnOrbHurtsAndBurnsWhatItTouchesOnceLearned) {
  // The monster stands within reach from the start, so the 1.2 seconds without loss show that the
  // orb does nothing before it is learned.
  Monster& near = AddSturdy(-1.9f);
  RunSeconds(1.2);
  EXPECT_EQ(Lost(near), 0);
  const SkillPtr orb = Learn(SkillId::kFireOrb);
  ASSERT_TRUE(RunUntil([&] { return Lost(near) > 0; }));
  EXPECT_NEAR(Lost(near), kHeroAttack * orb->config.Param4, 1);
  EXPECT_TRUE(near.attr->FindBuff(SkillId::kFireOrb));
}

}  // namespace
}  // namespace moonleaf
