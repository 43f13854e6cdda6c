/*
 * Plays the hero through reported keys and checks running, jumping, dropping through planks,
 * floating and the choice of a target; a second fixture lets an armed hero fight unaided. Hold
 * presses a key for some frames, and Wait advances the game while keeping the greatest height in
 * top. Jump builds on both: it clears top, presses, waits and returns the peak. Heights are
 * measured from kStanding, so a hero at rest on the floor reads about zero.
 */
#include "battle/player/PlayerController.h"

#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/RunState.h"
#include "battle/scene/Tutorial.h"
#include "battle/scene/Ultimate.h"
#include "engine/input/Input.h"
#include "support/BattleFixture.h"
#include "support/Level.h"

namespace moonleaf::test {
namespace {

class PlayerControllerTest : public BattleFixture {
 protected:
  // A few frames let the hero settle before a test measures anything.
  PlayerControllerTest() { RunFrames(5); }

  // The frame after the release lets the game see the key up; without it two calls in a row would
  // look like one long press.
  void Hold(Key key, int frames) {
    Input::ReportKey(key, true);
    Wait(frames);
    Input::ReportKey(key, false);
    Wait(1);
  }

  // Goes frame by frame because the peak of a jump would be missed if the height were read only at
  // the end.
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      top = std::max(top, hero.GetPos().y - kStanding);
    }
  }

  // Presses so many times, each right after the last, and gives the height reached.
  float Jump(int presses, int framesEach) {
    top = 0;
    for (int i = 0; i < presses; ++i) Hold(Key::Space, framesEach);
    // Takes in the rest of the flight, so that the peak is included and the next jump starts from
    // the ground.
    Wait(120);
    return top;
  }

  Player& hero = AddHero();
  float top = 0;
};

// The rooms are laid out for these figures.
TEST_F(PlayerControllerTest, RunsAndJumpsAsFarAsTheRoomsExpect) {
  Hold(Key::Right, 60);
  Wait(10);
  EXPECT_NEAR(hero.GetPos().x, 4.5f, 0.15f);
  // The height depends on how long the key is held: 2 frames give 1.5 and 24 give 2.3. With two
  // presses the second comes in the air and adds to the first.
  EXPECT_NEAR(Jump(1, 2), 1.5f, 0.15f);
  EXPECT_NEAR(Jump(1, 24), 2.3f, 0.15f);
  EXPECT_NEAR(Jump(2, 16), 4.0f, 0.15f);
  EXPECT_NEAR(Jump(2, 24), 4.7f, 0.15f);
}

TEST_F(PlayerControllerTest, AirJumpsAreCountedAndAHeldButtonJumpsOnce) {
  const float twice = Jump(2, 16);
  // The third press finds no air jump left, so the peak stays that of two.
  EXPECT_NEAR(Jump(3, 16), twice, 0.3f);
  scene.tutorial.hasAirJump = false;
  EXPECT_LT(Jump(2, 16), 2.6f);

  Input::ReportKey(Key::Space, true);
  Wait(90);
  // By now the jump of the first press has landed. Clearing top here means that only a second
  // take-off, with the key still down, could raise it.
  top = 0;
  Wait(60);
  EXPECT_LT(top, 0.05f);
}

// A full jump peaks near 2.3, just enough for the plank at 2. The second round shows that dropping
// through it does not leave it open.
TEST_F(PlayerControllerTest, JumpsUpThroughAPlankAndDropsDownThroughIt) {
  AddPlank(-1, 1, 2);
  for (int round = 0; round < 2; ++round) {
    Jump(1, 24);
    EXPECT_NEAR(hero.GetPos().y, 2 + kStanding, 0.05f);
    Hold(Key::Down, 3);
    Wait(60);
    EXPECT_NEAR(hero.GetPos().y, kStanding, 0.05f);
  }
}

// Its end locks the jump as a landing does: a press during it takes off, but holding on pushes no
// higher, as it would otherwise.
TEST_F(PlayerControllerTest, AKnockBackThatEndsOnTheGroundLocksTheJump) {
  Bio::Dash(hero, hero, hero.GetPos() + kLeft, true, 200);
  RunFrames(1);
  // Without the dash the jump below would be an ordinary one and its height would prove nothing.
  ASSERT_TRUE(hero.fsm->IsDashing());
  EXPECT_NEAR(Jump(1, 48), 1.17f, 0.05f);
}

