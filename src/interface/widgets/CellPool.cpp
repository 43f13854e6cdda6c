/*
 * Lends out scene objects and takes them back, copying the pattern only when no spare is left.
 * Open must come before the first Take, which needs the pattern and the setup function.
 */
#include "interface/widgets/CellPool.h"

namespace moonleaf {
namespace {

// False if it was there already.
bool AddOnce(std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> object) {
  if (std::ranges::find(objects, object) != objects.end()) return false;
  objects.push_back(object);
  return true;
}

}  // namespace

void CellPool::Open(SceneObject& pattern, Setup prepare) {
  pattern_ = pattern;
  prepare_ = std::move(prepare);
  Park(pattern);
}

SceneObject& CellPool::Take(SceneObject& parent) {
  Ref<SceneObject> spare;
  if (!spares_.empty()) {
    spare = spares_.back();
    spares_.pop_back();
  }
  SceneObject& object = spare ? *spare : pattern_->Copy(&parent);
  object.SetParent(&parent, Keep::LocalPlace);
  object.SetLocalScale({1, 1});
  object.SetActive(true);
  // A reused object is not prepared again, or its handlers would be connected twice.
  if (AddOnce(prepared_, object)) prepare_(object);
  return object;
}

void CellPool::Park(Ref<SceneObject> object) {
  if (!object) return;
  // Listed twice, one object would be handed out to two takers.
  AddOnce(spares_, object);
  object->SetActive(false);
}

}  // namespace moonleaf
