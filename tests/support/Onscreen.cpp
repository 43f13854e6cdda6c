/*
 * Looks objects up by name, depth first from the top of the world, and asks the event system what
 * a touch would hit. Search passes over inactive branches, and accepts a match only if no canvas
 * at or above it is off.
 */
#include "support/Onscreen.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace moonleaf::test {
namespace {

// A closed window stays active, with its canvas off.
bool IsInOpenCanvas(const SceneObject& object) {
  const Canvas* canvas = object.Get<Canvas>();
  return (!canvas || canvas->Enabled()) && (!object.Parent() || IsInOpenCanvas(*object.Parent()));
}

// A name that matches is taken off the path, and the rest is sought among the children; otherwise
// the whole path moves down. For "a/b", any levels may lie between the two.
SceneObject* Search(SceneObject& object, std::string_view path) {
  if (!object.Active()) return nullptr;
  const size_t slash = path.find('/');
  if (object.Name() == path.substr(0, slash)) {
    if (slash == path.npos) return IsInOpenCanvas(object) ? &object : nullptr;
    path.remove_prefix(slash + 1);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (SceneObject* found = Search(object.Child(i), path)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject* Onscreen::Find(std::string_view path) {
  for (SceneObject* object : World::TopObjects()) {
    if (SceneObject* found = Search(*object, path)) return found;
  }
  return nullptr;
}

bool Onscreen::IsTouchable(const SceneObject& target) {
  const SceneObject* hit = EventSystem::HitAt(EventSystem::ScreenPointOf(target));
  const Control* control = target.GetAbove<Control>();
  // The hit may be another part of the same control, such as its label. The null check keeps two
  // objects without a control from counting as the same.
  return hit && (hit->IsAtOrBelow(target) || (control && hit->GetAbove<Control>() == control));
}

}  // namespace moonleaf::test
