// A hero in a small level, the dice rigged to fall in the middle.
#pragma once

#include "battle/creature/Player.h"
#include "support/BattleFixture.h"

namespace moonleaf::test {

class BioFixture : public BattleFixture {
 protected:
  BioFixture() { RigDice(0.5f); }

  Player& hero = AddHero();
};

}  // namespace moonleaf::test
