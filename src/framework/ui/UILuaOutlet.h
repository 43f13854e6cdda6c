// Names the parts of a window that its script finds in its own table.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {
inline namespace Zelkova {

struct OutletInfo {
  std::string Name;           // the key in the table
  std::string ComponentType;  // a class of components, or "SceneObject"
  Ref<moonleaf::Object> Object;
};

class UILuaOutlet : public Component {
 public:
  bool FillByObjectName = false;
  std::vector<OutletInfo> OutletInfos;
};

// On a window's root, it gathers outlets that lie on other objects.
class UILuaOutletCollection : public Component {
 public:
  std::vector<Ref<UILuaOutlet>> UILuaOutlets;
};

}  // namespace Zelkova
}  // namespace moonleaf
