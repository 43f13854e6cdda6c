/*
 * Keeps the roster of enabled cameras and derives the view's size and world-to-screen transform
 * from the screen, the object's position and the orthographic size.
 */
#include "engine/render/Camera.h"

#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

Camera* Camera::Main() {
  const auto found = std::ranges::find_if(Roster<Camera>(), &Camera::isMain);
  return found == Roster<Camera>().end() ? nullptr : *found;
}

Vec2 Camera::ViewSize() const {
  return Vec2(Screen::Size().x / Screen::Size().y, 1) * (2 * orthographicSize);
}

Affine Camera::View() const {
  // A 720 pixel high screen and a size of 3.6 give 100 pixels per unit.
  const float scale = Ratio(Screen::Size().y, 2 * orthographicSize);
  return {{scale, 0}, {0, scale}, Screen::Size() / 2.0f - Owner().Position() * scale};
}

void Camera::OnEnable() { Roster<Camera>().push_back(this); }
void Camera::OnDisable() { std::erase(Roster<Camera>(), this); }

}  // namespace moonleaf
