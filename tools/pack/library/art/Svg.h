// Draws the sprites of an SVG file, as docs/formats.md describes them.
#pragma once

#include <vector>

#include "art/Picture.h"
#include "engine/core/Files.h"
#include "engine/render/AtlasFormat.h"

namespace moonleaf::pack {

struct DrawnSprite {
  PackedSprite sprite;  // All but its place on a page.
  Picture picture;
};

// One sprite of that name, or "name/part" for each part of a sheet.
std::vector<DrawnSprite> DrawSvg(const Path& file, const std::string& name);

}  // namespace moonleaf::pack
