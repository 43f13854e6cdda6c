/*
 * Checks the damage sums and attribute reads by setting attributes on a hero, a monster and a boss
 * and comparing the results with numbers worked out by hand. Give replaces a creature's attributes
 * and Damage then sends one ranged attack from the hero through Calc::GetHurt. The dice are rigged
 * to 0.5, so a chance of 0.5 succeeds and one of 0.49 fails. Other tests leave the attributes
 * alone and change what surrounds them, such as the room, the bags and Globals, because reading an
 * attribute adds those in.
 */
#include <gmock/gmock.h>

#include "battle/combat/NoodlesBook.h"
#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/scene/SkillBag.h"
#include "support/BattleFixture.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CombatTest : public BattleFixture {
 protected:
  // The member initializers below run before this body, so the frame runs with all three creatures
  // already in the room.
  CombatTest() {
    RigDice(0.5f);
    RunFrames(1);
  }

  // Clears what was there first, so a case depends on its own list and nothing carries over from
  // the case before.
  static void Give(Bio& bio, std::string_view attributes) {
    bio.attr->ResetAll();
    for (const auto& [id, value] : ReadAttrMap(attributes)) bio.attr->SetValue(id, value);
  }

  int Damage(Bio& target, HurtType kind = HurtType::bullet, Calc::HurtRules rules = {}) {
    return Calc::GetHurt(&hero, &target, AtkType::ranged, kind, rules).value;
  }

  Player& hero = AddHero();
  Monster& monster = AddMonster({3, kStanding});  // a walker that fights in melee
  Monster& boss = AddMonster({-3, kStanding}, NewRow(BioType::boss));
};

TEST_F(CombatTest, DamageGoesByAttackDefenceAndAmend) {
  // Numbers of 9 or 900 mark entries that must not count. The third case is 100 + 1 + 2 + 4 = 107.
  // In the defence case 10 + 10 is doubled by the two shares of 0.5, and 100 - 40 = 60. In the
  // amend case 1 + 0.5 + 0.25 + 0.25 less 0.5 gives 1.5. The critical hit multiplies after
  // defence: (100 - 50) * 3 = 150.
  const struct {
    std::string_view what, attacker, target;
    int damage;
  } kCases[] = {
      {"attack less defence", "201^100", "301^30", 70},
      {"a tenth at least", "201^100", "301^150", 10},
      {"bonuses by the target's kinds", "201^100|202^1|203^900|204^2|205^900|309^4|310^900", "",
       107},
      {"shares add up", "201^100|206^0.25|207^0.25|208^9|209^0.25|307^0.25", "", 200},
      {"defence by the attack's kind", "201^100", "301^10|302^50|303^10|304^0.5|306^0.5", 60},
      {"amend", "201^100|401^0.5|402^0.25|404^9|405^0.25", "501^0.25|503^0.125|639^0.125", 150},
      {"amend at most 10", "201^100|401^12", "", 1000},
      {"a critical hit", "201^100|603^0.5|604^3", "301^50", 150},
      {"a failed critical roll", "201^100|603^0.49", "", 100},
      {"a one-kill", "201^100|621^0.5", "", kMaxInt},
  };
  for (const auto& test : kCases) {
    Give(hero, test.attacker);
    Give(monster, test.target);
    EXPECT_EQ(Damage(monster), test.damage) << test.what;
  }
}

// Both chances are 1, so only the rules decide. The boss refuses the one-kill without any rule
// being passed, and without 604 in the list a critical hit doubles 100 to 200.
TEST_F(CombatTest, AForbiddenOneKillFallsThroughToTheCriticalRoll) {
  Give(hero, "201^100|621^1|603^1");
  EXPECT_EQ(Damage(boss), 200);
  EXPECT_EQ(Damage(monster, HurtType::bullet, {.noOneKill = true}), 200);
  EXPECT_EQ(Damage(monster, HurtType::bullet, {.noOneKill = true, .noCrit = true}), 100);
  EXPECT_EQ(Calc::GetHurt(nullptr, &monster, AtkType::all, HurtType::bump).value, 0);
}

TEST_F(CombatTest, ChancesIntervalsAndSpeedsStayWithinBounds) {
  Give(hero, "601^0.1|606^0.001|607^0.001");
  Give(monster, "601^2|602^0.5|608^-1|613^300|614^-1");
  monster.attr->buff.push_back(Skill::FromId(SkillId::kFrost));
  EXPECT_EQ(Calc::GetHit(hero, monster), 0.2f);
  EXPECT_EQ(Calc::GetHit(monster, hero), 1);
  EXPECT_EQ(Calc::GetFinalAttackInterval(hero), 0.01f);
  EXPECT_EQ(Calc::GetFinalAttackInterval(monster), 100);
  EXPECT_EQ(Calc::GetFinalMovingSpeed(monster), 0);
}

