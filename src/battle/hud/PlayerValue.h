// The number above the hero's health bar.
#pragma once

#include "battle/hud/CreatureBar.h"

namespace moonleaf {

class PlayerValue final : public CreatureWidget {
 public:
  void init(Bio& hero);
  void SetHp(float curVal) { WriteHealth(text, curVal); }

  Ref<Text> text;

 private:
  void OnUpdate() override;
};

}  // namespace moonleaf
