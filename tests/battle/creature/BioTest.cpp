/*
 * Follows creatures through a running scene, from set-up to hurts, heals, death, drops, splits and
 * revival. Tests place a row, an old attr or room settings first and then run frames, because the
 * creature takes them up there. Health then moves through Hurt and TransformHP, and the outcome is
 * read from the creature and from the shared scene.loot, scene.run and RunSave. DeathTest plays
 * one script over a table of kinds of death. Many effects arrive late, so the time run between
 * steps is part of what is checked.
 */
#include "battle/creature/BioFixture.h"

#include "battle/combat/Skill.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Loot.h"
#include "battle/scene/RunState.h"
#include "battle/world/DropCoin.h"
#include "engine/animation/SkeletonRenderer.h"
#include "support/Level.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

using BioTest = BioFixture;

TEST_F(BioTest, SetUpAppliesTheRowTheRoomAndTheMap) {
  const GameLevelsSetting level{.AttackDifficulty = 200, .HpDifficulty = 150};
  // The room keeps only a pointer, so level has to outlive the frames below.
  scene.room.curGameLevelConfig = &level;
  BioSetting& row = NewRow();
  row.Attributes = "623^1|613^200";
  // Two entries for the same row: the first one wins, so MoveMode becomes 3.
  scene.room.mapAttrList = {{row.Id, {{AttrId::MoveType, 3}}}, {row.Id, {{AttrId::MoveType, 4}}}};
  Monster& monster = AddMonster({3, 1}, row);
  RunSave::CurHp.Set(120);
  RunFrames(2);

  // The difficulties are percentages: 100 health at 150 gives 150, and 10 attack at 200 gives 20.
  EXPECT_EQ(monster.attr->curHp, 150);
  EXPECT_EQ(monster.attr->Attack.Val(), 20);
  EXPECT_EQ(monster.MoveMode, 3);
  EXPECT_EQ(monster.fsm->groundSpeed, 2);
  EXPECT_EQ(monster.Owner().Scale(), Vec2(2));
  // The bar keeps its own scale of 1 although the body is at 2.
  EXPECT_EQ(monster.Owner().Find("MonsterBar")->Scale(), Vec2(1));
  // The hero starts from the saved health, not from the full 500.
  EXPECT_EQ(hero.attr->curHp, 120);
}

TEST_F(BioTest, EliteRoomsBringElitesAndCopiesUpToTheirCap) {
  constexpr int kOni = 11;
  const ComConfigSetting& copies = *ComConfigSettings::Get(ConfigId::kCopies);
  Globals::playMode() = Globals::GamePlayMode::Elite;
  // Weights of 1 make the elite and the copies certain under the rigged dice; the daruma stays
  // plain even so.
  scene.room.eliteNormal = scene.room.curNormalCopyWeight = 1;
  const auto add = [&](int id) {
    Monster& monster = *scene.room.AddBio(id, {2, kStanding});
    monster.TryElite();
    return Ref<Monster>(monster);
  };
  const Ref<Monster> daruma = add(BioId::kDaruma);
  const Ref<Monster> first = add(kOni);
  RunFrames(2);
  EXPECT_FALSE(daruma->isElite);
  EXPECT_TRUE(first->isElite && first->outLine->Active());
  ASSERT_EQ(scene.room.curMonsterList.size(), 2 + copies.Param3);
  // The first two in the list are the daruma and the original, so the copies start at index 2.
  for (const Ref<Monster>& copy : std::span(scene.room.curMonsterList).subspan(2)) {
    EXPECT_TRUE(copy->isCopy && copy->isElite) << copy->Owner().Name();
    EXPECT_EQ(copy->id, kOni);
  }

  // Ends only because each new original brings copies that raise copynum. Once the cap is reached,
  // another original adds just itself, hence count + 1.
  while (scene.room.copynum < copies.Param4) {
    add(kOni);
    RunFrames(2);
  }
  const size_t count = scene.room.curMonsterList.size();
  add(kOni);
  RunFrames(2);
  EXPECT_EQ(scene.room.curMonsterList.size(), count + 1);
}

TEST_F(BioTest, ACreatureWithoutARowSaysSoAndStaysIdle) {
  ExpectError("dummy not find for bio setting");
  // Cleared before the first frame, so set-up is what meets the missing row.
  AddMonster({3, kStanding}).config = nullptr;
  RunFrames(3);
}

