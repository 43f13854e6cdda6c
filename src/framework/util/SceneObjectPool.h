// A pool of copies of one template. An object is active while in use and inactive while it waits.
// Taking and returning a waiting object allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace moonleaf {

class BaseSceneObjectPool;
class Template;

// What the pool knows of one of its objects. It also returns the object when its lifetime is over.
class SceneObjectPoolInfo final : public Component {
 private:
  friend class BaseSceneObjectPool;

  void OnCreate() override { wait_ = lifetime_; }
  void OnEnable() override;
  void OnUpdate() override;

  Ref<BaseSceneObjectPool> pool_;
  float lifetime_ = 0;
  float wait_ = 0;  // the lifetime at the first activation, which holds for all later ones
  double returnTime_ = 0;
  std::int64_t takenFrame_ = 0;
  bool returned_ = false;
};

// It dies with its manager, so hold it by Ref.
class BaseSceneObjectPool : public Object {
 public:
  // An object that comes back while more than this many wait is destroyed.
  static constexpr int kMaxCount = 80;

  virtual void Init(std::string poolName, SceneObject& parent);
  const std::string& Name() const { return poolName_; }
  const std::shared_ptr<const Template>& GetTemplate() const { return template_; }
  void SetTemplate(std::shared_ptr<const Template> pattern) { template_ = std::move(pattern); }

  // The object that has waited longest, or a new one. It returns by itself after `lifetime` seconds
  // of game time, or never if that is 0. Null for a negative lifetime and without a template.
  virtual SceneObject* Get(Vec2 position, float lifetime);
  // Returning an object twice does no harm.
  virtual void Remove(SceneObject& object);

 private:
  SceneObjectPoolInfo* TakeWaiting();
  SceneObjectPoolInfo* MakeNew();

  std::string poolName_;
  std::shared_ptr<const Template> template_;
  Ref<SceneObject> parent_;
  std::array<Ref<SceneObjectPoolInfo>, kMaxCount + 1> waiting_;  // a ring
  size_t oldest_ = 0;
  size_t waitingCount_ = 0;
};

}  // namespace moonleaf
