// All loaded scenes. The start scene is always there; others are loaded beside it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace moonleaf {

class Template;

class World {
 public:
  // The template's children become the top objects of a scene with the template's name.
  static void LoadScene(const Template& scene);
  // Destroys the scene's objects at once. False if no such scene is loaded.
  static bool UnloadScene(std::string_view name);
  // Moves the object to the top of the start scene, which is never unloaded.
  static void KeepAcrossScenes(SceneObject& object);

  static std::vector<SceneObject*> TopObjects();
  // The first active object of that name, at any depth.
  static SceneObject* Find(std::string_view name);
  static int ObjectCount();
  // Calls `tell` for each component of every active object.
  static void Broadcast(const std::function<void(Component&)>& tell);

  // For the frame loop: carries out the destructions that are due, and frees their memory.
  static void Sweep();

 private:
  friend class Component;
  friend class SceneObject;

  static SceneObject& Root();
  static SceneObject& StartScene() { return Root().Child(0); }
  static SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
  static void DestroyLater(Object& objectOrComponent, float delay);
  static void Bury(std::unique_ptr<Object> destroyed);
  // Puts the objects that are about to go behind their siblings, where leaving costs nothing.
  static void LineUpLeavers(const std::vector<SceneObject*>& leavers);
};

}  // namespace moonleaf
