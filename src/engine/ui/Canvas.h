// Draws the interface objects at and below its own, in the order of the tree. A disabled canvas
// neither draws nor takes input.
//
// A canvas that fills the screen drives its own place, size and scale, so that the whole design
// area always fits. A canvas within another is part of that one, unless it overrides the sorting.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace moonleaf {

enum class CanvasMode {
  Overlay,  // over everything; its world coordinates are screen pixels
  Camera,   // fills the view of its camera, in world units; an overlay while it has no camera
  World,    // lies in the world like a sprite; unless it has been scaled, at 100 pixels to the unit
};

class Canvas final : public Renderer {
 public:
  Canvas() { sortingLayer = SortingLayer::hud; }

  // The outermost canvas at or above the object; null if there is none.
  static Canvas* RootOf(const SceneObject& object);
  // The view of that canvas; without one, the world is taken for the screen.
  static Affine ViewOf(const SceneObject& object);
  // Screen pixels to a design pixel.
  static float ScreenScale();

  bool overrideSorting = false;

  CanvasMode Mode() const { return mode_; }
  void SetMode(CanvasMode mode);
  // A world canvas without one is touched through the main camera.
  Ref<Camera> WorldCamera() const { return camera_; }
  void SetWorldCamera(Ref<Camera> camera);

  // From the world that the canvas lies in to the screen.
  Affine View() const;

  void Draw(DrawList& list) override;
  bool IsSeenBy(const Camera* camera) const override;

  // For the frame loop and the event system.
  static void FitAll();
  static std::vector<Canvas*> FrontToBack();
  // Appends what catches a touch at that screen point, topmost first.
  void Raycast(Vec2 point, std::vector<Ref<SceneObject>>& hits);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnReparented(Keep) override { FindRoot(); }

  const Canvas& Root() const { return root_ ? *root_ : *this; }
  const Camera* ViewingCamera() const;
  void FindRoot();
  void Fit();
  void FillScreen();

  CanvasMode mode_ = CanvasMode::Overlay;
  Ref<Camera> camera_;
  Ref<Canvas> root_;     // false for an outermost canvas
  bool listed_ = false;  // created: until then the fields are still being filled in
};

}  // namespace moonleaf
