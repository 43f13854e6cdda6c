// The fixture's room with the game's own monsters in it, and a hero who stands still and never
// dies.
#pragma once

#include "engine/navigation/Navigation.h"
#include "support/BattleFixture.h"
#include "support/Level.h"

namespace moonleaf::test {

class MonsterRoom : public BattleFixture {
 protected:
  // A negligible share of it goes in any test.
  static constexpr float kHeroHealth = 100000;

  Player& AddSturdyHero(Vec2 pos) {
    Player& hero = AddHero(pos);
    RunFrames(1);
    hero.attr->Hp.SetVal(kHeroHealth);
    hero.SetHP(kHeroHealth, nullptr, true);
    return hero;
  }

  // Also maps the room for flyers, so add the blocks first.
  Monster& Spawn(std::string_view name, Vec2 pos) {
    auto& scanner = scene.Owner().GetOrAdd<NavScanner>();
    scanner.obstacles = kGround;
    scanner.Scan(kRoom);
    return *scene.room.AddBio(BioSettings::GetByName(name)->Id, pos);
  }

  std::vector<Ref<Monster>> Living() const {
    std::vector<Ref<Monster>> living = scene.room.curMonsterList;
    std::erase_if(living, [](Ref<Monster> monster) { return !monster || monster->isDead; });
    return living;
  }
};

}  // namespace moonleaf::test
