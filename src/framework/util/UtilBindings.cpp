/*
 * Makes the utility classes known by name, for use from scripts. The work is done by the
 * initialisers of file-local constants: each describes one class and chains its static functions,
 * properties and methods. Lambdas stand in where an argument may be left out or where a template
 * needs a fixed type.
 */
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/util/MainThreadCall.h"
#include "framework/util/SceneObjectPoolManager.h"
#include "framework/util/StringUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

// Stands for the extensions, which are free functions, under their own name.
struct SceneObjectExtensions {};

// Both functions are static, so they are reached through the class and need no component at hand.
const auto kMainThreadCall = Describe<MainThreadCall, Component>("MainThreadCall")
                                 .Static("AddCall", &MainThreadCall::AddCall)
                                 .Static("SafeCallback", &MainThreadCall::SafeCallback);

// The template can be set as a property or with the method; both use the same setter.
const auto kPool =
    Describe<BaseSceneObjectPool>("BaseSceneObjectPool")
        .Property("poolName", &BaseSceneObjectPool::Name)
        .Property("template", &BaseSceneObjectPool::GetTemplate, &BaseSceneObjectPool::SetTemplate)
        .Method("SetTemplate", &BaseSceneObjectPool::SetTemplate)
        .Method("Init", &BaseSceneObjectPool::Init)
        .Method("Get",
                [](BaseSceneObjectPool& pool, Vec2 position, std::optional<float> lifetime) {
                  // A lifetime that is left out is passed on as 0.
                  return pool.Get(position, lifetime.value_or(0));
                })
        .Method("Remove", &BaseSceneObjectPool::Remove);

const auto kPoolManager =
    Describe<SceneObjectPoolManager, Component>("SceneObjectPoolManager")
        .Method("CreatSceneObjectPool",
                [](SceneObjectPoolManager& manager, std::string_view poolName) {
                  // With no template argument this makes a plain BaseSceneObjectPool. A pool of a
                  // derived type that already has the name passes the cast as well and is returned
                  // as it is. The pointer does not own the pool: the manager does, and clears it
                  // when it is destroyed.
                  return &manager.CreatSceneObjectPool(poolName);
                })
        .Method("GetSceneObject",
                [](SceneObjectPoolManager& manager, std::string_view poolName, Vec2 position,
                   std::optional<float> lifetime) {
                  return manager.GetSceneObject(poolName, position, lifetime.value_or(0));
                })
        .Method("RemoveSceneObject", &SceneObjectPoolManager::RemoveSceneObject)
        .Method("GetPoolCount", &SceneObjectPoolManager::GetPoolCount);

// Known by its name and as a Component, with no members listed.
const auto kPoolInfo = Describe<SceneObjectPoolInfo, Component>("SceneObjectPoolInfo");

const auto kStringUtil =
    Describe<StringUtil>("StringUtil")
        .Static("GetEveryWordNextLineText", &StringUtil::GetEveryWordNextLineText)
        .Static("GetUnixTime", &StringUtil::GetUnixTime);

// Being static, these take their target as the first argument. SetActive wants a component and
// switches the object that owns it, while SetActiveX wants the object itself.
const auto kExtensions = Describe<SceneObjectExtensions>("ZSceneObjectExtensions")
                             .Static("SetActive", &ZSceneObjectExtensions::SetActive)
                             .Static("SetActiveX", &ZSceneObjectExtensions::SetActiveX)
                             .Static("IsActive", &ZSceneObjectExtensions::IsActive)
                             .Static("SetHeight", &ZSceneObjectExtensions::SetHeight)
                             .Static("SetName", &ZSceneObjectExtensions::SetName);

}  // namespace
}  // namespace moonleaf
