/*
 * Casts skills on sturdy monsters and compares the health they lose with sums built from each
 * skill's own config, so most expectations follow the settings table. Cast learns a skill if
 * needed and performs it on a victim; Share and Lost then give the expected and the actual loss.
 * The victim and near stand one unit apart and far stands eight from the victim, which separates
 * effects on neighbours from effects on everyone. Time is run forward between checks, as burns,
 * slows, combos and the shield all depend on it.
 */
#include "battle/combat/Skill.h"
#include "support/BattleFixture.h"

namespace moonleaf::test {
namespace {

class BioSkillsTest : public BattleFixture {
 protected:
  // Enough to outlast the skills, so a monster dies here only when a test takes all of it at once.
  static constexpr float kHealth = 10000;

  BioSkillsTest() {
    RigDice(0.5f);
    RunFrames(1);
  }

  Monster& AddTough(float x) {
    BioSetting& row = NewRow();
    row.Hp = kHealth;
    row.Attributes = "613^100";
    return AddMonster({x, kStanding}, row);
  }

  const NinjutsuSetting& Cast(int skillId, Bio& victim) {
    // A second cast reuses the learned skill, so it is not learned twice.
    if (!Skill::Learned(skillId)) Learn(skillId);
    victim.TryPerformSkill(skillId);
    return Skill::Learned(skillId)->config;
  }

  // Rounded down for each blow, so several blows must be summed as a count times Share, not as the
  // share of a total.
  float Share(float factor) const { return std::floor(hero.attr->Attack.Val() * factor); }
  static float Lost(const Bio& bio) { return kHealth - bio.attr->curHp; }

  Player& hero = AddHero({-5, kStanding});
  Monster& victim = AddTough(-4);
  Monster& near = AddTough(-3);
  Monster& far = AddTough(4);
};

TEST_F(BioSkillsTest, BurningEndsButPoisonStaysListed) {
  const auto& fire = Cast(SkillId::kFire, victim);
  const auto& poison = Cast(SkillId::kPoison, near);
  RunSteps(2);
  EXPECT_EQ(Lost(victim), 0);
  EXPECT_EQ(Lost(near), Share(poison.Param3));
  // The recast starts the poison over without adding a second one: one blow before it and Param1
  // after it make 1 + Param1, and the list still holds a single entry.
  Cast(SkillId::kPoison, near);
  RunSeconds(12);
  EXPECT_EQ(Lost(victim), fire.Param1 * Share(fire.Param3));
  EXPECT_EQ(Lost(near), (1 + poison.Param1) * Share(poison.Param3));
  EXPECT_TRUE(victim.attr->buff.empty());
  EXPECT_EQ(near.attr->buff.size(), 1);
}

TEST_F(BioSkillsTest, ThunderStrikesTheTeamAroundAndTheOrbSparesItsCentre) {
  const float thunder = Share(Cast(SkillId::kThunder, victim).Param2);
  const float orb = Share(Cast(SkillId::kThunderOrb, victim).Param2);
  EXPECT_EQ(Lost(victim), thunder);
  EXPECT_EQ(Lost(near), thunder + orb);
  EXPECT_EQ(Lost(far), 0);
  // The hero stands as near to the victim as the near monster does, yet keeps all 500.
  EXPECT_EQ(hero.attr->curHp, 500);
}

TEST_F(BioSkillsTest, FrostSlowsForAWhile) {
  const auto& frost = Cast(SkillId::kFrost, victim);
  // Param2 is added to a speed of 1, so it must be negative to slow.
  EXPECT_FLOAT_EQ(Calc::GetFinalMovingSpeed(victim), 1 + frost.Param2);
  RunSeconds(2 * frost.Param1 + 0.1);
  EXPECT_EQ(Calc::GetFinalMovingSpeed(victim), 1);
}

TEST_F(BioSkillsTest, ADeathFreezesAndBurnsTheNeighbours) {
  const auto& freeze = Learn(SkillId::kDeathFreeze)->config;
  const auto& burn = Learn(SkillId::kDeathBurn)->config;
  Hurt(victim, kHealth, &hero);
  RunSeconds(freeze.Param3);
  EXPECT_TRUE(near.isFreeze);
  EXPECT_FALSE(far.isFreeze);
  RunSeconds(6);
  EXPECT_FALSE(near.isFreeze);
  // One blow from the freeze, one from the burst of fire, then Param3 burning blows, each rounded
  // down by itself.
  EXPECT_EQ(Lost(near),
            Share(freeze.Param2) + Share(burn.Param2) + burn.Param3 * Share(burn.Param5));
}

TEST_F(BioSkillsTest, AComboGrowsToItsCapAndEndsWithTimeOrANewTarget) {
  const auto& combo = Learn(SkillId::kCombo)->config;
  RunSeconds(1);
  for (int i = 0; i < 2; ++i) hero.ComboAtk(victim);
  EXPECT_EQ(hero.ComboBonus(), 2 * combo.Param1);
  for (int i = 0; i < 100; ++i) hero.ComboAtk(victim);
  EXPECT_EQ(hero.ComboBonus(), combo.Param2);
  RunSeconds(combo.Param3 + 0.1);
  EXPECT_EQ(hero.ComboBonus(), 0);

  hero.ComboAtk(victim);
  hero.target = far;
  // The change of target is noticed in the next frame, not on assignment.
  RunFrames(1);
  EXPECT_EQ(hero.ComboBonus(), 0);
}

TEST_F(BioSkillsTest, TheShieldComesUpAtOnceAndThenCycles) {
  const auto& shield = Learn(1029)->config;
  // The extra 0.1 s keeps all three checks clear of the moments of change: up for Param2, down for
  // Param1, then up again.
  RunSeconds(0.1);
  EXPECT_TRUE(hero.Shield->Active());
  RunSeconds(shield.Param2);
  EXPECT_FALSE(hero.Shield->Active());
  RunSeconds(shield.Param1);
  EXPECT_TRUE(hero.Shield->Active());
}

}  // namespace
}  // namespace moonleaf::test
