// Shows a progress by the radial fill of the image on its object.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class RingProcess final : public Component {
 public:
  // Clamped to the range from 0 to 1.
  void SetProcess(float value);

  float curVal = 0;
};

}  // namespace moonleaf
