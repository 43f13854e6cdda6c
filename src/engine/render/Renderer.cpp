#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

bool Renderer::IsSeenBy(const Camera* camera) const {
  return camera && camera->cullingMask.Has(Owner().Layer());
}

void Renderer::OnEnable() {
  slot_ = static_cast<std::uint32_t>(Roster<Renderer>().size());
  Roster<Renderer>().push_back(this);
}

// There may be thousands, and their order does not matter: the last one takes the free slot.
void Renderer::OnDisable() {
  auto& roster = Roster<Renderer>();
  if (slot_ >= roster.size() || roster[slot_] != this) return;
  roster.back()->slot_ = slot_;
  roster[slot_] = roster.back();
  roster.pop_back();
}

}  // namespace moonleaf
