// Setters for parts of a window that may be missing. They leave an unchanged part alone.
#pragma once

#include <string_view>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace moonleaf {

class GUIExtensions {
 public:
  static void SetText(Ref<Text> text, std::string_view strText, bool riase_error = true);
  static void SetValue(Ref<Slider> slider, float value, bool riase_error = true);
};

}  // namespace moonleaf
