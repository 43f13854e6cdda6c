/*
 * Checks how monsters choose weapons, see and aim, fly, teleport and summon. Apart from the first
 * test, which asks AttackChoice directly, each puts a hero of great health and one or more
 * monsters into a room and runs it until a flag or a position shows the behaviour. Where the
 * outcome hangs on chance, the game's random source is rigged, and a cleared room is brought about
 * by setting its flag by hand.
 */
#include <gmock/gmock.h>

#include "MonsterRoom.h"
#include "battle/ai/AttackChoice.h"
#include "battle/ai/Summoning.h"
#include "battle/ai/TestAI.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/movement/Fsm2d.h"
#include "battle/weapons/AimRay.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;

class MonsterAITest : public MonsterRoom {
 protected:
  // Gives the name of the animation on the body's track, or an empty one if nothing plays there.
  static std::string_view Playing(const Bio& bio) {
    const TrackEntry* current = bio.ani->spine->bone->Current(SpineAnimation::kBodyTrack);
    return current ? current->Name() : "";
  }
};

TEST_F(MonsterAITest, WeaponsTakeTurnsOrAreDrawnByGroup) {
  int draws = 0;
  // The rigged source counts its calls, which lets the test prove that taking turns draws nothing.
  Random::Game().Rig([&draws] {
    ++draws;
    return 0.5f;
  });
  AttackChoice turns("0");
  std::vector<int> order;
  // Each index is read before the update moves on, so four passes show 0, 1, 2 and the return to
  // 0.
  for (int i = 0; i < 4; ++i, turns.UpdateIndex(3, 2)) order.push_back(turns.GetAtkIndex().at(0));
  EXPECT_THAT(order, ElementsAre(0, 1, 2, 0));
  EXPECT_EQ(draws, 0) << "taking turns throws no dice";

  // Of the draws 0 to 4, the first group takes four.
  RigDice(0.79f);
  // Two groups: weapons 0 and 1 together with the number 3, and weapon 2 with the number 1. Over
  // five draws, 0.79 comes to 3.95 and so draw 3, still the first group's; 0.81 comes to 4.05,
  // draw 4, which is the second's.
  AttackChoice groups("0-1#3|2#1");
  EXPECT_THAT(groups.GetAtkIndex(), ElementsAre(0, 1));
  RigDice(0.81f);
  groups.UpdateIndex(3, 0);
  EXPECT_THAT(groups.GetAtkIndex(), ElementsAre(2));
  EXPECT_EQ(groups.curAtkIndex, 0);
  // A lone group is chosen even with the number 0.
  EXPECT_THAT(AttackChoice("1#0").GetAtkIndex(), ElementsAre(1));
}

TEST_F(MonsterAITest, OnlyAMonsterThatNeedsNoSightAttacksThroughAWall) {
  AddSturdyHero({-3, kStanding});
  // The wall reaches the ceiling, so neither monster can see the hero past it.
  AddBlock({{-0.5f, 0}, {0.5f, kRoom.max.y}});
  const Monster& lion = Spawn("stone_lion", {2, kStanding});
  const Monster& archer = Spawn("archer", {4, kStanding});
  EXPECT_TRUE(RunUntil([&] { return archer.isAtking; }));
  // RunUntil gives up after its time limit and returns false, so this waits that limit out without
  // seeing the lion attack.
  EXPECT_FALSE(RunUntil([&] { return lion.isAtking; }));
}

TEST_F(MonsterAITest, ALockedAimCanBeDodged) {
  Player& hero = AddSturdyHero({-3, kStanding});
  AddPlank(-4, -2, 3);
  const Monster& lion = Spawn("stone_lion", {3, kStanding});
  // This is the moment between the end of aiming and the end of the attack, when the ray no longer
  // follows the hero.
  ASSERT_TRUE(RunUntil([&] { return lion.isAtking && !lion.isAiming; }));
  EXPECT_TRUE(lion.ray->isStopFollow);
  // The hero jumps onto the plank at a height of 3. The aim has to stay below 1, where the hero
  // stood, and the attack must miss.
  hero.Owner().SetPosition({-3, 3 + kStanding});
  ASSERT_TRUE(RunUntil([&] { return !lion.isAtking; }));
  EXPECT_LT(lion.endAimPos.y, 1);
  EXPECT_EQ(hero.attr->curHp, kHeroHealth);
}

