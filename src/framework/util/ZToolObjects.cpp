#include "engine/core/ClassInfo.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/util/Collections.h"
#include "framework/util/ZTool.h"

namespace moonleaf {
namespace {

constexpr std::string_view kLooks[] = {"Normal", "Additive", "Grey", "Silhouette"};

void CollectDescendants(const SceneObject& parent, std::vector<SceneObject*>& all) {
  for (SceneObject* child : parent.Children()) {
    all.push_back(child);
    CollectDescendants(*child, all);
  }
}

}  // namespace

void ZTool::ResetTransform(SceneObject& object, bool keepPosition, bool keepRotation,
                           bool keepScale) {
  if (!keepPosition) object.SetLocalPosition({});
  if (!keepRotation) object.SetLocalRotation(0);
  if (!keepScale) object.SetLocalScale({1, 1});
}

void ZTool::SetChild(SceneObject& child, SceneObject& parent, bool keepPosition, bool keepRotation,
                     bool keepScale) {
  child.SetParent(&parent);
  ResetTransform(child, keepPosition, keepRotation, keepScale);
}

void ZTool::CopyTransformToTarget(const SceneObject& source, SceneObject& target) {
  target.SetLocalPosition(source.LocalPosition());
  target.SetLocalRotation(source.LocalRotation());
  target.SetLocalScale(source.LocalScale());
}

std::string ZTool::GetRootPathName(const SceneObject& object) { return object.Path(); }

SceneObject* ZTool::DFSFindObject(const SceneObject& parent, std::string_view name) {
  for (SceneObject* object : GetAllChild(parent)) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

SceneObject* ZTool::FindSceneObject(std::string_view name, const SceneObject& parent, bool isLog) {
  SceneObject* found = DFSFindObject(parent, name);
  if (!found && isLog) Log::Error("Find GemeObject Error: {0}", name);
  return found;
}

Component* ZTool::GetChildComponent(const SceneObject& parent, std::string_view path,
                                    std::string_view className) {
  const ClassInfo* type = ClassInfo::Find(className);
  if (!type) Value(className).Reject("a class of components");
  const SceneObject* child = parent.Find(path);
  if (!child) return nullptr;
  for (Component* component : child->GetAll<Component>()) {
    if (component->Class().IsA(*type)) return component;
  }
  return nullptr;
}

std::vector<SceneObject*> ZTool::GetAllChild(const SceneObject& parent) {
  std::vector<SceneObject*> all;
  CollectDescendants(parent, all);
  return all;
}

void ZTool::DestroySceneObjectChildren(SceneObject& parent) {
  for (SceneObject* child : parent.Children()) child->Destroy();
}

void ZTool::SetLayer(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (SceneObject* below : GetAllChild(object)) below->SetLayer(layer);
}

void ZTool::SetStaticRecursively(SceneObject& object, bool isStatic) {
  for (RigidBody* body : object.GetAllBelow<RigidBody>(true)) {
    body->isKinematic = isStatic;
    if (isStatic) body->velocity = {};
  }
}

void ZTool::SetParticleSystemRenderQueue(SceneObject& object, int queue) {
  for (Renderer* renderer : object.GetAllBelow<Renderer>(true)) renderer->sortingOrder = queue;
}

std::optional<std::string> ZTool::FindShader(std::string_view name) {
  if (ZContains(kLooks, name)) return std::string(name);
  Log::Error("缺少Shader：{0}  ， 检查Graphics Settings的预置shader", name);
  return std::nullopt;
}

}  // namespace moonleaf