TEST_F(BioTest, AFrogKeepsTheRowAndTheHealthOfWhatItWas) {
  Monster& boss = AddMonster({3, kStanding}, NewRow(BioType::boss));
  RunFrames(1);
  Hurt(boss, 30);
  BioSetting& frogRow = NewRow();
  frogRow.Id = BioId::kFrog;
  Monster& frog = AddMonster({3, kStanding}, frogRow);
  // Must be set before the frog's first frame, which takes over the boss's row, its kind and the
  // 70 health it had left.
  frog.oldAttr = boss.attr;
  RunFrames(1);
  EXPECT_TRUE(frog.isFrog);
  EXPECT_EQ(frog.config, boss.config);
  EXPECT_EQ(frog.bt, BioType::boss);
  EXPECT_EQ(frog.attr->curHp, 70);
}

TEST_F(BioTest, InvincibilityStopsAllButForcedHurtsAndAShieldStopsThoseToo) {
  RunFrames(1);
  const Calc::HurtInfo hit{.target = hero, .realVal = 10, .value = 10};
  hero.TransformHP(hit);
  // Falls within the invincible time after the first blow and takes nothing: 500 - 10 = 490. The
  // forced 5 still lands and gives 485, the shield stops the 100, and after godTime a last 10
  // leaves 475, which is also what the save holds.
  hero.TransformHP(hit);
  EXPECT_EQ(hero.attr->curHp, 490);
  Hurt(hero, 5);
  hero.isOpenShiled = true;
  Hurt(hero, 100);
  hero.isOpenShiled = false;
  RunSeconds(hero.godTime + 0.1);
  hero.TransformHP(hit);
  EXPECT_EQ(RunSave::CurHp.Get(), 475);
}

TEST_F(BioTest, HealsArriveLateAndStopAtFullHealth) {
  const float share = Learn(SkillId::kSecondWind)->config.Param1;
  RunFrames(1);
  Hurt(hero, 100);
  // A blow that misses is what sets off the skill. It heals a share of the full 500, rounded down,
  // and the health is still 400 right after the call.
  hero.TransformHP({.target = hero, .isHit = false});
  EXPECT_EQ(hero.attr->curHp, 400);
  RunSeconds(0.4);
  EXPECT_EQ(hero.attr->curHp, 400 + std::floor(500 * share));
  hero.TransformHP(Calc::HurtInfo::ForcedHeal(nullptr, hero, 1000));
  RunSeconds(0.4);
  EXPECT_EQ(hero.attr->curHp, 500);
}

TEST_F(BioTest, DamageIsReflectedOnce) {
  Monster& monster = AddMonster({3, kStanding});
  RunFrames(1);
  hero.attr->ReboundDamagePercent.SetVal(0.5f);
  monster.attr->ReboundDamagePercent.SetVal(0.5f);
  Hurt(hero, 40, &monster);
  // The hero loses 40 and sends back half, 20. If that were reflected in turn, the hero would lose
  // 10 more and stand at 450.
  EXPECT_EQ(hero.attr->curHp, 460);
  EXPECT_EQ(monster.attr->curHp, 80);
}

TEST_F(BioTest, AKillIsCountedPaidAndRewardedOnce) {
  scene.loot.normal = {{7, 7}, {3, 3}, {}};
  Monster& monster = AddMonster({3, kStanding});
  // A Ref turns empty when the creature is destroyed, which the last check needs; the plain
  // reference must not be used by then.
  const Ref<Monster> remains = monster;
  monster.dropIDList.push_back({.num = 2, .selectID = ItemId::kReviveCoin});
  scene.loot.dropLoveInfoList = {{monster.id, 1, 0.1f}};
  RunFrames(1);
  hero.attr->KIllResponsePercent.SetVal(0.02f);
  Hurt(hero, 200);
  monster.TransformHP({.fire = hero, .target = monster, .isOneKill = true});
  // A blow to the dead monster, which must not count, pay or drop a second time.
  Hurt(monster, 10, &hero);
  RunSeconds(2);

  EXPECT_EQ(scene.run.killBio.At(monster.id), 1);
  EXPECT_EQ(scene.loot.curPassDropCoin, 7);
  EXPECT_EQ(scene.loot.allDropNum, 4);
  EXPECT_EQ(scene.loot.curDropCoin.size(), 4);
  // 500 - 200 = 300, then 0.02 of 500 for the kill and 0.1 of 500 from dropLoveInfoList.
  EXPECT_EQ(hero.attr->curHp, 300 + 10 + 50);
  EXPECT_FALSE(monster.Owner().Active());
  RunSeconds(9);
  EXPECT_FALSE(remains);
}