// Also once it has been through a wind area, which takes the area that it flies in as it leaves.
TEST_F(MonsterAITest, AFlyerReachesTheHeroRoundAWall) {
  Player& hero = AddSturdyHero({-3, kStanding});
  // The wall is 4.2 high and open above, so the way to the hero leads over it; the highest point
  // reached proves that the bat took it.
  AddBlock({{-0.5f, 0}, {0.5f, 4.2f}});
  for (const bool isOutOfWind : {false, true}) {
    Monster& bat = Spawn("bat", {3, 1});
    RunFrames(2);
    if (isOutOfWind) bat.fsm->FreedomAreaExit();
    float highest = 0;
    const auto hasStruck = [&] {
      highest = std::max(highest, bat.GetPos().y);
      return hero.attr->curHp < kHeroHealth;
    };
    EXPECT_TRUE(RunUntil(hasStruck, 15 * kFramesPerSecond)) << isOutOfWind;
    EXPECT_GT(highest, 4.2f) << isOutOfWind;
    bat.Owner().DestroyNow();
    // Without full health again, the second pass would count as struck before its bat had moved.
    hero.SetHP(kHeroHealth, nullptr, true);
  }
}

// Only a timer that has run past its end calls a drifting flyer in, not one that has come to 0:
// frames of one physics step each bring a first wait of two steps to exactly 0.
TEST_F(MonsterAITest, AFlyerDriftsOnWhileItsTimerStandsAtZero) {
  AddSturdyHero({-3, kStanding});
  Monster& bat = Spawn("bat", {-1.5f, 1});
  BioSetting& row = NewRow();
  // The changes go into a copy, which leaves the bat's own row in the settings as it was.
  row = *bat.config;
  row.FirstFlash = "0.04|0.04";
  bat.config = &row;
  // The wait of 0.04 is two steps long, so most of these 25 steps come after it has run out.
  for (int step = 0; step < 25; ++step) {
    RunSteps(1);
    ASSERT_FALSE(bat.isAiming || bat.isAtking) << "step " << step;
  }
}

TEST_F(MonsterAITest, TeleportersComeCloserAndReappearInTheOpen) {
  struct Case {
    const char* name;
    Vec2 start;
    bool ontoHero;
  };
  const Player& hero = AddSturdyHero({-4, kStanding});
  AddBlock({{-0.5f, 0}, {0.5f, 2.5f}});
  for (const auto& [name, start, ontoHero] :
       {Case{"tanuki", {4, kStanding}, false}, Case{"snow_maiden", {4, 4}, false},
        Case{"skull", {4, 4}, true}}) {
    Monster& monster = Spawn(name, start);
    int hops = 0;
    for (int frame = 0; frame < 20 * kFramesPerSecond && hops < 3; ++frame) {
      const Vec2 before = monster.GetPos();
      RunFrames(1);
      // A move of less than 1 unit in a frame is ordinary movement; anything more is taken as a
      // hop.
      if (Distance(monster.GetPos(), before) < 1) continue;
      ++hops;
      const Vec2 hopTo = monster.GetPos(), heroAt = hero.GetPos();
      // Only the first hop must bring it closer, as later ones may start from beside the hero.
      if (hops == 1) {
        EXPECT_LT(Distance(hopTo, heroAt), Distance(before, heroAt)) << name;
      }
      if (ontoHero) {
        EXPECT_LT(Distance(hopTo, heroAt), 1e-3) << name;
      }
      RunSteps(1);  // a frame may hold no step, and only a step takes it out of what it landed in
      // The body is shrunk slightly, so that resting against the ground does not count as being
      // stuck in it.
      const Bounds body = monster.fsm->Box().Grown(-0.01f);
      EXPECT_FALSE(Physics::Overlaps(Shape::Box(body), kGround)) << name << " at " << hopTo.x;
      EXPECT_TRUE(kRoom.Contains(monster.GetPos())) << name;
    }
    EXPECT_GT(hops, 0) << name;
    // Each teleporter is killed and gone before the next one enters.
    Hurt(monster, monster.attr->curHp);
    ASSERT_TRUE(RunUntil([&] { return !monster.Owner().Active(); })) << name;
  }
}

TEST_F(MonsterAITest, TheSpiderClimbsBackToItsHeightAfterADrop) {
  AddSturdyHero({-3, kStanding});
  const Monster& spider = Spawn("big_spider", {2, 4});
  // The second round shows that the climb leaves the spider ready to drop again.
  for (int drop = 0; drop < 2; ++drop) {
    ASSERT_TRUE(RunUntil([&] { return spider.GetPos().y < 1.2f; }, 20 * kFramesPerSecond));
    ASSERT_TRUE(RunUntil([&] { return spider.GetPos().y > 3.4f; }));
  }
}

