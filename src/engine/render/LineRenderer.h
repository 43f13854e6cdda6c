// A line through points in the world, wherever its object is. Width and colour change evenly along
// its length.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace moonleaf {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> points;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor;
  Color endColor;
  // Stretched along the whole line, from left to right. Without one the line is plain, with smooth
  // edges.
  std::shared_ptr<Sprite> sprite;
  bool additive = false;

  void Draw(DrawList& list) override;
  const Texture* MainTexture() const override;

 private:
  // A place on the line, and the share of its length that lies before it.
  struct Station {
    Vec2 point;
    float share;
  };

  void AddSegment(Station from, Station to, float feather);

  Mesh mesh_;
};

}  // namespace moonleaf
