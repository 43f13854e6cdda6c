// The tree, its components, and who is active.
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/ClassInfo.h"
#include "engine/scene/TreeCopier.h"
#include "engine/scene/World.h"

namespace moonleaf {
namespace {

// From the back, where those about to go have been put.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  // The item must be in the list, for the result of the search is used unchecked.
  const auto found =
      std::ranges::find(owners.rbegin(), owners.rend(), &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*found);
  // A reverse iterator's base lies one past its element, hence the extra step. For the last of
  // three, found.base() is the end and next(found).base() is index 2.
  owners.erase(std::next(found).base());
  return taken;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  // The constructor is private, so make_unique could not reach it.
  return World::Insert(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

SceneObject& SceneObject::Copy(SceneObject* parent) const {
  return World::Insert(TreeCopier::Copy(*this), parent);
}

void SceneObject::Destroy(float delay) { World::DestroyLater(*this, delay); }

// The order matters: the tree is first switched off, so that its components catch up while it
// still hangs in its place, then every component is finished, even on inactive objects, and only
// then is the tree retired and taken from its parent. A second call, also one from a hook on the
// way, finds destroying_ set and does nothing.
void SceneObject::DestroyNow() {
  if (destroying_ || !Alive()) return;
  if (!parent_) throw std::logic_error(fmt::format("The template {} cannot be destroyed", name_));
  destroying_ = true;
  RefreshActivity();
  for (Component* component : GetAllBelow<Component>(true)) component->Finish();
  RetireTree();
  World::Bury(Detach());
}

// Goes from the bottom up: children first, then the object's own components, then the object.
void SceneObject::RetireTree() {
  for (const auto& child : children_) child->RetireTree();
  for (const auto& component : components_) {
    component->removing_ = true;
    component->Retire();
  }
  Retire();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range("There is no such layer");
  // The place itself is unchanged, so only this object's watchers are told; the stored world place
  // stays valid and the children are left alone.
  if (std::exchange(layer_, layer) != layer) TellMoved();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  TellParent();
  RefreshActivity();
}

void SceneObject::TellReparented(Keep keep) {
  for (const auto& component : components_) component->OnReparented(keep);
  // Only the top of the moved tree may have had its local place recomputed. Those below hang on
  // the same parents as before.
  for (const auto& child : children_) child->TellReparented(Keep::LocalPlace);
}

void SceneObject::TellParent() const {
  if (!parent_) return;
  for (const auto& component : parent_->components_) component->OnChildrenChanged();
}

// First the whole tree learns its state, then the hooks run. Hooks switch other trees in turn, so
// the list is used as a stack.
void SceneObject::RefreshActivity() {
  // Suppose a call fills entries 0 to 2 and the hook of entry 1 switches another tree with two
  // components. The inner call uses entries 3 and 4 and shrinks the list back to 3, so the outer
  // loop goes on undisturbed. It reads by index because the inner call may have moved the storage.
  static auto& affected = *new std::vector<Component*>;
  const std::size_t first = affected.size();
  SpreadActivity(affected);
  for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Refresh();
  affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = active_ && !destroying_ && parent_ && parent_->activeInScene_;
  // Those below depend on what is above only through activeInScene_, so if that stays the same the
  // whole tree can be skipped.
  if (std::exchange(activeInScene_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllTasks();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActivity(affected);
}

// The world place was worked out under another parent or none, so it is marked stale. Activity is
// left alone here; SetParent refreshes it once the place is settled.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->MarkMoved();
  child->TellParent();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The returned pointer is then the tree's only owner.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  TellParent();
  return TakeOut(std::exchange(parent_, nullptr)->children_, *this);
}

// In a tree that belongs to no scene, this ends at the topmost object.
SceneObject& SceneObject::Scene() { return isScene_ || !parent_ ? *this : parent_->Scene(); }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  SceneObject& target = parent ? *parent : Scene();
  if (&target == parent_ || destroying_ || !Alive()) return;
  if (!target.Alive()) ThrowMissing();
  // An object without a parent is the top of its tree and stays there. Putting one below itself
  // would make a ring that nobody outside owns.
  if (!parent_ || target.IsAtOrBelow(*this)) {
    throw std::logic_error(fmt::format("{} cannot be put below {}", name_, target.name_));
  }
  // Read before the move, since all three are worked out through the old parent.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = Scale();
  target.Adopt(Detach());
  if (keep == Keep::WorldPlace) {
    const Vec2 outer = target.Scale();
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent of scale 2 gives a local scale of 3. If the parent is flat
    // in either direction there is nothing to divide by, and the local scale stays.
    if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
  }
  TellReparented(keep);
  // Activity is compared only now, after the move, so going from one active parent to another
  // switches nothing off and on.
  RefreshActivity();
}

bool SceneObject::IsAtOrBelow(const SceneObject& other) const {
  return this == &other || (parent_ && parent_->IsAtOrBelow(other));
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto found = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<int>(found - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Taken out first, so the index counts the others only: with three siblings, any index from 2 up
  // puts this one last.
  auto self = TakeOut(siblings, *this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
  TellParent();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const auto found = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
  if (found == children_.end()) return nullptr;
  // Without a slash, the substr above has taken the whole path as the name. Otherwise the rest is
  // looked up below the first match alone; a later child of the same name is not tried.
  return slash == std::string_view::npos ? found->get() : (*found)->Find(path.substr(slash + 1));
}

// Parent() gives null below the scene's own node, so that node's name is left out.
std::string SceneObject::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  if (!Alive()) ThrowMissing();
  Component& added = Attach(std::move(component));
  // On an active object the hooks that are due run here, before the caller gets the component.
  added.Refresh();
  return added;
}

// Runs no hooks. The plain pointers are noted first, because the last line empties the argument.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  if (component->watchesMoves_) moveWatchers_.push_back(component.get());
  if (component->hears_ != 0) {
    contactListeners_.push_back({component.get(), component->hears_});
    heard_ |= component->hears_;
  }
  return *components_.emplace_back(std::move(component));
}

// The side lists hold plain pointers, so the component must leave them before its owner gives it
// up.
void SceneObject::Release(Component& component) {
  std::erase(moveWatchers_, &component);
  for (Listener& entry : contactListeners_) {
    if (entry.component == &component) entry.hears = 0;
  }
  ForgetDeafListeners();
  World::Bury(TakeOut(components_, component));
}

void SceneObject::ForgetDeafListeners() {
  std::erase_if(contactListeners_, [](Listener entry) { return entry.hears == 0; });
  // Bits can only be dropped by counting afresh: entries with 1 and 6 give 7, and without the
  // second 1 remains.
  heard_ = 0;
  for (const Listener& entry : contactListeners_) heard_ |= entry.hears;
}

void SceneObject::FetchListeners(Contact contact) const {
  if ((heard_ & static_cast<std::uint8_t>(contact)) == 0) return;
  for (const Listener& entry : contactListeners_) {
    if ((entry.hears & static_cast<std::uint8_t>(contact)) != 0)
      __builtin_prefetch(entry.component);
  }
}

void SceneObject::ThrowLacking(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("{} has no {}", Path(), ClassInfo::Of(type).Name()));
}

}  // namespace moonleaf