TEST_F(CombatTest, ConditionalSkillsActOnlyWhileTheirConditionHolds) {
  const float composure = Learn(SkillId::kComposure)->config.Param1;
  // The bonus is lost with the first point of health, so from here on 40 is the plain damage.
  EXPECT_EQ(Damage(monster), FloorToInt(40 * (1 + composure)));
  Hurt(hero, 1);
  EXPECT_EQ(Damage(monster), 40);

  const auto kindling = std::make_shared<Skill>(*NinjutsuSettings::Get(SkillId::kKindling));
  scene.skills.curSkillBag.push_back(kindling);
  EXPECT_EQ(Damage(monster), 40);
  monster.attr->buff.push_back(Skill::FromId(SkillId::kFire));
  EXPECT_EQ(Damage(monster), FloorToInt(40 * (1 + kindling->config.Param1)));
  // The burning target meets the condition, but damage that comes from a buff gets no bonus.
  EXPECT_EQ(Damage(monster, HurtType::fire, {.isFromBuff = true}), 40);
}

TEST_F(CombatTest, ReadingAddsTheBonusesOfEachSide) {
  scene.room.levelAttrExt.Set(AttrId::Attack, 5);
  scene.room.elitelevelAttrExt.Set(AttrId::Attack, 20);
  EXPECT_EQ(monster.attr->Attack.Val(), 15);
  monster.isElite = true;
  EXPECT_EQ(monster.attr->Attack.Val(), 35);
  monster.MapAttrExt.Set(AttrId::Attack, 3);
  // A value from the map replaces the whole sum of 10 + 5 + 20 instead of adding to it.
  EXPECT_EQ(monster.attr->Attack.Val(), 3);

  scene.skills.curNoodlesBookBag.push_back(std::make_shared<NoodlesBook>(1, "201-5#1"));
  Globals::AttrExt[AttrId::Attack] = 2;
  // 40 of its own, 5 from the book and 2 from Globals; the room's 5 and 20 are for monsters.
  EXPECT_EQ(hero.attr->Attack.Val(), 47);

  Globals::ArenaWeaponRate = 0.5f;
  Globals::ArenaWeaponType = 1;
  EXPECT_EQ(hero.attr->IncreasedDamage.Val(), 0);
  Globals::playMode() = Globals::GamePlayMode::Arena;
  EXPECT_EQ(hero.attr->IncreasedDamage.Val(), 0.5f);
  Globals::ArenaWeaponType = 2;
  EXPECT_EQ(hero.attr->IncreasedDamage.Val(), 0);
}

TEST_F(CombatTest, BadWritesAreRefused) {
  const float max = AttrTypeSettings::Get(AttrId::Crit)->Max;
  hero.attr->Crit.SetVal(max);
  hero.attr->Crit.SetVal(max + 1);
  hero.attr->SetValue(629, 1);
  EXPECT_EQ(hero.attr->Crit.Val(), max);
  // One line for two writes: Max itself is accepted.
  EXPECT_EQ(CountLogged("< Max"), 1);
  EXPECT_EQ(CountLogged("attrtype id: 629 not find"), 1);
  // An entry needs exactly two parts, so abc and 603^0.2^1 are dropped while their neighbours are
  // kept.
  EXPECT_THAT(ReadAttrMap("201^5|abc|603^0.2^1|602^0.5"),
              ElementsAre(Pair(201, 5), Pair(602, 0.5f)));
}

TEST_F(CombatTest, ANoodleRollPicksTheSameBonusAgainOrNone) {
  const std::string list = "201-5#0|603-0.5#10";
  // The number after # is the highest roll that still takes the entry: 0 takes the first, 7 the
  // second, and 11 lies past both.
  EXPECT_THAT(NoodlesBook(1, list, 0).attr, ElementsAre(Pair(201, 5)));
  EXPECT_THAT(NoodlesBook(1, list, 7).attr, ElementsAre(Pair(603, 0.5f)));
  EXPECT_TRUE(NoodlesBook(1, list, 11).attr.empty());
  RigDice(1);
  EXPECT_EQ(NoodlesBook(1, list).ranNum, 10);
}

}  // namespace
}  // namespace moonleaf::test
