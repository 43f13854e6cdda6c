// What steers a monster. It does nothing until the monster has set itself up and calls Init.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;

class CreatureAI : public Component {
 public:
  virtual void Init(Bio& bio) = 0;
};

}  // namespace moonleaf
