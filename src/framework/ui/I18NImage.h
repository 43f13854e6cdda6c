// Gives the image on its object the current language's sprite, each time it becomes active. Of
// several entries for one language the last wins; without one the sprite stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {

class Sprite;

struct I18NImg {
  std::string langId;
  std::shared_ptr<Sprite> sprite;
};

class I18NImage : public Component {
 public:
  std::vector<I18NImg> imageList;

 private:
  void OnEnable() override;
};

}  // namespace moonleaf
