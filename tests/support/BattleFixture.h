// A Battle in a closed room the size of the view. The floor is at y = 0.
#pragma once

#include <gtest/gtest.h>

#include "support/Battle.h"
#include "support/Frames.h"
#include "support/Level.h"

namespace moonleaf::test {

class BattleFixture : public testing::Test, protected Battle {
 protected:
  static constexpr Bounds kRoom{{-5.5f, 0}, {5.5f, 6}};

  BattleFixture() : Battle(kRoom) { AddWallsAround(kRoom); }
};

}  // namespace moonleaf::test
