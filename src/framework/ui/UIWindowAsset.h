// Marks the root of a window's template, which also has a canvas.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace moonleaf {
inline namespace Zelkova {
inline namespace UI {

enum class PanelType { MainUI, NormalUI };

class UIWindowAsset : public Component {
 public:
  std::string StringArgument;  // for the window's script
  UI::PanelType PanelType = UI::PanelType::NormalUI;
  bool IsUIEditor = true;
  std::string atals_arr;  // the atlases packed with the window, joined by ","
};

}  // namespace UI
}  // namespace Zelkova
}  // namespace moonleaf
