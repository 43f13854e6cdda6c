// A component that draws.
//
// Renderers draw by sorting layer, then by sorting order. Equals are grouped by atlas, to save draw
// calls, and within an atlas the one made first draws first: so parts from different atlases that
// overlap need different orders.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace moonleaf {

class Camera;
class DrawList;
class Texture;

// From back to front.
enum class SortingLayer {
  background,
  scenery,
  Default,
  ground,
  monster,
  player,
  bullet,
  effect,
  foreground,
  hud
};

class Renderer : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  // Adds its triangles, placed by Owner().ToDrawn(); the list's view is the camera's. Frames that
  // nobody sees are not drawn, so nothing that the game can notice may change here.
  virtual void Draw(DrawList& list) = 0;
  // By default, whether the camera's mask has the object's layer. No camera stands for the overlay,
  // which is drawn over everything else, with screen coordinates for its world.
  virtual bool IsSeenBy(const Camera* camera) const;
  // The texture that it mostly draws from, if any.
  virtual const Texture* MainTexture() const { return nullptr; }

  std::uint32_t Serial() const { return serial_; }

 protected:
  // An override calls these too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::uint32_t made_ = 0;
  std::uint32_t serial_ = made_++;
  std::uint32_t slot_ = 0;  // in the roster
};

}  // namespace moonleaf
