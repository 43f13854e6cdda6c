// A battle in which the hero and a gunner stand on the floor, and the test gives them weapons.
// Every draw of the dice is 0.5, so shots neither miss nor strike critically.
#pragma once

#include <gmock/gmock.h>

#include "battle/weapons/Bullet.h"
#include "battle/weapons/BulletControl.h"
#include "battle/weapons/RangedWeapon.h"
#include "support/BattleFixture.h"
#include "support/Level.h"

namespace moonleaf::test {

class WeaponFixture : public BattleFixture {
 protected:
  static constexpr float kHeroAttack = 100;
  static constexpr float kMonsterAttack = 10;

  WeaponFixture() {
    RigDice(0.5f);
    RunSeconds(0.3);
    hero.attr->Attack.SetVal(kHeroAttack);
    hero.attr->Defense.SetVal(0);
    hero.godTime = 0;
    gunner.target = hero;
  }

  Monster& AddSturdy(float x) {
    BioSetting& row = NewRow();
    row.Hp = 5000;
    Monster& monster = AddMonster({x, kStanding}, row);
    RunFrames(1);
    return monster;
  }

  // An aimed weapon with one control, which takes its speed from the row.
  static RangedWeapon& Arm(Bio& bio, WeaponType kind) {
    SceneObject& object = SceneObject::Create("weapon", &bio.Owner());
    object.Add<BulletControl>().speed = 0;
    auto& weapon = object.Add<RangedWeapon>();
    weapon.curWeaponType = kind;
    weapon.isRand = false;
    weapon.Init(bio, RangedWeapon::kOwnKind);
    weapon.waveStartTime = 0;
    return weapon;
  }
  static BulletControl& ControlOf(RangedWeapon& weapon) { return *weapon.bulletControls.at(0); }

  // Runs until the first bullets fly.
  static void Fire(RangedWeapon& weapon, Bio* target, Vec2 pos) {
    weapon.fire->target = target;
    weapon.Shoot(target, pos);
    RunFrames(2);
  }
  static void Fire(RangedWeapon& weapon, Bio& target) { Fire(weapon, &target, target.GetPos()); }

  std::vector<Bullet*> Bullets() const { return scene.Owner().GetAllBelow<Bullet>(); }
  [[nodiscard]] bool RunUntilBulletsEnd(int maxFrames = 200) const {
    return RunUntil([this] { return Bullets().empty(); }, maxFrames);
  }
  static float Lost(const Bio& bio) { return Calc::GetFinalHpMax(&bio) - bio.attr->curHp; }

  Player& hero = AddHero({-3, kStanding});
  Monster& gunner = AddSturdy(3);
};

}  // namespace moonleaf::test