TEST_F(MonsterAITest, AClearedRoomGetsNoSummonsButTheAttackEnds) {
  AddSturdyHero({-3, kStanding});
  scene.room.isPassClear = true;
  for (const char* name : {"fox_priest", "moth"}) {
    const Monster& summoner = Spawn(name, {3, 2});
    // Waiting for the start as well as the end rules out a summoner that simply never attacks in a
    // cleared room.
    ASSERT_TRUE(RunUntil([&] { return summoner.isAtking; })) << name;
    ASSERT_TRUE(RunUntil([&] { return !summoner.isAtking; })) << name;
  }
  // The two summoners themselves are all that may be alive.
  EXPECT_EQ(Living().size(), 2);
}

// The first distance drawn is kept for the free place that serves when no place on the line is in
// sight of the hero.
TEST_F(MonsterAITest, AThrowLandsInSightOfTheHeroAtADistanceDrawnAfterTheFallback) {
  AddSturdyHero({-4, kStanding});
  const Monster& priest = Spawn("fox_priest", {2, kStanding});
  RunFrames(2);
  const auto isSummoning = [](const Ref<RangedWeapon>& weapon) { return weapon->isBioMaker; };
  const RangedWeapon& weapon = **std::ranges::find_if(priest.rangedWeapon, isSummoning);
  // The first draw gives the lowest value and the later ones the highest, so the distance tells
  // which draw was used: the fallback's would not land at makerMagMax.
  Random::Game().Rig([draws = 0]() mutable { return draws++ == 0 ? 0.0f : 1.0f; });
  const Vec2 place = FindLinePos({2, 1}, {12, 1}, weapon, priest);
  EXPECT_NEAR(place.x, 2 + weapon.makerMagMax, 1e-4);
  EXPECT_NEAR(place.y, 1, 1e-4);
}

TEST_F(MonsterAITest, SummonsThatAreStoppedAtOnceStillAppear) {
  AddSturdyHero({-3, kStanding});
  // The block hangs low over the priest, so what it throws is stopped almost at once.
  AddBlock({{1, 1.4f}, {5, 2}});
  Spawn("fox_priest", {3, kStanding});
  // The priest and two summoned creatures make three.
  ASSERT_TRUE(RunUntil([&] { return Living().size() == 3; }));
  RunSeconds(2);
  for (const Ref<Monster> monster : Living()) EXPECT_TRUE(monster->Owner().Active());
}

// The clearing kills a thrown creature, but what it strikes in that update still stops it there.
TEST_F(MonsterAITest, AThrowThatTheClearingEndsStillStrikes) {
  AddSturdyHero({-3, kStanding});
  Spawn("fox_priest", {3, kStanding});
  Ref<Monster> cub;
  const auto aCubFlies = [&] {
    for (const Ref<Monster>& monster : Living()) {
      // A creature in flight is known by the animation that it plays.
      if (monster->Owner().Active() && Playing(*monster) == "attack2_2") cub = monster;
    }
    return bool{cub};
  };
  ASSERT_TRUE(RunUntil(aCubFlies));
  // The block is put around the creature itself, so it strikes in the very update in which the
  // clearing kills it.
  AddBlock(Bounds{cub->GetPos(), cub->GetPos()}.Grown(0.1f));
  scene.room.isPassClear = true;
  RunFrames(1);
  EXPECT_TRUE(cub->isDead);
  // The animation has moved on from that of the flight, which shows that the strike was handled
  // although the creature is dead.
  EXPECT_EQ(Playing(*cub), "attack2_3");
  EXPECT_FALSE(cub->Owner().Active());
}

TEST_F(MonsterAITest, TheFlightTestFloatsAndKeepsTheRoomOpen) {
  AddSturdyHero({-3, kStanding});
  Monster& monster = AddMonster({2, 3});
  monster.Owner().Add<TestAI>();
  // The flag is set by hand so that the last checks can show the flight test taking it back.
  scene.room.isPassClear = true;
  RunSeconds(1);
  // There is nothing under the monster at this height, so staying there means that it floats.
  EXPECT_NEAR(monster.GetPos().y, 3, 0.1f);
  EXPECT_FALSE(scene.room.isPassClear);
  EXPECT_FALSE(monster.tipArrow->Active());
}

}  // namespace
}  // namespace moonleaf::test
