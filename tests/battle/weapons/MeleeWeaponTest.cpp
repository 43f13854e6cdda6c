/*
 * Puts a melee weapon below the gunner and runs its kinds of attack, checking where the body ends
 * up, whom it hurts and that all is put back afterwards. Attack sets the kind and the aim and
 * starts the weapon, whose callback counts up ends. RunToTheEnd waits for that count and then
 * checks the restored state. Tests that need the body in mid-air call Hover first, as its movement
 * would otherwise carry it off.
 */
#include "battle/weapons/MeleeWeapon.h"

#include "battle/combat/Ids.h"
#include "battle/creature/BioAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/RigidBody.h"
#include "support/WeaponFixture.h"

namespace moonleaf {
namespace {

using namespace test;
using enum MeleeWeaponType;

class MeleeWeaponTest : public WeaponFixture {
 protected:
  MeleeWeaponTest() {
    auto& area = SceneObject::Create("area", &weapon.Owner()).Add<CircleCollider>();
    area.isTrigger = true;
    weapon.atkCollider = area;
    weapon.aniName = {"jumpUp", "move", "jumpDownLD"};
    weapon.warning = SceneObject::Create("warning");
    weapon.warning->SetActive(false);
    weapon.Init(gunner, 0);
  }

  // The count starts anew, so it belongs to this attack alone. The aim has to be on the gunner
  // before Atk, which is not given it as an argument.
  void Attack(MeleeWeaponType kind, Vec2 aim) {
    ends = 0;
    weapon.meleeWeaponType = kind;
    gunner.endAimPos = aim;
    weapon.Atk([this] { ++ends; }, true);
  }

  // The seconds until the attack is over, after which all must be as it was.
  double RunToTheEnd() {
    const double start = Time::Now();
    EXPECT_TRUE(RunUntil([this] { return ends > 0; }));
    const double seconds = Time::Now() - start;
    // A callback that came twice would show in this extra second, and ends has to be exactly 1.
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(gunner.ani->Enabled());
    EXPECT_FALSE(gunner.isFlashing || weapon.atkCollider->IsRunning() || weapon.warning->Active());
    return seconds;
  }

  // Switches off the creature's own movement and makes the body kinematic, so that it stays where
  // it is put and only the attack moves it.
  void Hover(Vec2 pos) {
    gunner.fsm->SetEnabled(false);
    gunner.Owner().Require<RigidBody>().isKinematic = true;
    gunner.Owner().SetPosition(pos);
  }

