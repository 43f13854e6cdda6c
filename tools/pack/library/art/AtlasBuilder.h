#pragma once

#include "art/Svg.h"

namespace moonleaf::pack {

// Arranges sprites on as few pages as they need. Throws when two have the same name.
PackedAtlas BuildAtlas(std::vector<DrawnSprite> sprites);

}  // namespace moonleaf::pack
