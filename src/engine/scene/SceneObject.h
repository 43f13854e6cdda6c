// A named node of the scene's tree, with a place in the plane and components.
//
// Its parent owns it; everybody else holds a Ref. A plain pointer or reference stays safe to touch
// until the end of the frame, even if the object is destroyed meanwhile.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

class SceneObject final : public Object {
 public:
  // Without a parent the object goes to the top of the start scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // A copy of the tree with the same name and local place. References inside it follow the copy.
  SceneObject& Copy(SceneObject* parent = nullptr) const;

  // Takes effect at the end of the frame in which so many seconds of game time have passed.
  void Destroy(float delay = 0);
  void DestroyNow();

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Its own switch, and whether that and all above it are on.
  bool Active() const { return active_; }
  bool ActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // The tree. An object at the top of a scene has no parent.
  SceneObject* Parent() const { return parent_ && !parent_->isScene_ ? parent_ : nullptr; }
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlace);
  bool IsAtOrBelow(const SceneObject& other) const;
  bool SharesScene(const SceneObject& other) const { return &Scene() == &other.Scene(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  // A snapshot, so the loop over it may add and destroy.
  std::vector<SceneObject*> Children() const;
  // "a/b" is the first child b of the first child a, active or not.
  SceneObject* Find(std::string_view path) const;
  // The names from the top of the scene down to here, joined by "/".
  std::string Path() const;

  template <std::derived_from<Component> T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_.at(index); }

  // Hands the components that may want a contact of this kind to `notice`, in their order, while
  // the object stays active in the scene and `goOn` holds.
  template <class GoOn, class Notice>
  void TellContact(Contact contact, GoOn&& goOn, Notice&& notice);
  // Asks the cache for those components ahead of the notice.
  void FetchListeners(Contact contact) const;

  // The first component that is a T, which may be an interface; null if there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws where Get would give null.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowLacking(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }
  // Here or at the nearest ancestor that has one.
  template <class T>
  T* GetAbove() const {
    T* component = Get<T>();
    return component || !parent_ ? component : parent_->GetAbove<T>();
  }
  // Here and below, depth first. Objects below that are switched off count only when asked for.
  template <class T>
  std::vector<T*> GetAllBelow(bool includeInactive = false) const {
    std::vector<T*> all;
    CollectBelow(all, includeInactive);
    return all;
  }
  template <class T>
  T* GetBelow(bool includeInactive = false) const {
    const std::vector<T*> all = GetAllBelow<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // The place within the parent.
  Vec2 LocalPosition() const { return localPosition_; }
  float LocalRotation() const { return localRotation_; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);

  // The place in the world. Rotation and Right go by the turns alone: mirroring leaves them as
  // they are.
  Vec2 Position() const { return ToWorld().origin; }
  float Rotation() const;
  Vec2 Scale() const;
  Vec2 Right() const;
  Vec2 Up() const { return Perpendicular(Right()); }
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void Move(Vec2 offset) { SetPosition(Position() + offset); }
  void Rotate(float degrees) { SetLocalRotation(std::fmod(localRotation_ + degrees, 360.0f)); }
  void RotateAround(Vec2 center, float degrees);

  const Affine& ToWorld() const {
    if (moved_) Place();
    return toWorld_;
  }
  Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

  // Shifts the picture of the object and of all below it, and nothing else. Physics smooths the
  // way between two steps with it.
  void SetDrawOffset(Vec2 offset) { drawOffset_ = offset; }
  Affine ToDrawn() const;

 private:
  friend class Component;
  friend class TemplateReader;
  friend class TreeCopier;
  friend class World;

  // Outside any scene, and so not active, until an object adopts it.
  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  void Release(Component& component);
  SceneObject& Scene();
  const SceneObject& Scene() const { return const_cast<SceneObject*>(this)->Scene(); }

  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void RetireTree();
  void TellReparented(Keep keep);
  void TellParent() const;

  void Place() const;
  void MarkMoved();
  void TellMoved();
  void ForgetDeafListeners();

  [[noreturn]] void ThrowLacking(const std::type_info& type) const;

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) all.push_back(match);
    }
  }
  template <class T>
  void CollectBelow(std::vector<T*>& all, bool includeInactive) const {
    Collect(all);
    for (const auto& child : children_) {
      if (includeInactive || child->active_) child->CollectBelow(all, includeInactive);
    }
  }

  // What a step reads and writes of most objects comes first, to share as few cache lines as can
  // be.
  mutable bool moved_ = true;  // toWorld_ is stale, here and everywhere below
  bool active_ = true;
  bool activeInScene_ = false;
  bool isScene_ = false;
  bool destroying_ = false;
  std::uint8_t heard_ = 0;  // the contacts that one of contactListeners_ may still want
  mutable Affine toWorld_;
  Vec2 localPosition_;
  Vec2 drawOffset_;
  mutable float rotation_ = 0;  // in the world, kept with toWorld_
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  Vec2 localAxis_ = kRight;  // the direction of localRotation_
  int layer_ = Layers::kDefault;
  SceneObject* parent_ = nullptr;
  std::vector<Component*> moveWatchers_;  // those that still want OnMoved, kept apart to be quick
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Listener {
    Component* component;
    std::uint8_t hears;  // a copy of the component's, so that the deaf ones are never touched
  };
  std::vector<Listener> contactListeners_;  // those that may still want contacts
  std::string name_;
  std::string tag_;
};

template <class GoOn, class Notice>
void SceneObject::TellContact(Contact contact, GoOn&& goOn, Notice&& notice) {
  const auto wanted = static_cast<std::uint8_t>(contact);
  if ((heard_ & wanted) == 0) return;
  bool learned = false;
  for (std::size_t i = 0; i < contactListeners_.size() && activeInScene_ && goOn(); ++i) {
    if ((contactListeners_[i].hears & wanted) == 0) continue;
    Component& component = *contactListeners_[i].component;
    notice(component);
    // Unless the notice changed the list, the entry learns what the hook showed.
    if (i < contactListeners_.size() && contactListeners_[i].component == &component) {
      learned |= std::exchange(contactListeners_[i].hears, component.hears_) != component.hears_;
    }
  }
  if (learned) ForgetDeafListeners();
}

}  // namespace moonleaf
