// What a creature's body plays.
#include "battle/creature/BioFixture.h"

#include <gmock/gmock.h>

#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/player/PlayerController.h"
#include "engine/animation/SkeletonRenderer.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

class BioAnimationTest : public BioFixture {
 protected:
  static std::string_view Playing(const Bio& bio) {
    const TrackEntry* current = bio.ani->spine->bone->Current(SpineAnimation::kBodyTrack);
    return current ? current->Name() : "";
  }
};

TEST_F(BioAnimationTest, TheBodyLandsOnceAndThenIdlesUnderTheWornWeaponsNames) {
  // The hero is made to wear some weapon with ArmsType 2, and the _nu ending of the names below
  // follows from it. The table must hold such a row, as the result of the search is used
  // unchecked.
  const auto& equipment = EquipmentSettings::GetAll();
  const int crossbow = std::ranges::find(equipment, 2, &EquipmentSetting::ArmsType)->Id;
  Globals::GetWearEquipID = [crossbow](int) { return crossbow; };
  hero.Owner().SetPosition({0, 2});
  RunFrames(5);
  EXPECT_EQ(Playing(hero), "jumpDown_nu");
  ASSERT_TRUE(RunUntil([&] { return hero.fsm->IsOnGround(); }));
  RunFrames(5);
  EXPECT_EQ(Playing(hero), "jumpDownLD_nu");
  RunSeconds(0.5);
  EXPECT_EQ(Playing(hero), "idle_nu");
}

// Standing up again does not undo it; a revive does, by clearing the flag.
TEST_F(BioAnimationTest, TheDeathPlaysOnceUntilARevive) {
  RunFrames(2);
  // Strings rather than views, because the names must outlast the frames that change what plays.
  std::vector<std::string> shown;
  // The second round dies with isPlayedDeadAni still set by the first, so the body stays at idle
  // even while isDead is true.
  for (const bool isRevived : {false, false, true}) {
    if (isRevived) hero.ani->isPlayedDeadAni = false;
    hero.isDead = true;
    RunFrames(2);
    shown.emplace_back(Playing(hero));
    hero.isDead = false;
    RunFrames(2);
  }
  EXPECT_THAT(shown, testing::ElementsAre("death", "idle", "death"));
}

TEST_F(BioAnimationTest, AKindIsNotRestartedWhilePlayingAndAMissingOneIsSkipped) {
  using enum SpineAnimation::AniType;
  RunFrames(2);
  // With this component off, the direct calls below decide what plays.
  hero.ani->SetEnabled(false);
  SpineAnimation& spine = *hero.ani->spine;
  const auto time = [&] { return spine.bone->Current(SpineAnimation::kBodyTrack)->time; };
  for (const auto kind : {idle, jumpUp}) {
    spine.PlayAni(kind);
    RunFrames(3);
    // A restart would put the time back to 0, so a time above 0.04 shows that the second call left
    // the animation running.
    spine.PlayAni(kind);
    EXPECT_GT(time(), 0.04) << Playing(hero);
  }
  RunSeconds(2);
  // With the last argument true, even a finished jumpUp is left as it is; the plain call below
  // starts it again.
  spine.PlayAni(jumpUp, SpineAnimation::kBodyTrack, true);
  EXPECT_GT(time(), 1) << "the kind that was started last";
  spine.PlayAni(jumpUp);
  EXPECT_EQ(time(), 0) << "one that has ended starts again";

  spine.PlayAni(draw);
  EXPECT_EQ(Playing(hero), "");
  spine.AddAnimation(SpineAnimation::kBodyTrack, draw, false, 0);
  // One line for both calls, the PlayAni and the AddAnimation.
  EXPECT_EQ(CountLogged("  draw is not found"), 1);
}

TEST_F(BioAnimationTest, TheBowShootsAtItsOwnPaceAndAnAttackClearsItsTrackWhenOver) {
  RunFrames(2);
  hero.Owner().Require<PlayerController>().SetEnabled(false);  // with no target it would stop
  const auto attack = [&] { return hero.ani->spine->bone->Current(SpineAnimation::kAttackTrack); };
  int ends = 0;
  const auto countEnd = [&] { ++ends; };
  // No frame runs between the two attacks, so the second replaces the first before it can end.
  // That is why two callbacks are handed over but ends stops at 1. The speed of 2 reaches the
  // shuriken's animation, while the bow's stays at 1.
  for (const std::string_view weapon : {Player::shuriken, Player::arrow}) {
    hero.weaponAniNameEnd = weapon;
    hero.ani->PlayAtkAni(1, countEnd, 2);
    const bool isBow = weapon == Player::arrow;
    EXPECT_EQ(attack()->Name(), isBow ? "attack_gong2" : "attack2");
    EXPECT_EQ(attack()->timeScale, isBow ? 1 : 2);
  }
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }));
  RunFrames(1);
  // A cleared track may have no entry at all or one without a name, and either will do.
  EXPECT_TRUE(!attack() || attack()->Name().empty());
  EXPECT_EQ(ends, 1);
}

TEST_F(BioAnimationTest, AHitFlashBuildsUpThenFadesAndEnds) {
  RunFrames(2);
  // A reference, so each read below sees the value of the current frame.
  const float& phase = hero.ani->spine->bone->fillPhase;
  hero.ani->spine->PlayHurt();
  std::vector<float> phases;
  // Seven frames go up and about 47 come down (0.933 / 0.02), so 80 are enough to see the end.
  for (int frame = 0; frame < 80; ++frame) {
    RunFrames(1);
    phases.push_back(phase);
  }
  // 0.15 s of build-up in steps of 0.02, then a fade of 0.02 a frame.
  EXPECT_NEAR(phases[0], 0.02f / 0.15f, 1e-4);
  EXPECT_TRUE(std::ranges::is_sorted(phases.begin(), phases.begin() + 7));
  EXPECT_NEAR(phases[6], 0.14f / 0.15f, 1e-4);
  // An eighth step would reach 0.16, past the 0.15 of build-up, so the fade starts from 0.14 /
  // 0.15 and the phase never shows a full 1.
  EXPECT_NEAR(phases[7], phases[6] - 0.02f, 1e-4);
  EXPECT_EQ(phases.back(), 0);
  hero.ani->spine->PlayHurt();
  RunFrames(1);
  EXPECT_NEAR(phase, 0.02f / 0.15f, 1e-4) << "a new flash starts from the beginning";
}

}  // namespace
}  // namespace moonleaf::test
