#include "battle/scene/Characters.h"

#include "framework/ui/UIModule.h"

namespace moonleaf {

bool Characters::HoldsControl() const {
  static const std::string kWindows[] = {"Cat", "Altar", "NoodlesShop", "Mystery"};
  const auto isOpen = [](const std::string& name) { return UIModule::Instance().IsOpen(name); };
  return isRealyCatAni || (curUseBio && std::ranges::any_of(kWindows, isOpen));
}

}  // namespace moonleaf
