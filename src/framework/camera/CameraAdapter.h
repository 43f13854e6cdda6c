// Sits on the battle's camera and makes the design width fill the screen's width, whatever its
// shape. It registers itself as Globals::cameraAdapter.
#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class BoxCollider;
class Camera;
class Canvas;

class CameraAdapter : public Component {
 public:
  static constexpr int designWidth = Screen::kDesignWidth;
  static constexpr int designHeight = Screen::kDesignHeight;
  static constexpr float pixelsToUnits = 100;
  // The design size in world units.
  static constexpr float devWidth = designWidth / pixelsToUnits;
  static constexpr float devHeight = designHeight / pixelsToUnits;

  // Unless the canvas is an overlay, both give the point back unchanged.
  Vec2 WorldToScreenPoint(Vec2 position) const;
  Vec2 ScreenToWorldPoint(Vec2 position) const;

  Ref<BoxCollider> viewport;  // optional; sized to the design height and the screen's shape
  Ref<Camera> main;
  Ref<Canvas> mainCanvas;

 private:
  void OnCreate() override;
  void OnStart() override;

  Vec2 screenSize_ = Screen::Size();
};

}  // namespace moonleaf
