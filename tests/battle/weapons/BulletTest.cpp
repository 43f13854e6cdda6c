#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Ultimate.h"
#include "battle/weapons/AimRay.h"
#include "battle/weapons/PlayerBullet.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "support/WeaponFixture.h"

namespace moonleaf {
namespace {

using namespace test;
using enum WeaponType;

class BulletTest : public WeaponFixture {
 protected:
  SceneObject& Shot() const { return Bullets().at(0)->Owner(); }
  Vec2 Velocity() const { return Shot().Require<RigidBody>().velocity; }

  // The places that the only bullet passes until it ends.
  std::vector<Vec2> Trace() const {
    std::vector<Vec2> places;
    for (; !Bullets().empty(); RunSteps(1)) places.push_back(Shot().Position());
    return places;
  }

  // The first of three monsters in a row before the hero is the target.
  void ShootIntoARow() {
    row = {&AddSturdy(-1), &AddSturdy(1), &gunner};
    Fire(Arm(hero, Shuriken), *row[0]);
    ASSERT_TRUE(RunUntilBulletsEnd());
  }
  std::vector<float> RowLosses() const { return {Lost(*row[0]), Lost(*row[1]), Lost(*row[2])}; }

  std::vector<Monster*> row;
};

auto LossesAre(float a, float b, float c) {
  return testing::Pointwise(testing::FloatNear(1), std::vector{a, b, c});
}

TEST_F(BulletTest, PassesItsOwnTeamHurtsTheOtherAndGoesBackToItsPool) {
  Monster& comrade = AddSturdy(0);
  Learn(SkillId::kFrost);
  RangedWeapon& weapon = Arm(gunner, bullet5_fire);
  Fire(weapon, hero);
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

TEST_F(BulletTest, PassesTheTeleportingAndEndsOnTheInvincible) {
  Monster& ghost = AddSturdy(0);
  ghost.isFlashing = true;
  gunner.godTime = -1;
  Fire(Arm(hero, Shuriken), gunner);
  EXPECT_NEAR(Trace().back().x, 2.7f, 0.2f);
  EXPECT_EQ(Lost(ghost) + Lost(gunner), 0);
}

TEST_F(BulletTest, BouncesOffAsManyWallsAsItsRowSaysAtAnySpeed) {
  AddPlank(-5.5f, 5.5f, 2.7f);
  hero.isFlashing = true;
  for (const WeaponType kind : {bullet4_arrow1, bullet_arrow}) {
    for (const float speed : {300.0f, 1000.0f, 1700.0f}) {
      RangedWeapon& weapon = Arm(gunner, kind);
      BulletSetting bouncy = *weapon.config;
      bouncy.Rebounds = 2;
      weapon.config = &bouncy;
      ControlOf(weapon).speed = speed;
      ControlOf(weapon).lifeTime = 20;
      Fire(weapon, &hero, gunner.GetPos() + Vec2{-1, 2.2f});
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
  gunner.Owner().Destroy();
  EXPECT_NEAR(Trace().back().x, -2.7f, 0.1f);
}

TEST_F(BulletTest, FliesAndSpeedsUpAnewWithEachUse) {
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

TEST_F(BulletTest, HomesOnItsTargetAfterItsDelay) {
  RangedWeapon& weapon = Arm(gunner, bullet_ghost2);
  ControlOf(weapon).delayTimeAim = 0.5f;
  Fire(weapon, &hero, {2, 1.5f});
  RunSeconds(0.4);
  EXPECT_NEAR(Shot().Rotation(), 135, 1);
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_EQ(Lost(hero), kMonsterAttack);
}

TEST_F(BulletTest, GivesUpATargetThatItDoesNotNearForOneInSight) {
  Monster& hidden = AddSturdy(-1);
  Monster& inSight = AddSturdy(-5);
  AddBlock({{-1.6f, 0}, {-1.4f, 3}});
  hero.attr->BulletTracking.SetVal(0.01f);
  Fire(Arm(hero, Shuriken), &gunner, {-3, 5});
  ASSERT_TRUE(RunUntil([&] { return Bullets().at(0)->Record().target == Ref<Bio>(inSight); }, 15));
  EXPECT_THAT(Bullets()[0]->Record().hitList, testing::ElementsAre(Ref<Bio>(gunner)));
  EXPECT_EQ(Lost(hidden), 0);
}

TEST_F(BulletTest, ArcsTheSameWayInEachUse) {
  RangedWeapon& weapon = Arm(gunner, bullet4_snowball);
  for (int use = 0; use < 2; ++use) {
    Fire(weapon, &hero, gunner.GetPos() + Direction(130));
    const auto places = Trace();
    EXPECT_NEAR(std::ranges::max(places, {}, &Vec2::y).y, 1.9f, 0.15f);
    EXPECT_LT(Distance(places.back(), {-1.25f, 0.15f}), 0.25f);
  }
}

TEST_F(BulletTest, SwaysUntilItIsBackInItsPool) {
  Fire(Arm(gunner, bullet_lunrudao2), &hero, {3, 5});
  SceneObject& leaf = Shot();
  const auto places = Trace();
  int turns = 0;
  for (size_t i = 2; i < places.size(); ++i) {
    turns += Sign(places[i].x - places[i - 1].x) != Sign(places[i - 1].x - places[i - 2].x);
  }
  EXPECT_GE(turns, 2);
  EXPECT_NEAR(std::ranges::max(places, {}, &Vec2::x).x, 3.7f, 0.02f);
  const Vec2 rest = leaf.Position();
  RunSeconds(0.5);
  EXPECT_EQ(leaf.Position(), rest);
}

TEST_F(BulletTest, OrbitsItsFirerUntilEachIsLetGoInTurn) {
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
  gunner.Owner().Move({-1, 0});
  RunSteps(10);
  EXPECT_NEAR(DeltaAngle(before, Shot().Rotation()), 50, 0.1f);
  EXPECT_NEAR(radius(0), 0.7f, 0.01f);

  RunSteps(38);
  EXPECT_GT(radius(0), 0.9f);
  EXPECT_NEAR(radius(1), 0.7f, 0.01f);
  EXPECT_EQ(Bullets()[0]->child->LocalRotation(), 0) << "point first";
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_EQ(Lost(hero), 2 * kMonsterAttack);
}

TEST_F(BulletTest, PiercesAndWeakens) {
  Learn(SkillId::kPierce);
  ShootIntoARow();
  EXPECT_THAT(RowLosses(), LossesAre(100, 70, 70));
}

TEST_F(BulletTest, OnePierceEndsAtTheSecondCreature) {
  hero.attr->ArmorPiercing.SetVal(1);
  hero.attr->AttackFactor = 2;
  ShootIntoARow();
  EXPECT_THAT(RowLosses(), LossesAre(200, 200, 0));
}

TEST_F(BulletTest, BouncesFromCreatureToCreature) {
  Learn(SkillId::kRicochet);
  row = {&AddSturdy(-1), &AddSturdy(1.8f), &gunner};
  Fire(Arm(hero, Shuriken), *row[0]);
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_THAT(RowLosses(), LossesAre(100, 70, 49));
}

TEST_F(BulletTest, ForksWhenItCanBothPierceAndBounce) {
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

TEST_F(BulletTest, IsWeakerAfterAWall) {
  Learn(SkillId::kRebound);
  Fire(Arm(hero, Shuriken), &gunner, {-5, hero.GetPos().y});
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_NEAR(Lost(gunner), 70, 1);
}

TEST_F(BulletTest, CarriesTheHerosElementsAndLooksLikeTheLast) {
  Learn(SkillId::kFrost);
  Learn(SkillId::kFire);
  Learn(SkillId::kThunder);
  Fire(Arm(hero, BrimoArrow), gunner);
  const auto& looks = Shot().Require<PlayerBullet>().effAni;
  for (const auto& look : looks) EXPECT_EQ(look->Active(), look->Name() == "thunder");
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_TRUE(gunner.attr->FindBuff(SkillId::kFire));
  EXPECT_TRUE(gunner.attr->FindBuff(SkillId::kFrost));
}

TEST_F(BulletTest, AWebSticks) {
  Fire(Arm(gunner, bullet5_spider), hero);
  ASSERT_TRUE(RunUntilBulletsEnd());
  EXPECT_TRUE(hero.isFreeze);
  RunSeconds(1);
  EXPECT_FALSE(hero.isFreeze);
}

TEST_F(BulletTest, ABlastReachesOnlyTheTargetsTeam) {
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

TEST_F(BulletTest, ARayGrowsThroughWallsAndHurtsOnceWhenHalfGrown) {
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
  EXPECT_NEAR(Bullets().at(0)->line->points.at(1).x, 3 - 16 * 0.96f, 0.01f);
  EXPECT_TRUE(RunUntilBulletsEnd(6));
}

TEST_F(BulletTest, AFieldGoesWithItsFirerAndHurtsOnce) {
  gunner.DomainRate = 2;
  RangedWeapon& weapon = Arm(gunner, bullet2_desert);
  weapon.isDomain = true;
  Fire(weapon, hero);
  RunSeconds(0.2);
  EXPECT_EQ(Lost(hero), 0);
  gunner.Owner().SetPosition(hero.GetPos() + Vec2{0.9f, 0});
  RunSeconds(0.5);
  EXPECT_EQ(Lost(hero), 2 * kMonsterAttack);
  EXPECT_NEAR(Distance(Shot().Position(), gunner.GetPos()), 0, 0.01f);
}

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

TEST_F(BulletTest, TheNinjaShurikenHuntsOneAfterAnotherAndOutlastsTheFight) {
  Monster& weakling = AddMonster({0, kStanding});
  RangedWeapon& weapon = Arm(hero, bullet_ninja_shuriken);
  weapon.isGhost = true;
  Fire(weapon, nullptr, {-3, 5});
  ASSERT_TRUE(RunUntil([&] { return Lost(gunner) > 0; }));
  EXPECT_TRUE(weakling.isDead);
  EXPECT_EQ(Lost(gunner), 1.5f * kHeroAttack);
  scene.room.isPassClear = true;
  RunSteps(3);
  EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(BulletTest, TheNinjaShurikenHuntsTheNearestSeenOrNot) {
  Monster& hidden = AddSturdy(-5);
  AddBlock({{-4.1f, 0}, {-3.9f, 4}});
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

TEST_F(BulletTest, AnOrbHurtsAndBurnsWhatItTouchesOnceLearned) {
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
