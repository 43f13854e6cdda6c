/*
 * Holds all loaded scenes as children of one hidden root and puts off destruction. New trees enter
 * through Insert, which adopts them and then refreshes their activity. DestroyLater queues a
 * target with its time, and Bury takes ownership of what has been destroyed. Sweep then carries
 * out the entries that are due and frees the buried objects, both from lists shared by the whole
 * program.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <unordered_set>

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeCopier.h"

namespace moonleaf {
namespace {

struct Doomed {
  Ref<Object> target;
  double time;
};

struct Remains {
  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<Object>> buried;
};

constexpr std::size_t kLeaverFilterSize = 4096;

std::size_t FilterSlot(const SceneObject* object) {
  // Keeps the top 12 bits of a 64-bit product, which gives 0 to 4095. The shift and
  // kLeaverFilterSize have to change together.
  return (reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15u) >> 52;
}

Remains& All() {
  static auto& remains = *new Remains;
  return remains;
}

void DestroyNow(Object& target) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    object->DestroyNow();
  } else {
    // Whatever is not a SceneObject is taken for a component, so nothing else may be queued.
    static_cast<Component&>(target).RemoveNow();
  }
}

// Searches depth first: a child's whole subtree comes before its next sibling. An inactive child
// hides everything below it.
SceneObject* FindBelow(const SceneObject& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    SceneObject& child = parent.Child(i);
    if (!child.Active()) continue;
    if (SceneObject* found = child.Name() == name ? &child : FindBelow(child, name)) return found;
  }
  return nullptr;
}

int CountBelow(const SceneObject& parent) {
  int count = parent.ChildCount();
  for (int i = 0; i < parent.ChildCount(); ++i) count += CountBelow(parent.Child(i));
  return count;
}

}  // namespace

// Its children stand for the scenes. Never destroyed: quitting need not tear the world down.
SceneObject& World::Root() {
  static SceneObject& root = []() -> SceneObject& {
    auto& made = *new SceneObject("");
    made.isScene_ = made.activeInScene_ = true;
    // StartScene takes child 0, so this has to be the first one adopted.
    SceneObject& start = made.Adopt(std::unique_ptr<SceneObject>(new SceneObject("")));
    start.isScene_ = start.activeInScene_ = true;
    return made;
  }();
  return root;
}

void World::LoadScene(const Template& scene) {
  std::unique_ptr<SceneObject> copy = TreeCopier::Copy(scene.Root());
  copy->isScene_ = true;
  Insert(std::move(copy), &Root());
}

bool World::UnloadScene(std::string_view name) {
  // The start scene has the empty name, so that name is turned away before the search.
  SceneObject* scene = name.empty() ? nullptr : Root().Find(name);
  if (scene) scene->DestroyNow();
  return scene != nullptr;
}

void World::KeepAcrossScenes(SceneObject& object) { object.SetParent(&StartScene()); }

std::vector<SceneObject*> World::TopObjects() {
  std::vector<SceneObject*> objects;
  for (const auto& scene : Root().children_) {
    for (const auto& object : scene->children_) objects.push_back(object.get());
  }
  return objects;
}

SceneObject* World::Find(std::string_view name) {
  for (const auto& scene : Root().children_) {
    if (SceneObject* found = FindBelow(*scene, name)) return found;
  }
  return nullptr;
}

// The scenes are objects below the root too: two scenes with 3 and 4 objects count as 9, less 2
// makes 7.
int World::ObjectCount() { return CountBelow(Root()) - Root().ChildCount(); }

void World::Broadcast(const std::function<void(Component&)>& tell) {
  for (Component* component : Root().GetAllBelow<Component>()) {
    // Telling one component may destroy another that is still to come.
    if (component->Alive()) Guarded([&] { tell(*component); });
  }
}

SceneObject& World::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  if (parent && !parent->Alive()) Object::ThrowMissing();
  SceneObject& inserted = (parent ? *parent : StartScene()).Adopt(std::move(object));
  inserted.TellReparented(Keep::LocalPlace);
  inserted.RefreshActivity();
  return inserted;
}

void World::DestroyLater(Object& objectOrComponent, float delay) {
  All().doomed.push_back({objectOrComponent, Time::Now() + delay});
}

void World::Bury(std::unique_ptr<Object> destroyed) {
  All().buried.push_back(std::move(destroyed));
}

void World::LineUpLeavers(const std::vector<SceneObject*>& leavers) {
  const std::unordered_set<const SceneObject*> leaving(leavers.begin(), leavers.end());
  // Passed by every leaver and by few others, and far quicker to ask than the set.
  std::bitset<kLeaverFilterSize> mayLeave;
  for (const SceneObject* leaver : leavers) mayLeave.set(FilterSlot(leaver));
  std::unordered_set<SceneObject*> parents;
  for (const SceneObject* leaver : leavers) parents.insert(leaver->parent_);
  for (SceneObject* parent : parents) {
    // Children A, B, C, D with B and D leaving become A, C, B, D. A clear bit proves that a child
    // stays; a set bit may belong to another object in the same slot, so the set decides.
    std::ranges::stable_partition(parent->children_, [&](const auto& child) {
      return !(mayLeave.test(FilterSlot(child.get())) && leaving.contains(child.get()));
    });
  }
}

void World::Sweep() {
  auto& [doomed, buried] = All();
  std::vector<SceneObject*> leavers;
  for (const Doomed& entry : doomed) {
    auto* object = dynamic_cast<SceneObject*>(entry.target.Get());
    // LineUpLeavers follows the parent of each leaver, so objects without one are kept out.
    if (object && object->parent_ && entry.time <= Time::Now()) leavers.push_back(object);
  }
  if (leavers.size() > 1) LineUpLeavers(leavers);
  // Goes by index and asks for the size each time, since a destruction may queue more entries and
  // move the list.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].time > Time::Now()) continue;
    Object* target = std::exchange(doomed[i].target, nullptr).Get();
    if (target) Guarded([=] { DestroyNow(*target); });
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
  // Each object is off the list before its destructor runs, as that may bury more.
  while (!buried.empty()) {
    const std::unique_ptr<Object> last = std::move(buried.back());
    buried.pop_back();
  }
}

}  // namespace moonleaf
