/*
 * Running layers join a roster, and one pass gives each a draw offset worked out from the main
 * camera.
 */
#include "engine/render/Parallax.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void Parallax::ShiftAll() {
  const Vec2 eye = Camera::Main() ? Camera::Main()->Owner().Position() : Vec2{};
  const Vec2 view = Camera::Main() ? Camera::Main()->ViewSize() : Vec2{};
  // Without a main camera both values are zero, so the layers are drawn in place.
  for (Parallax* layer : Roster<Parallax>()) {
    layer->Owner().SetDrawOffset(eye * layer->factor + view * layer->viewOffset);
  }
}

void Parallax::OnEnable() { Roster<Parallax>().push_back(this); }

void Parallax::OnDisable() {
  std::erase(Roster<Parallax>(), this);
  Owner().SetDrawOffset({});
}

}  // namespace moonleaf
