// What bullets do to what they hit.
#include "battle/weapons/BulletFixture.h"

#include "battle/combat/Skill.h"
#include "battle/weapons/PlayerBullet.h"

namespace moonleaf {
namespace {

using namespace test;
using enum WeaponType;

class BulletHitsTest : public BulletFixture {
 protected:
  // The first of three monsters in a row before the hero is the target.
  void ShootIntoARow() {
    // With the hero at -3 the row stands at -1, 1 and 3, all in one line of fire. The pointers are
    // kept so that RowLosses can read the damage afterwards.
    row = {&AddSturdy(-1), &AddSturdy(1), &gunner};
    Fire(Arm(hero, Shuriken), *row[0]);
    ASSERT_TRUE(RunUntilBulletsEnd());
  }
  std::vector<float> RowLosses() const { return {Lost(*row[0]), Lost(*row[1]), Lost(*row[2])}; }

  std::vector<Monster*> row;
};

// The tolerance of 1 takes up the rounding of factors such as 0.7, but still tells 70 from 49.
auto LossesAre(float a, float b, float c) {
  return testing::Pointwise(testing::FloatNear(1), std::vector{a, b, c});
}

// The damage drops once, from 100 to 70, and stays there. Were it weakened at each creature, the
// third would lose 49.
TEST_F(BulletHitsTest, PiercesAndWeakens) {
  Learn(SkillId::kPierce);
  ShootIntoARow();
  EXPECT_THAT(RowLosses(), LossesAre(100, 70, 70));
}

// One pierce lets the bullet through the first creature and ends it in the second, so the third is
// untouched. Both hits are the full 100 * 2, for a pierce from the attribute alone does not
// weaken.
TEST_F(BulletHitsTest, OnePierceEndsAtTheSecondCreature) {
  hero.attr->ArmorPiercing.SetVal(1);
  hero.attr->AttackFactor = 2;
  ShootIntoARow();
  EXPECT_THAT(RowLosses(), LossesAre(200, 200, 0));
}

TEST_F(BulletHitsTest, BouncesFromCreatureToCreature) {
  Learn(SkillId::kRicochet);
  row = {&AddSturdy(-1), &AddSturdy(1.8f), &gunner};
  Fire(Arm(hero, Shuriken), *row[0]);
  ASSERT_TRUE(RunUntilBulletsEnd());
  // Each bounce weakens the bullet anew, unlike piercing: 100, then 100 * 0.7 = 70, then 70 * 0.7
  // = 49.
  EXPECT_THAT(RowLosses(), LossesAre(100, 70, 49));
}

// The bullet pierces the first monster and flies on towards the gunner, while a copy of half its
// size bounces to the monster behind the hero. The factor of 3 tells them apart, as the bullet
// deals 300 and the fork 100.
TEST_F(BulletHitsTest, ForksWhenItCanBothPierceAndBounce) {
  Learn(SkillId::kRicochet);
  hero.attr->ArmorPiercing.SetVal(1);
  hero.attr->AttackFactor = 3;
  Monster& first = AddSturdy(-2);
  Monster& behindTheHero = AddSturdy(-4.5f);
  Fire(Arm(hero, Shuriken), first);
  ASSERT_TRUE(RunUntil([&] { return Bullets().size() == 2; }));
  EXPECT_EQ(Bullets()[1]->Owner().LocalScale(), Vec2(0.5f));
  ASSERT_TRUE(RunUntil([&] { return Lost(behindTheHero) > 0; }));
  EXPECT_EQ(Lost(first), 300);
  EXPECT_EQ(Lost(behindTheHero), 100) << "a fork has no attack factor";
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_GT(Lost(gunner), 0) << "the bullet itself has flown on";
}

TEST_F(BulletHitsTest, IsWeakerAfterAWall) {
  Learn(SkillId::kRebound);
  // The shot goes away from the gunner into the wall behind the hero and can reach him only on its
  // way back, with 100 * 0.7 left.
  Fire(Arm(hero, Shuriken), &gunner, {-5, hero.GetPos().y});
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_NEAR(Lost(gunner), 70, 1);
}

TEST_F(BulletHitsTest, CarriesTheHerosElementsAndLooksLikeTheLast) {
  Learn(SkillId::kFrost);
  Learn(SkillId::kFire);
  Learn(SkillId::kThunder);
  Fire(Arm(hero, BrimoArrow), gunner);
  const auto& looks = Shot().Require<PlayerBullet>().effAni;
  // Thunder was learned last, so its look is the only one shown. The buffs checked below show that
  // the earlier elements still work.
  for (const auto& look : looks) EXPECT_EQ(look->Active(), look->Name() == "thunder");
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_TRUE(gunner.attr->FindBuff(SkillId::kFire));
  EXPECT_TRUE(gunner.attr->FindBuff(SkillId::kFrost));

  Fire(Arm(gunner, bullet_red1), hero);
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_GT(Lost(hero), 0);
  EXPECT_FALSE(hero.attr->FindBuff(SkillId::kFrost))
      << "a monster's shot has no frost of the hero's";
}

TEST_F(BulletHitsTest, AWebSticks) {
  Fire(Arm(gunner, bullet5_spider), hero);
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_TRUE(hero.isFreeze);
  RunSeconds(1);
  EXPECT_FALSE(hero.isFreeze);
}

// The comrade stands only 1.2 units from the hero. The hero's loss is exactly the doubled attack,
// so the blast hurts once and no direct hit comes on top.
TEST_F(BulletHitsTest, ABlastReachesOnlyTheTargetsTeam) {
  Monster& comrade = AddSturdy(-1.8f);
  gunner.BombRate = 2;
  RangedWeapon& weapon = Arm(gunner, bullet6_blister);
  weapon.isBombEx = true;
  weapon.tr = ObjectAt({-2.3f, 2}, Layers::kDefault, "above");
  Fire(weapon, &hero, {3, -5});
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_EQ(Lost(hero), 2 * kMonsterAttack);
  EXPECT_EQ(Lost(comrade), 0);
}

}  // namespace
}  // namespace moonleaf
