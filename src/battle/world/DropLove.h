// A heart, which flies to the hero at once.
#pragma once

#include "battle/world/PickUp.h"

namespace moonleaf {

class DropLove final : public PickUp {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnStep() override;
};

}  // namespace moonleaf
