/*
 * Holds the program-wide tables behind the loaders: shared loaders by type and url, parked loaders
 * awaiting disposal, and atlases by name. A released loader is parked here and stays in the shared
 * table until a collection disposes it, so a request in between can still find and unpark it.
 */
#include "framework/resources/ABManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "framework/log/Log.h"
#include "framework/resources/AbstractResourceLoader.h"

namespace moonleaf {
namespace {

// Never destroyed: quitting need not unload anything.
auto& loadersPool = *new std::map<std::type_index, ABManager::LoaderMap>;
auto& unUsesLoaders = *new std::vector<std::shared_ptr<AbstractResourceLoader>>;

std::optional<double> lastGcTime;

}  // namespace

// Creates an empty table for a new type. The reference stays valid when other types are added, as
// map nodes do not move.
ABManager::LoaderMap& ABManager::GetTypeDict(std::type_index type) { return loadersPool[type]; }

int ABManager::TotalCount() {
  int count = 0;
  for (const auto& [type, loaders] : loadersPool) count += static_cast<int>(loaders.size());
  return count;
}

void ABManager::Park(std::shared_ptr<AbstractResourceLoader> loader) {
  unUsesLoaders.push_back(std::move(loader));
}

bool ABManager::Unpark(const AbstractResourceLoader& loader) {
  return std::erase_if(unUsesLoaders, [&](const auto& each) { return each.get() == &loader; }) > 0;
}

bool ABManager::HasParked() { return !unUsesLoaders.empty(); }

void ABManager::CheckGcCollect() {
  // The first call always collects, since no time has been stored yet.
  if (lastGcTime && Time::Now() - *lastGcTime < GcIntervalTime) return;
  DoGarbageCollect();
  lastGcTime = Time::Now();
}

void ABManager::DoGarbageCollect() {
  // Works on a copy, because Dispose changes the parked list and may park further loaders. The
  // newest goes first, and an exception from one does not keep the others from their turn.
  const auto due = unUsesLoaders;
  for (auto loader = due.rbegin(); loader != due.rend(); ++loader) {
    try {
      // One loader's dispose event may have revived another.
      if (Unpark(**loader)) (*loader)->Dispose();
    } catch (const std::exception& error) {
      Log::LogException(error);
    }
  }
}

std::shared_ptr<SpriteAtlas> ABManager::KeepAtlas(AssetBundle& bundle, std::string_view name) {
  const auto atlas = bundle.LoadAsset<SpriteAtlas>(name);
  // Keys are lower case here and in RequestAtlas, so "Main" and "main" are one entry and the later
  // atlas replaces the earlier.
  if (atlas) SpriteAtlases[ToLower(name)] = atlas;
  return atlas;
}

void ABManager::RequestAtlas(const std::string& tag,
                             const std::function<void(std::shared_ptr<SpriteAtlas>)>& callback) {
  const auto found = SpriteAtlases.find(ToLower(tag));
  if (found == SpriteAtlases.end()) return Log::Error("not load spriteAtlas {0}", tag);
  callback(found->second);
}

}  // namespace moonleaf
