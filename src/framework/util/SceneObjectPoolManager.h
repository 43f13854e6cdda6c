// The named pools of one battle. Their objects hang below this component's own object, in
// "AllPool/<pool name>", and die with it. Code that runs often keeps the pool, not its name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/util/SceneObjectPool.h"

namespace moonleaf {

class SceneObjectPoolManager : public Component {
 public:
  // The pool of that name, made on first need. Throws if it exists and is no T.
  template <std::derived_from<BaseSceneObjectPool> T = BaseSceneObjectPool>
  T& CreatSceneObjectPool(std::string_view poolName) {
    BaseSceneObjectPool* pool = FindPool(poolName);
    return dynamic_cast<T&>(pool ? *pool : AddPool(poolName, std::make_unique<T>()));
  }

  // Without such a pool these give null and do nothing.
  SceneObject* GetSceneObject(std::string_view poolName, Vec2 position, float lifetime);
  void RemoveSceneObject(std::string_view poolName, SceneObject& object);

  int GetPoolCount() const { return static_cast<int>(pools_.size()); }

 private:
  void OnDestroy() override { pools_.clear(); }

  BaseSceneObjectPool* FindPool(std::string_view poolName) const;
  BaseSceneObjectPool& AddPool(std::string_view poolName,
                               std::unique_ptr<BaseSceneObjectPool> pool);

  std::map<std::string, std::unique_ptr<BaseSceneObjectPool>, std::less<>> pools_;
  Ref<SceneObject> allPool_;
};

}  // namespace moonleaf
