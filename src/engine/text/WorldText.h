// A text in the world, anchored on its object. It breaks only at line ends.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace moonleaf {

class WorldText : public Renderer {
 public:
  std::string text;
  float fontSize = 24;  // Design pixels, like the outline.
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float outline = 0;
  Color outlineColor = kBlack;

  void Draw(DrawList& list) override;
  // In world units, at a scale of 1, with the outline.
  Vec2 Size();

 private:
  // Half the size in design pixels, for the text as it is now.
  Vec2 Reach();

  TextBlock block_;
};

}  // namespace moonleaf
