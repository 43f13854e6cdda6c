/*
 * Copies a tree in two passes. CopyShape makes the objects with blank components and notes each
 * original beside its copy; CopyFields then fills the components. The fields have to wait until
 * the whole tree stands, because a component may refer to an object that comes later in it.
 */
#include "engine/scene/TreeCopier.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ClassInfo.h"

namespace moonleaf {
namespace {

std::unique_ptr<Component> MakeLike(const Component& original) {
  std::unique_ptr<Object> blank = original.Class().Create();
  if (!blank) throw std::logic_error(original.Owner().Path() + " has an undescribed component");
  return std::unique_ptr<Component>(static_cast<Component*>(blank.release()));
}

}  // namespace

std::unique_ptr<SceneObject> TreeCopier::Copy(const SceneObject& original) {
  TreeCopier copier;
  std::unique_ptr<SceneObject> copy = copier.CopyShape(original);
  copier.CopyFields();
  return copy;
}

std::unique_ptr<SceneObject> TreeCopier::CopyShape(const SceneObject& original) {
  std::unique_ptr<SceneObject> copy(new SceneObject(original.name_));
  copies_.emplace_back(&original, copy.get());
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->active_ = original.active_;
  copy->SetLocalPosition(original.localPosition_);
  copy->SetLocalRotation(original.localRotation_);
  copy->SetLocalScale(original.localScale_);
  for (const auto& component : original.components_) {
    copies_.emplace_back(component.get(), &copy->Attach(MakeLike(*component)));
    originals_.push_back(component.get());
  }
  for (const auto& child : original.children_) copy->Adopt(CopyShape(*child));
  return copy;
}

void TreeCopier::CopyFields() {
  // Lets copyOf use a binary search. The components are still filled in tree order, which
  // `originals_` keeps.
  std::ranges::sort(copies_);
  const auto copyOf = [this](const Object* object) -> Object* {
    const auto found = std::ranges::lower_bound(copies_, object, {}, &Copied::first);
    return found != copies_.end() && found->first == object ? found->second : nullptr;
  };
  const Remap remap = [&](Object* object) {
    Object* copy = copyOf(object);
    // A reference within the tree moves to the copy. One that leads outside it has no entry here,
    // so the copy shares the original's target; null stays null.
    return copy ? copy : object;
  };
  for (Component* original : originals_) {
    Described* from = original;
    Described* to = copyOf(original);
    original->Class().CopyFields(from, to, remap);
  }
}

}  // namespace moonleaf
