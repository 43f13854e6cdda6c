// Gives the text on its object the current language's wording, each time it becomes active.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace moonleaf {

class I18NText : public Component {
 public:
  std::string langId;  // the key of the text, not a language

 private:
  void OnEnable() override;
};

}  // namespace moonleaf
