// The hero's shurikens, which never run out of bounces and pierces, among monsters that never die.
#include "BenchRoom.h"
#include "battle/movement/Fsm2d.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/BulletControl.h"
#include "battle/weapons/BulletManager.h"
#include "battle/weapons/RangedWeapon.h"
#include "support/Battle.h"

namespace moonleaf::bench {
namespace {

constexpr int kCreatures = 30;
constexpr int kPlenty = 1'000'000;

void AddMonsters(test::Battle& battle) {
  BioSetting& row = battle.NewRow();
  row.Hp = kPlenty;
  // Starts at 1 because the hero is one of the 30, which leaves 29 monsters. They stand from x =
  // -8.4 to 8.4 in five rows: i = 1 gives y = -2, i = 4 gives y = 4.
  for (int i = 1; i < kCreatures; ++i) {
    const Vec2 place{-9 + 0.6f * static_cast<float>(i), static_cast<float>(i % 5 * 2 - 4)};
    battle.AddMonster(place, row);
  }
}

// The record of an ordinary shot of the hero's.
BulletData SampleShot(test::Battle& battle, RangedWeapon& weapon) {
  weapon.bulletControls[0]->Shoot();
  // The step lets the shot come into being before it is looked up below the scene.
  RunFrame(Time::kStep);
  Bullet& bullet = *battle.scene.Owner().GetBelow<Bullet>();
  // Destroy, unlike DestroyNow, leaves the bullet readable for the next line, which returns its
  // record by value.
  bullet.Owner().Destroy();
  return bullet.Record();
}

void Storm(int count) {
  // Not used by name again: constructing it puts up the walls and platforms.
  const Room room;
  test::Battle battle(Room::Inside());
  Player& hero = battle.AddArmedHero({-9.5f, -4.5f});
  AddMonsters(battle);
  RunFrame(Time::kStep);
  RangedWeapon& weapon = *hero.rangedWeapon[0];
  hero.at = AtkType::melee;  // he adds no shots of his own
  hero.godTime = -1;

  BulletData shot = SampleShot(battle, weapon);
  shot.speed = 4;
  shot.lifeTime = kPlenty;
  // Both counters start at the same known value, so what is missing at the end tells how often
  // each was spent.
  shot.pongWallNum = shot.bombNum = kPlenty;
  for (int i = 0; i < count; ++i) {
    shot.position = {Random::Game().Range(-9.0f, 9.0f), Random::Game().Range(-4.0f, 4.0f)};
    shot.direction = Random::Game().Range(0.0f, 360.0f);
    BulletManager::Instance->ShootConfig(shot);
  }

  const double time = TimeSteps();
  const auto bullets = battle.scene.Owner().GetAllBelow<Bullet>();
  int bounces = 0, hits = 0;
  for (const Bullet* bullet : bullets) {
    // A counter at 999,997 means 3 bounces. Warm-up steps are included, and bullets that are gone
    // by now are not.
    bounces += kPlenty - bullet->Record().pongWallNum;
    hits += kPlenty - bullet->Record().bombNum;
  }
  fmt::print("alive={}\nbounces={}\nhits={}\nus_per_step={:.1f}\n", bullets.size(), bounces, hits,
             time);
}

const Benchmark kStorm("storm", 1000, Storm);

}  // namespace
}  // namespace moonleaf::bench
