// Keeps the figures of the battle that scenarios ask for with drive.battle().
#pragma once

#include "engine/core/Value.h"

namespace moonleaf {
class GameScene;
}

namespace moonleaf::test {

class BattleWatch {
 public:
  // After each frame.
  void Watch();
  // Nil until the battle's first room has started.
  Value Report() const;

 private:
  Ref<GameScene> scene_;
  float health_ = 0;
  float damage_ = 0;
};

}  // namespace moonleaf::test
