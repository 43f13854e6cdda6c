/*
 * Ties names to the accessors and functions of scene objects, components, templates and the world.
 * The descriptions are constants at namespace scope, so they are built during static
 * initialization and nothing here has to be called. Where the C++ side takes a component type as a
 * template argument, small helpers take a class name instead. Those helpers share one check that
 * the name belongs to a component class, and then filter a list of components or make a new one.
 */
#include "engine/core/Describe.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace moonleaf {
namespace {

// An unknown name and a class that is no component are rejected alike, so callers may treat the
// result as a kind of Component.
const ClassInfo& ComponentClass(std::string_view name) {
  const ClassInfo* type = ClassInfo::Find(name);
  if (!type || !type->IsA(ClassOf<Component>())) Value(name).Reject("a class of components");
  return *type;
}

// Takes the list by value and thins it out in place, which keeps the order. Subclasses of the
// named class stay in.
std::vector<Component*> OfClass(std::vector<Component*> components, std::string_view className) {
  const ClassInfo& type = ComponentClass(className);
  std::erase_if(components, [&](Component* component) { return !component->Class().IsA(type); });
  return components;
}

// Null means that the object has no such component; a wrong class name is rejected instead, even
// on an object without components.
Component* GetComponent(SceneObject& object, std::string_view className) {
  const auto all = OfClass(object.GetAll<Component>(), className);
  return all.empty() ? nullptr : all.front();
}

// The object's own components come first, then those of its children, depth first. The object
// itself is searched even when it is switched off; includeInactive only decides about those below.
std::vector<Component*> GetComponentsBelow(SceneObject& object, std::string_view className,
                                           bool includeInactive) {
  return OfClass(object.GetAllBelow<Component>(includeInactive), className);
}

Component& AddComponent(SceneObject& object, std::string_view className) {
  // Create gives a plain Object. The downcast further on is sound because ComponentClass has
  // already checked the descent from Component, and the released pointer goes straight into its
  // new owner.
  std::unique_ptr<Object> made = ComponentClass(className).Create();
  if (!made) Value(className).Reject("a class that can be added");
  return object.Add(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

// Turns the flag into a Keep. A null parent means the top of the object's own scene.
void SetParent(SceneObject& object, SceneObject* parent, bool keepWorldPlace) {
  object.SetParent(parent, keepWorldPlace ? Keep::WorldPlace : Keep::LocalPlace);
}

// Properties with one accessor can only be read. The parent is among them, since changing it also
// needs a choice of what place to keep; SetParent takes that. A Destroy without a delay counts as
// a delay of 0.
const auto kSceneObject =
    Describe<SceneObject>("SceneObject")
        .Static("Create", &SceneObject::Create)
        .Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("active", &SceneObject::Active, &SceneObject::SetActive)
        .Property("activeInScene", &SceneObject::ActiveInScene)
        .Property("parent", &SceneObject::Parent)
        .Property("children", &SceneObject::Children)
        .Property("path", &SceneObject::Path)
        .Property("siblingIndex", &SceneObject::SiblingIndex, &SceneObject::SetSiblingIndex)
        .Property("position", &SceneObject::Position, &SceneObject::SetPosition)
        .Property("rotation", &SceneObject::Rotation, &SceneObject::SetRotation)
        .Property("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("localRotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
        .Property("localScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("SetParent", SetParent)
        .Method("Find", &SceneObject::Find)
        .Method("Copy", &SceneObject::Copy)
        .Method("Destroy", [](SceneObject& object,
                              std::optional<float> delay) { object.Destroy(delay.value_or(0)); })
        .Method("GetComponent", GetComponent)
        .Method("GetComponentsBelow", GetComponentsBelow)
        .Method("AddComponent", AddComponent);

const auto kComponent = Describe<Component>("Component")
                            .Field("enabled", &Component::Enabled, &Component::SetEnabled)
                            .Property("owner", &Component::Owner)
                            .Method("Remove", &Component::Remove);

const auto kTemplate =
    Describe<Template, Asset>("Template").Method("Instantiate", &Template::Instantiate);

const auto kWorld = Describe<World>("World")
                        .Static("Find", &World::Find)
                        .Static("ObjectCount", &World::ObjectCount);

}  // namespace
}  // namespace moonleaf
