// The hero as the game has him, steered by keys.
#include "battle/globals/Globals.h"
#include "battle/scene/RunState.h"
#include "battle/weapons/Bullet.h"
#include "engine/core/Convert.h"
#include "engine/input/Input.h"
#include "support/BattleFixture.h"

namespace moonleaf {
namespace {

using namespace test;

class HeroWeaponsTest : public BattleFixture, public testing::WithParamInterface<int> {
 protected:
  Bullet* Shot() const { return scene.Owner().GetBelow<Bullet>(); }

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
  row.Hp = 300;
  const Ref<Monster> monster = AddMonster({3, kStanding}, row);
  Input::ReportKey(Key::Right, true);
  RunSeconds(0.8);
  Input::ReportKey(Key::Right, false);
  EXPECT_GT(hero.GetPos().x, -3);

  ASSERT_TRUE(RunUntil([&] { return Shot(); }));
  EXPECT_EQ(Shot()->Owner().Name(), power.Prefab);
  EXPECT_TRUE(RunUntil([&] { return monster->isDead; }, 1200));
}

INSTANTIATE_TEST_SUITE_P(EachWeapon, HeroWeaponsTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace moonleaf
