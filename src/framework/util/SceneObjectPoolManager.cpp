/*
 * Looks pools up by name and passes requests on to them; with an unknown name a request gives null
 * and a return does nothing. The map owns the pools that AddPool stores in it.
 */
#include "framework/util/SceneObjectPoolManager.h"

#include "engine/scene/SceneObject.h"

namespace moonleaf {

SceneObject* SceneObjectPoolManager::GetSceneObject(std::string_view poolName, Vec2 position,
                                                    float lifetime) {
  BaseSceneObjectPool* pool = FindPool(poolName);
  return pool ? pool->Get(position, lifetime) : nullptr;
}

void SceneObjectPoolManager::RemoveSceneObject(std::string_view poolName, SceneObject& object) {
  if (BaseSceneObjectPool* pool = FindPool(poolName)) pool->Remove(object);
}

BaseSceneObjectPool* SceneObjectPoolManager::FindPool(std::string_view poolName) const {
  const auto found = pools_.find(poolName);
  return found == pools_.end() ? nullptr : found->second.get();
}

BaseSceneObjectPool& SceneObjectPoolManager::AddPool(std::string_view poolName,
                                                     std::unique_ptr<BaseSceneObjectPool> pool) {
  // Made along with the first pool, so that later pools share one parent.
  if (!allPool_) allPool_ = SceneObject::Create("AllPool", &Owner());
  const std::string name(poolName);
  // Init comes before the pool is stored, so a pool found by name already has its parent.
  pool->Init(name, SceneObject::Create(name, allPool_.Get()));
  return *pools_.emplace(name, std::move(pool)).first->second;
}

}  // namespace moonleaf
