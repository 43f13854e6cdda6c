// The registry through which loaders are shared, the released ones that wait to be disposed, and
// the atlases that stay loaded for everybody. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace moonleaf {

class AbstractResourceLoader;
class AssetBundle;
class SpriteAtlas;

class ABManager {
 public:
  using LoaderMap = std::map<std::string, std::shared_ptr<AbstractResourceLoader>>;

  static constexpr float GcIntervalTime = 0.1f;  // seconds of game time

  // The loaders of one type, by url.
  static LoaderMap& GetTypeDict(std::type_index type);
  template <class T>
  static int GetCount() {
    return static_cast<int>(GetTypeDict(typeid(T)).size());
  }
  static int TotalCount();

  static void Park(std::shared_ptr<AbstractResourceLoader> loader);
  // Whether it was parked.
  static bool Unpark(const AbstractResourceLoader& loader);
  static bool HasParked();
  static void CheckGcCollect();
  // Disposes what is parked now. What those release in turn waits for the next collection.
  static void DoGarbageCollect();

  // By name, in lower case.
  static inline std::map<std::string, std::shared_ptr<SpriteAtlas>> SpriteAtlases;
  // Enters the bundle's atlas of that name in the table. Null if it has none.
  static std::shared_ptr<SpriteAtlas> KeepAtlas(AssetBundle& bundle, std::string_view name);
  static void RequestAtlas(const std::string& tag,
                           const std::function<void(std::shared_ptr<SpriteAtlas>)>& callback);
};

}  // namespace moonleaf
