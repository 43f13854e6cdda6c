/*
 * Get takes the oldest waiting object or copies the template, and Remove puts an object into the
 * ring or destroys it when the ring is full. The info component ties the two together: its
 * returned_ flag stops a second return, and its update calls Remove when the time is up.
 */
#include "framework/util/SceneObjectPool.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace moonleaf {
namespace {

// The pool adds the component last, so from the back the first try finds it.
SceneObjectPoolInfo& InfoOf(SceneObject& object) {
  for (int i = object.ComponentCount(); i-- > 0;) {
    if (auto* info = dynamic_cast<SceneObjectPoolInfo*>(&object.ComponentAt(i))) return *info;
  }
  return object.Add<SceneObjectPoolInfo>();
}

}  // namespace

void SceneObjectPoolInfo::OnEnable() {
  returnTime_ = Time::Now() + wait_;
  takenFrame_ = Time::FrameCount();
}

void SceneObjectPoolInfo::OnUpdate() {
  // An object is not returned in the frame it was taken, however short its lifetime.
  if (lifetime_ <= 0 || Time::Now() < returnTime_ || Time::FrameCount() == takenFrame_) return;
  if (pool_) pool_->Remove(Owner());
}

void BaseSceneObjectPool::Init(std::string poolName, SceneObject& parent) {
  poolName_ = std::move(poolName);
  parent_ = parent;
}

SceneObject* BaseSceneObjectPool::Get(Vec2 position, float lifetime) {
  if (lifetime < 0) return nullptr;
  SceneObjectPoolInfo* info = TakeWaiting();
  if (!info) info = MakeNew();
  if (!info) return nullptr;

  info->pool_ = this;
  info->returned_ = false;
  // Set before SetActive, as the first activation copies it into wait_.
  if (lifetime > 0) info->lifetime_ = lifetime;
  SceneObject& object = info->Owner();
  object.SetPosition(position);
  object.SetActive(true);
  return &object;
}

void BaseSceneObjectPool::Remove(SceneObject& object) {
  SceneObjectPoolInfo& info = InfoOf(object);
  if (std::exchange(info.returned_, true)) return;
  if (waitingCount_ == waiting_.size()) return object.Destroy();
  // With 81 slots, oldest_ at 79 and 3 waiting, the object lands in slot (79 + 3) % 81 = 1.
  waiting_[(oldest_ + waitingCount_++) % waiting_.size()] = info;
  object.SetActive(false);
}

SceneObjectPoolInfo* BaseSceneObjectPool::TakeWaiting() {
  if (waitingCount_ == 0) return nullptr;
  --waitingCount_;
  return waiting_[std::exchange(oldest_, (oldest_ + 1) % waiting_.size())].Get();
}

SceneObjectPoolInfo* BaseSceneObjectPool::MakeNew() {
  if (!template_) return nullptr;
  SceneObject& object = template_->Instantiate(parent_.Get());
  // Made inactive first, so the component's OnCreate waits until Get has set the lifetime.
  object.SetActive(false);
  return &object.Add<SceneObjectPoolInfo>();
}

}  // namespace moonleaf
