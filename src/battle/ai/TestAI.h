// Put on a monster in place of its AI, to try free flight in a room. The monster floats, its bar
// and arrow and the touch controls are hidden, and the room never clears.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class Monster;

class TestAI final : public Component {
 private:
  void OnStart() override;
  void OnStep() override;

  Ref<Monster> bio;
};

}  // namespace moonleaf