TEST_F(BioTest, CoinsWaitUntilAllowedAndReachEvenAHeroWhoStandsOnThem) {
  scene.loot.normal.coinsShown = {2, 2};
  Monster& near = AddMonster({3, kStanding});
  Monster& far = AddMonster({-4, kStanding});
  RunFrames(1);
  Hurt(near, 100);
  Hurt(far, 100);
  hero.Owner().SetPosition(near.GetPos());
  RunSeconds(3);
  ASSERT_EQ(scene.loot.curDropCoin.size(), 4);
  // Until this is set the coins stay, even the ones under the hero's feet. A coin that has not
  // landed would stay forbidden and fail the checks below.
  for (const Ref<DropCoin>& coin : scene.loot.curDropCoin) coin->isCanBomb = coin->isLand;
  RunSeconds(2);
  EXPECT_TRUE(scene.loot.curDropCoin.empty());
  EXPECT_EQ(scene.loot.allDropBombNum, 4);
}

TEST_F(BioTest, SplitCreaturesAppearEvenAfterAVeryShortDeath) {
  BioSetting& row = NewRow();
  row.DeathSplit = "1^0";
  Monster& parent = AddMonster({3, kStanding}, row);
  for (int i = 0; i < 2; ++i) {
    Monster& child = AddMonster(parent.GetPos());
    child.isSubBio = true;
    // The children wait inactive in the parent's list until its death switches them on.
    child.Owner().SetActive(false);
    parent.subChildList.emplace_back(child);
  }
  RunFrames(1);
  Hurt(parent, 100);
  // Ten times the speed makes the death animation very short, so the split has little time to
  // happen in.
  parent.ani->spine->bone->timeScale = 10;
  RunSeconds(0.3);
  EXPECT_FALSE(parent.Owner().Active());
  for (const Ref<Bio>& child : parent.subChildList) {
    EXPECT_TRUE(child->Owner().Active());
    EXPECT_GT(Distance(child->GetPos(), parent.GetPos()), 0.7f);
    Hurt(*child, 100);
  }
  RunSeconds(1);
  // Three creatures have died by now, but there is one coin and one entry in killBio.
  EXPECT_EQ(scene.loot.curDropCoin.size(), 1);
  EXPECT_EQ(scene.run.killBio.size(), 1);
}

// How each kind of death ends: the body bursts and the drops end it, or it stays for its death
// animation. Either way the end comes once, and the killer is paid once.
struct DeathCase {
  const char* name;
  BioType kind;
  // Goes into the row's DeathSplit: "0" for no split, "1^0" for a splitting one.
  std::string split;
  // When set, the row belongs to the creature the frog was, and the frog is the one that dies.
  bool isFrog;
  // Whether the spine's object is already inactive 0.3 s after the death.
  bool bursts;
};

// GoogleTest finds this by the argument's type to print a failing case, so it must stay in the
// same namespace as DeathCase.
void PrintTo(const DeathCase& death, std::ostream* out) { *out << death.name; }

class DeathTest : public BioFixture, public testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, EndsOnceInTheWayOfItsKind) {
  const DeathCase& death = GetParam();
  BioSetting& row = NewRow(death.kind);
  row.DeathSplit = death.split;
  // A pointer, because a frog may take the place of the first creature below.
  Monster* dying = &AddMonster({3, kStanding}, row);
  if (death.isFrog) {
    BioSetting& frogRow = NewRow();
    frogRow.Id = BioId::kFrog;
    Monster& frog = AddMonster(dying->GetPos(), frogRow);
    frog.oldAttr = dying->attr;
    dying->Owner().SetActive(false);
    dying = &frog;
  }
  RunFrames(1);
  hero.attr->KIllResponsePercent.SetVal(0.02f);
  Hurt(hero, 100);
  Hurt(*dying, 100, &hero);
  RunSeconds(0.3);
  EXPECT_EQ(dying->ani->spine->Owner().Active(), !death.bursts);
  RunSeconds(2);
  EXPECT_FALSE(dying->Owner().Active());
  // 500 - 100 + 0.02 * 500 = 410; a second payment would make it 420.
  EXPECT_EQ(hero.attr->curHp, 410);
}

