// A spark of arena score, which flies to the score's label.
#pragma once

#include "battle/world/PickUp.h"

namespace moonleaf {

class DropScore final : public PickUp {
 public:
  float delay = 0.25f;  // seconds before it sets off

 private:
  void OnStep() override;
};

}  // namespace moonleaf
