// A tooltip.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace moonleaf {

class Text;

class TipInfo final : public Component {
 public:
  // Takes the keys of the texts, and a place in the canvas's world.
  void Init(std::string_view titleText, std::string_view dscText, Vec2 pos);

  Ref<Text> title;
  Ref<Text> dsc;
};

}  // namespace moonleaf
