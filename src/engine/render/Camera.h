// An upright, orthographic view of the world around its object, filling the screen.
//
// Base cameras draw in order of depth, each followed by the overlay cameras in its stack. An
// overlay camera never clears, and draws only as part of a stack.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

enum class ClearMode { SolidColor, Nothing };
enum class CameraType { Base, Overlay };

class Camera : public Component {
 public:
  // The running camera marked as the main one; null when there is none.
  static Camera* Main();

  float orthographicSize = 3.2f;  // Half the height of the view, in world units.
  float depth = 0;
  LayerMask cullingMask = LayerMask::All();
  ClearMode clearMode = ClearMode::SolidColor;
  Color backgroundColor = kBlack;
  CameraType type = CameraType::Base;
  std::vector<Ref<Camera>> stack;
  bool isMain = false;

  Vec2 ViewSize() const;
  // From the world to screen coordinates.
  Affine View() const;
  Vec2 WorldToScreenPoint(Vec2 point) const { return View().Point(point); }
  Vec2 ScreenToWorldPoint(Vec2 point) const { return View().Inverse().Point(point); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonleaf
