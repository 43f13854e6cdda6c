// The hero as the game has him, steered by keys.
#include <gmock/gmock.h>

#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/RunState.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/BulletControl.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Convert.h"
#include "engine/input/Input.h"
#include "support/BattleFixture.h"

namespace moonleaf {
namespace {

using namespace test;

class HeroWeaponsTest : public BattleFixture, public testing::WithParamInterface<int> {
 protected:
  // Looks below the scene's object for a bullet and gives null while there is none, so that it can
  // serve as the condition of a wait.
  Bullet* Shot() const { return scene.Owner().GetBelow<Bullet>(); }

  // Dresses the hero in the first equipment whose ArmsType is the power's ID. The table must have
  // such a row, since the search result is used unchecked. It has to run before AddArmedHero, so
  // that the hero is built with this weapon and these factors.
  void Wear(const WeaponSpecialPowerSetting& power) {
    const auto& all = EquipmentSettings::GetAll();
    const int id = std::ranges::find(all, power.ID, &EquipmentSetting::ArmsType)->Id;
    Globals::GetWearEquipID = [id](int) { return id; };
    AttrTypeGroup& attr = *scene.run.curPlayerAttr;
    attr.weapon = FromValue<WeaponType>(Value(power.Prefab), nullptr);
    attr.AttackFactor = power.AttackFactor;
    attr.SpeedFactor = power.SpeedFactor;
  }
};

TEST_P(HeroWeaponsTest, RunsUpToAMonsterAndKillsIt) {
  const WeaponSpecialPowerSetting& power = *WeaponSpecialPowerSettings::Get(GetParam());
  Wear(power);
  const Player& hero = AddArmedHero({-5, kStanding});
  BioSetting& row = NewRow();
  // The row is changed before the monster is made from it. More health than one plain hit takes
  // means that the hero has to keep on shooting.
  row.Hp = 300;
  const Ref<Monster> monster = AddMonster({3, kStanding}, row);
  Input::ReportKey(Key::Right, true);
  RunSeconds(0.8);
  Input::ReportKey(Key::Right, false);
  EXPECT_GT(hero.GetPos().x, -3);

  // The right arrow is the only key the test reports, so the hero has to open fire by himself
  // after his run.
  ASSERT_TRUE(RunUntil([&] { return Shot(); }));
  EXPECT_EQ(Shot()->Owner().Name(), power.Prefab);
  EXPECT_TRUE(RunUntil([&] { return monster->isDead; }, 1200));
}

using HeroAbilitiesTest = BattleFixture;

// Goes through sets of attributes on one and the same hero, so each row also checks that what the
// row before switched on is off again. The first row, without attributes, is the plain state.
TEST_F(HeroAbilitiesTest, AttributesSwitchExtraWeaponsVolleysAndWallSkills) {
  const struct {
    std::string_view attributes;
    std::vector<std::string> extras;
    int wave, maxWave, count;
    // Values need not be whole: 713 at 0.5 goes with the wall skills just as 713 at 1 does, while
    // the row with 711 at 1.5 shows no Scattering weapon at all.
    bool isNinja;
  } kCases[] = {
      {"", {}, 1, 1, 1, false},
      {"701^1|711^2|705^2|714^3|706^3|713^1",
       {"BackShot", "ScatteringLv2_1", "ScatteringLv2_2"},
       2,
       3,
       3,
       true},
      {"703^1|712^1|711^1.5", {"VerticalHiddenUp", "VerticalHiddenDown"}, 1, 1, 1, false},
      {"711^1|713^0.5", {"ScatteringLv1"}, 1, 1, 1, true},
  };
  Player& hero = AddArmedHero();
  for (const auto& test : kCases) {
    hero.attr->ResetAll();
    for (const auto& [id, value] : ReadAttrMap(test.attributes)) hero.attr->SetValue(id, value);
    // The attributes take effect in the hero's own update, so a frame has to pass before anything
    // is read.
    RunFrames(1);
    std::vector<std::string> active;
    // The extra weapons are there all the time and are only shown or hidden. The hidden ones must
    // follow the wave count too, hence the check outside the condition.
    for (const auto& extra : hero.rangedWeaponEx) {
      if (extra->Owner().Active()) active.push_back(extra->Owner().Name());
      EXPECT_EQ(extra->wave, test.wave) << test.attributes;
    }
    EXPECT_THAT(active, testing::ElementsAreArray(test.extras)) << test.attributes;
    const RangedWeapon& weapon = *hero.rangedWeapon.at(0);
    EXPECT_EQ(weapon.wave, test.wave) << test.attributes;
    EXPECT_EQ(weapon.maxWave, test.maxWave) << test.attributes;
    EXPECT_EQ(weapon.bulletControls.at(0)->count, test.count) << test.attributes;
    EXPECT_EQ(hero.fsm->enableWallSlides, test.isNinja) << test.attributes;
    EXPECT_EQ(hero.fsm->enableWallSticks, test.isNinja) << test.attributes;
  }
}

// The numbers are the keys of the WeaponSpecialPowerSettings rows that GetParam looks up.
INSTANTIATE_TEST_SUITE_P(EachWeapon, HeroWeaponsTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace moonleaf
