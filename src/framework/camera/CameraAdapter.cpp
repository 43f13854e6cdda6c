/*
 * Fits the camera to the screen once at start, and converts points between world and screen for
 * the battle's main canvas. OnCreate publishes the adapter and recentres the viewport; OnStart
 * then derives the sizes from the screen's aspect.
 */
#include "framework/camera/CameraAdapter.h"

#include "battle/globals/Globals.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace moonleaf {

void CameraAdapter::OnCreate() {
  if (viewport) viewport->SetOffset({});
  Globals::cameraAdapter = this;
}

void CameraAdapter::OnStart() {
  const float aspect = screenSize_.x / screenSize_.y;
  // orthographicSize is half the visible height: a devWidth of 12 at aspect 2 gives 3, so 6 high
  // and 12 wide.
  Owner().Require<Camera>().orthographicSize = devWidth / (2 * aspect);
  if (viewport) viewport->SetSize({devHeight * aspect, devHeight});
}

Vec2 CameraAdapter::WorldToScreenPoint(Vec2 position) const {
  return mainCanvas->Mode() == CanvasMode::Overlay ? main->WorldToScreenPoint(position) : position;
}

Vec2 CameraAdapter::ScreenToWorldPoint(Vec2 position) const {
  return mainCanvas->Mode() == CanvasMode::Overlay ? main->ScreenToWorldPoint(position) : position;
}

}  // namespace moonleaf
