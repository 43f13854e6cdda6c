#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

bool Renderer::IsSeenBy(const Camera* camera) const {
  return camera && camera->cullingMask.Has(Owner().Layer());
}

void Renderer::OnEnable() { Roster<Renderer>().push_back(this); }
void Renderer::OnDisable() { std::erase(Roster<Renderer>(), this); }

}  // namespace moonleaf