TEST_F(PlayerControllerTest, StandsStillWhileTheControlsAreClosed) {
  scene.ultimate.isUlting = true;
  Hold(Key::Right, 20);
  EXPECT_EQ(hero.GetPos().x, 0);
  EXPECT_LT(Jump(1, 10), 0.05f);
}

// The solid block hides the monster at 2, while the one-way block leaves the one at -4 in sight,
// so the farther monster wins. The flashing and the destroyed one are nearer still but do not
// count. Once the seen monster is dead, the hidden one is taken, with visibleTarget false.
TEST_F(PlayerControllerTest, TargetsTheNearestInSightOrElseTheNearest) {
  AddBlock({{1, 0}, {1.2f, 2}});
  AddBlock({{-2, 0}, {-1.8f, 2}}).oneWay = true;
  Monster& hidden = AddMonster({2, kStanding});
  Monster& seen = AddMonster({-4, kStanding});
  AddMonster({-1, kStanding}).isFlashing = true;
  AddMonster({0.7f, kStanding}).Owner().DestroyNow();
  RunSeconds(1);
  EXPECT_EQ(hero.target.Get(), &seen);
  EXPECT_TRUE(hero.visibleTarget);
  EXPECT_LT(hero.Filp->LocalScale().x, 0);

  Hurt(seen, 1000);
  RunSeconds(0.6);
  EXPECT_EQ(hero.target.Get(), &hidden);
  EXPECT_FALSE(hero.visibleTarget);
}

// The jump rises past both planks and lands on the upper one; a short press of Down must lead to
// the plank at 1 and not to the floor.
TEST_F(PlayerControllerTest, DroppingEndsOnTheNextPlank) {
  AddPlank(-1, 1, 1);
  AddPlank(-1, 1, 2);
  Jump(1, 24);
  Hold(Key::Down, 3);
  Wait(60);
  EXPECT_NEAR(hero.GetPos().y, 1 + kStanding, 0.05f);
}

TEST_F(PlayerControllerTest, FloatsWithoutAttackingInAnUpdraught) {
  AddMonster({3, kStanding});
  hero.fsm->LadderAreaEnter(kRoom, 0, 0);
  hero.Owner().SetPosition({0, 1.5f});
  hero.fsm->FreedomStateEnter();
  Hold(Key::Up, 60);
  EXPECT_GT(hero.GetPos().y, 2.5f);
  // The monster is near and in plain view, so it is the floating that leaves the hero without a
  // target.
  EXPECT_FALSE(hero.target);
}

// The parameter is the worn weapon's ArmsType.
class ArmedHeroTest : public BattleFixture, public testing::WithParamInterface<int> {};

TEST_P(ArmedHeroTest, KillsAMonsterByItself) {
  const auto& equipment = EquipmentSettings::GetAll();
  // Takes the first equipment row of that type. The result is dereferenced unchecked, so the table
  // needs a row for each parameter.
  const int worn = std::ranges::find(equipment, GetParam(), &EquipmentSetting::ArmsType)->Id;
  Globals::GetWearEquipID = [worn](int) { return worn; };
  constexpr WeaponType kKinds[] = {WeaponType::Shuriken, WeaponType::BrimoCrossbow,
                                   WeaponType::BrimoArrow};
  // Parameters count from 1 and the array from 0, so 1 picks Shuriken. A new parameter needs a new
  // entry in kKinds.
  scene.run.curPlayerAttr->weapon = kKinds[GetParam() - 1];
  const Player& hero = AddArmedHero();
  const Monster& monster = AddMonster({-3, kStanding});
  ASSERT_TRUE(RunUntil([&] { return monster.isDead; }, 240));
  EXPECT_EQ(monster.murderer.Get(), &hero);
}

INSTANTIATE_TEST_SUITE_P(Weapons, ArmedHeroTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace moonleaf::test