// A frog of a splitter bursts where the splitter itself does not, while a frog of a boss stays for
// its animation as the boss does. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DeathTest,
    testing::Values(DeathCase{"Walker", BioType::normal, "0", false, true},
                    DeathCase{"Splitter", BioType::normal, "1^0", false, false},
                    DeathCase{"Boss", BioType::boss, "0", false, false},
                    DeathCase{"FrogOfASplitter", BioType::normal, "1^0", true, true},
                    DeathCase{"FrogOfABoss", BioType::boss, "0", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BioTest, AFrogOfASplittingMonsterLeavesItsSplitBehind) {
  constexpr int kPigBig = 14;
  Monster& pig = *scene.room.AddBio(kPigBig, {3, kStanding});
  RunFrames(1);
  // Passing the pig's attr makes the frog remember what it was, and so it has the pig's two
  // children to leave behind.
  Monster& frog = *scene.room.AddBio(BioId::kFrog, pig.GetPos(), pig.attr);
  pig.Owner().SetActive(false);
  RunFrames(1);
  Hurt(frog, 10000, &hero);
  RunSeconds(1);
  EXPECT_FALSE(frog.Owner().Active());
  ASSERT_EQ(frog.subChildList.size(), 2);
  for (const Ref<Bio>& child : frog.subChildList) EXPECT_TRUE(child->Owner().Active());
}

TEST_F(BioTest, ARevivedCreatureCanDieAgain) {
  Monster& boss = AddMonster({3, kStanding}, NewRow(BioType::boss));
  RunFrames(1);
  int deaths = 0;
  // Counts finished death animations. Without clearing isPlayedDeadAni the second life would play
  // none and the count would stay at 1.
  boss.ani->deadAniPlayOverCallback = [&] { ++deaths; };
  for (int life = 1; life <= 2; ++life) {
    Hurt(boss, 100);
    RunSeconds(2);
    EXPECT_EQ(deaths, life);
    // As the hero's revive does.
    boss.isDead = boss.ani->isPlayedDeadAni = false;
    boss.SetHP(100, nullptr, true);
    RunFrames(1);
  }
}

TEST_F(BioTest, OnlyALivingPresentFoeBumpsTheHero) {
  // Both foes overlap the hero, so only isFlashing and isDead keep them from bumping.
  AddMonster({0.2f, kStanding}).isFlashing = true;
  AddMonster({-0.2f, kStanding}).isDead = true;
  RunFrames(5);
  EXPECT_EQ(hero.attr->curHp, 500);
  AddMonster({0.2f, kStanding});
  RunFrames(8);
  // One bump for 10, which also throws the hero upward.
  EXPECT_EQ(hero.attr->curHp, 490);
  EXPECT_GT(hero.GetPos().y, kStanding + 0.1f);
}

TEST_F(BioTest, KnockBackIsLessenedByResistanceAndStoppedByFrost) {
  Monster& monster = AddMonster({2, kStanding});
  RunFrames(5);
  monster.attr->BulletResistance.SetVal(50);
  Bio::Dash(hero, monster, hero.GetPos(), false, 150);
  RunSeconds(1);
  const float x = monster.GetPos().x;
  // With a resistance of 50, a dash of 150 carries the monster about one unit, from 2 to 3.
  EXPECT_NEAR(x, 3, 0.2f);
  monster.SetFreeze(true, false);
  Bio::Dash(hero, monster, hero.GetPos(), false, 150);
  RunSeconds(1);
  EXPECT_EQ(monster.GetPos().x, x);
  EXPECT_TRUE(monster.isFreeze);
}

TEST_F(BioTest, AWebHoldsFromTheLandingAndNotAgainUntilItsCoolDownEnds) {
  hero.Owner().SetPosition({0, 2});
  RunFrames(3);
  // Called in the air, so nothing is frozen yet. The web's time runs from this call: at 0.8 s the
  // hero has landed and is held, and at 1.2 s the one second is over. The next call comes within
  // the cool-down of 2 and does nothing.
  hero.TryStuck(1, 2);
  EXPECT_FALSE(hero.fsm->frozen());
  RunSeconds(0.8);
  EXPECT_TRUE(hero.fsm->frozen());
  RunSeconds(0.4);
  hero.TryStuck(1, 2);
  EXPECT_FALSE(hero.isFreeze || hero.fsm->frozen());

  RunSeconds(1);
  hero.Owner().SetPosition({0, 5});
  RunFrames(3);
  // The cool-down has passed, but 0.1 s runs out during the fall from 5.
  hero.TryStuck(0.1f, 2);
  RunSeconds(1.5);
  EXPECT_FALSE(hero.fsm->frozen()) << "the web was gone before the landing";
}

}  // namespace
}  // namespace moonleaf::test
