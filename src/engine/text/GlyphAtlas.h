// The texture that all letters on the screen are cut from. When it is full a new page replaces it;
// meshes made earlier keep the old one alive, and stay good.
#pragma once

#include <memory>
#include <span>

#include "engine/text/Font.h"

namespace moonleaf {

class GlyphAtlas {
 public:
  struct Glyph {
    Bounds box;  // As in GlyphImage. Empty for a letter without ink.
    Bounds uv;
  };

  static const std::shared_ptr<Texture>& Page();
  // None when the page lacks it.
  static const Glyph* Known(const GlyphKey& key);
  // Makes it when the page lacks it. None when the page has no room for it.
  static const Glyph* Find(const GlyphKey& key);
  // Makes those that the page lacks all at once, which is quicker than one by one, and adds them
  // in the order given for as long as there is room. Finding them afterwards gives what finding
  // them one by one would have given.
  static void Prepare(std::span<const GlyphKey> keys);
  static void TurnPage();
};

}  // namespace moonleaf
