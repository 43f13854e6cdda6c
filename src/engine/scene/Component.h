// A piece of behaviour on a scene object.
//
// OnCreate runs inside the call that first makes the object active (also for a disabled component),
// after all template fields are set. OnStart runs later, before the first update of any kind.
// The hooks are private: override them, but never call these empty ones, for that is how a
// component says that it has no use for a hook, and it is not asked again.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Task.h"

namespace moonleaf {

class Collider;
class SceneObject;
struct Collision;

// The rounds of a frame in which components take their turn, in the order they were enabled.
enum class Phase { Step, Update, Animate, LateUpdate, Count };

// The touches between colliders that components hear of.
enum class Contact : std::uint8_t {
  TriggerEnter = 1 << 0,
  TriggerStay = 1 << 1,
  TriggerExit = 1 << 2,
  CollisionEnter = 1 << 3,
};

// What stays the same when an object gets another parent.
enum class Keep { WorldPlace, LocalPlace };

class Component : public Object {
 public:
  // Not yet valid inside the constructor.
  SceneObject& Owner() const { return *owner_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool IsRunning() const { return running_; }

  // Takes the component off its object, at the end of the frame or at once.
  void Remove();
  void RemoveNow();

  // The task's first step runs inside this call. It dies when the object is deactivated or
  // destroyed; on an inactive object it never starts.
  TaskHandle StartTask(Task task);
  void StopAllTasks() { ++taskEpoch_; }
  unsigned TaskEpoch() const { return taskEpoch_; }

  // Contacts and notices reach disabled components too.
  virtual void OnTriggerEnter(Collider& /*other*/) { Ignore(Contact::TriggerEnter); }
  virtual void OnTriggerStay(Collider& /*other*/) { Ignore(Contact::TriggerStay); }
  virtual void OnTriggerExit(Collider& /*other*/) { Ignore(Contact::TriggerExit); }
  virtual void OnCollisionEnter(const Collision& /*collision*/) { Ignore(Contact::CollisionEnter); }
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class Schedule;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnStep();        // each physics step
  virtual void OnUpdate();      // each frame, also at time scale 0
  virtual void OnAnimate();     // after tasks and tweens: skeletons and particles
  virtual void OnLateUpdate();  // after that: cameras
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after OnCreate

  // For running components: the object's place in the world, or its layer, has changed. It comes
  // once, and again only after somebody has read that place. Take a note; change nothing.
  virtual void OnMoved() { watchesMoves_ = false; }

  // These two reach components that are not running too, and must leave the tree as it is.
  // The object, or one above it, has been put under a parent.
  virtual void OnReparented(Keep /*keep*/) {}
  // A child has come or gone, been switched on or off, or changed places with another.
  virtual void OnChildrenChanged() {}

  void Ignore(Contact contact) { hears_ &= ~static_cast<std::uint8_t>(contact); }

  // Catches up with the object's and its own switch, running the hooks that are due.
  void Refresh();
  void Finish();

  SceneObject* owner_ = nullptr;
  std::array<int, static_cast<int>(Phase::Count)> turns_{};  // kept by Schedule
  unsigned taskEpoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool removing_ = false;
  bool watchesMoves_ = true;
  std::uint8_t hears_ = 0xF;  // the contacts whose hooks have not yet shown themselves empty
};

}  // namespace moonleaf