  // Member initialisers run before the constructor's body, so the weapon is already below the
  // gunner when the body fills it in and calls Init.
  MeleeWeapon& weapon = SceneObject::Create("melee", &gunner.Owner()).Add<MeleeWeapon>();
  int ends = 0;
};

TEST_F(MeleeWeaponTest, AStrikeHurtsEveryOpponentInItsCircle) {
  Monster &comrade = AddSturdy(1.5f), &neutral = AddSturdy(2);
  Monster& bystander = AddMonster({1.7f, kStanding}, NewRow(BioType::Npc));
  // This monster is moved to the hero's team and so becomes an opponent of the gunner. The
  // collider's centre is at 3 - 1.4 = 1.6, with all four creatures close around it.
  neutral.tt = TeamType::Our;
  hero.Owner().SetPosition({1.2f, kStanding});
  weapon.atkCollider->Owner().SetLocalPosition({-1.4f, 0});
  weapon.skillBallTime = 0.5f;
  Attack(Normal, hero.GetPos());
  RunSeconds(0.45);
  EXPECT_EQ(Lost(neutral), 0);
  // The hero may have lost health before the strike, so his loss is measured from here. The strike
  // is due at 0.5 seconds, between the two checks.
  const float heroLost = Lost(hero);
  RunSeconds(0.1);
  EXPECT_EQ(Lost(neutral), kMonsterAttack);
  EXPECT_GE(Lost(hero), heroLost + kMonsterAttack);
  EXPECT_EQ(Lost(comrade) + Lost(bystander), 0);
  RunToTheEnd();
}

TEST_F(MeleeWeaponTest, ARushGoesItsLengthAndRestsUnlessAWallStopsIt) {
  Hover({3, 3});
  Attack(RedHeadRush, {2, 3});
  // The rush covers 4 units, from 3 to -1, although the aim is only one unit away. The sum of
  // times is 0.4 before it, 0.75 for the way and 1 of rest.
  EXPECT_NEAR(RunToTheEnd(), 0.4 + 0.75 + 1, 0.05);
  EXPECT_EQ(gunner.GetPos(), Vec2(-1, 3));

  // An aim at its own place gives no direction. The body has to stay there, and the attack must
  // end all the same.
  Attack(RedHeadRush, gunner.GetPos());
  RunToTheEnd();
  EXPECT_EQ(gunner.GetPos(), Vec2(-1, 3));

  Attack(RedHeadRush, {-1, 9});
  // At 4 / 0.75 = 5.33 units a second, the 2.8 units to the ceiling take 0.53 seconds. With the
  // 0.4 before it that is below 1, which leaves no room for the rest.
  EXPECT_LT(RunToTheEnd(), 1);
  EXPECT_NEAR(gunner.GetPos().y, 5.8f, 0.15f);
}

TEST_F(MeleeWeaponTest, AChargeRunsLevelAndShowsItsHitArea) {
  weapon.speed = 3;
  Attack(ThreeStageAtk, {2, 4});
  RunSeconds(1);
  EXPECT_TRUE(weapon.atkCollider->IsRunning());
  EXPECT_TRUE(gunner.fsm->facingLeft);
  RunToTheEnd();
  // The height of the aim plays no part, and the charge runs on past the aim's x of 2 to 0.
  EXPECT_LT(Distance(gunner.GetPos(), {0, kStanding}), 0.05f);

  const float x = gunner.GetPos().x;
  // Straight above, the aim gives no side to run to. The body keeps its x, but the attack still
  // takes its time.
  Attack(ThreeStageAtk, {x, 4});
  EXPECT_GT(RunToTheEnd(), 1.4);
  EXPECT_EQ(gunner.GetPos().x, x);
}

TEST_F(MeleeWeaponTest, AWallStopsAChargeAndThrowsTheRecoilerBack) {
  Attack(ThreeStageAtk, {5, 0});
  RunToTheEnd();
  EXPECT_NEAR(gunner.GetPos().x, 4.8f, 0.1f);

  // The copied row changes the Id for this gunner only. It has to live until the attack is over,
  // as the gunner points to it.
  BioSetting recoiler = *gunner.config;
  recoiler.Id = BioId::kRecoiler;
  gunner.config = &recoiler;
  gunner.fsm->dashDistance = 2;
  Attack(ThreeStageAtk, {6, 0});
  RunToTheEnd();
  EXPECT_LT(gunner.GetPos().x, 4);
}

// Its collider may sit elsewhere; walls are looked for ahead of where the creature is.
TEST_F(MeleeWeaponTest, AChargeLooksForWallsAheadOfTheCreaturesPlace) {
  AddBlock({{-1.2f, 0}, {-1, 0.8f}});
  Hover({1, 0.6f});
  // The box now sits a unit higher, above the top of the low wall at 0.8. A search from the box
  // would miss the wall, and the body would run past it.
  gunner.fsm->collider().SetOffset({0, 1});
  Attack(ThreeStageAtk, {-3, 0.6f});
  RunToTheEnd();
  EXPECT_GT(gunner.fsm->Box().min.x, -1) << "stopped short of the low wall";
}

TEST_F(MeleeWeaponTest, TheSpiderWarnsDropsAndHurtsTheColumnBelowItsStart) {
  Hover({-3, 5});
  Attack(BigSpider, {2, 0});
  RunSeconds(0.5);
  // At half a second it only warns: it still hangs at its height and cannot be hit. It comes down
  // at the aim, but hurts the hero, who is below the place where it started.
  EXPECT_TRUE(weapon.warning->Active() && gunner.isFlashing);
  EXPECT_EQ(gunner.GetPos().y, 5);
  RunToTheEnd();
  EXPECT_NEAR(gunner.GetPos().y, 0.9f, 0.15f);
  EXPECT_EQ(Lost(hero), kMonsterAttack);
}

TEST_F(MeleeWeaponTest, TheSpiderLandsWithoutGroundAndItsWebHurtsWhileOpen) {
  weapon.eff = SceneObject::Create("web").Add<SkeletonRenderer>();
  weapon.eff->SetData(Globals::LoadSync<SkeletonData>("Skeleton/big_spider_web.skeleton"));
  // Without a selected room there is no ground to find, and the spider lands at the aim's x, 9
  // units below its start. The 0.3 in the sum is the time set on the weapon.
  scene.room.sel = {};
  hero.godTime = 0.5f;
  weapon.time = 0.3f;
  Hover({-3, 5});
  Attack(BigSpider, {2, 0});
  EXPECT_NEAR(RunToTheEnd(), 0.6 + 0.3 + 0.2, 0.05);
  RunSeconds(1);
  EXPECT_EQ(gunner.GetPos(), Vec2(2, -4));
  EXPECT_EQ(Lost(hero), 3 * kMonsterAttack);
}

// Hiding stops the wielder's tasks; the attack must end all the same, and the next one too.
TEST_F(MeleeWeaponTest, HidingTheWielderEndsItsAttack) {
  // Each delay falls in the middle of its attack. The rush is hidden after 0.6 seconds, when its
  // 0.4 of preparation are over and it is on its way.
  const struct {
    MeleeWeaponType kind;
    double hiddenAfter;
  } attacks[] = {{Normal, 0.2}, {RedHeadRush, 0.6}, {ThreeStageAtk, 1}, {BigSpider, 0.5}};
  for (const auto& [kind, hiddenAfter] : attacks) {
    SCOPED_TRACE(static_cast<int>(kind));
    Hover({3, 3});
    Attack(kind, {-1, 3});
    RunSeconds(hiddenAfter);
    gunner.Owner().SetActive(false);
    const Vec2 hiddenAt = gunner.GetPos();
    RunSeconds(3);
    EXPECT_EQ(gunner.GetPos(), hiddenAt) << "nothing drags a hidden body on";
    gunner.Owner().SetActive(true);
    RunToTheEnd();
    Attack(kind, {-1, 3});
    RunToTheEnd();
  }
}

TEST_F(MeleeWeaponTest, DeathEndsAChargeAndIsPlayedToItsEnd) {
  // The body may be destroyed at the end of its death, so it is watched through a Ref, which can
  // be tested for that, as a plain reference cannot.
  const Ref<Monster> body = gunner;
  Attack(ThreeStageAtk, {-5, 0});
  RunSeconds(0.8);
  Hurt(gunner, 1e6f);
  RunFrames(2);
  EXPECT_EQ(ends, 1);
  // The charge was heading for -5 and has to stop with the death instead of carrying the body on.
  EXPECT_GT(gunner.GetPos().x, 1);
  EXPECT_TRUE(RunUntil([&] { return !body || !body->Owner().Active(); }));
}

}  // namespace
}  // namespace moonleaf
