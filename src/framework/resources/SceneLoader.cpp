/*
 * Keeps one scene at a time beside the start scene. Load makes the previous loader leave, fetches
 * the new scene's bundle through AssetFileLoader and then creates the scene. Scenes that leave are
 * queued by name and unloaded at the end of the frame, or earlier if a new scene is about to be
 * created.
 */
#include "framework/resources/SceneLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Convert.h"
#include "engine/scene/World.h"
#include "framework/log/Log.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/resources/ZResourceModule.h"

namespace moonleaf {
namespace {

// The pointer is never deleted, so no scene loader is destroyed through it while the program's
// static objects are torn down.
auto& preSceneLoader = *new std::shared_ptr<SceneLoader>;
std::vector<std::string> leavingScenes;

void UnloadLeavingScenes() {
  for (const std::string& name : std::exchange(leavingScenes, {})) World::UnloadScene(name);
}

Task UnloadAtEndOfFrame() {
  co_await EndOfFrame();
  UnloadLeavingScenes();
}

}  // namespace

std::shared_ptr<SceneLoader> SceneLoader::Load(const std::string& url, Callback callback,
                                               LoaderMode mode) {
  UnloadPreScene();
  const auto loader = preSceneLoader = AutoNew<SceneLoader>(url, {}, mode, true);
  if (loader && callback) loader->AddCallback([=](bool isOk, const Value&) { callback(isOk); });
  return loader;
}

void SceneLoader::UnloadPreScene() {
  const auto loader = std::exchange(preSceneLoader, nullptr);
  if (!loader) return;
  // Leaving comes before the release, so the scene goes at the end of this frame even if the
  // loader is disposed of later.
  loader->Leave();
  if (!loader->IsReadyDisposed()) loader->Release();
}

std::string SceneLoader::SceneName() const { return Path(Url()).stem(); }

float SceneLoader::Progress() const { return assetFileBridge_ ? assetFileBridge_->Progress() : 0; }

Task SceneLoader::Work() {
  const auto bridge = assetFileBridge_ = AssetFileLoader::Load(Url(), {}, Mode());
  co_await bridge->Completion();
  if (Mode() == LoaderMode::Async) co_await NextFrame();
  if (IsReadyDisposed()) co_return;
  if (bridge->IsError()) {
    Log::Error("[SceneLoader]Load SceneLoader Failed(Error) when Finished: {0}", Url());
    Drop(assetFileBridge_);
    co_return;
  }
  // Unloading goes by name, so the queue must be empty before the new scene exists. If "Main" is
  // loaded again while the old "Main" is queued, the end of the frame would otherwise unload by a
  // name that the new scene also has.
  UnloadLeavingScenes();
  sceneLoaded_ = true;  // already now: the scene may ask to leave while it is created
  if (AssetBundle::LoadScene(SceneName())) SetResult(ToValue(bridge));
}

void SceneLoader::Leave() {
  // Both UnloadPreScene and DoDispose come here; clearing the flag queues the scene only once.
  if (!std::exchange(sceneLoaded_, false)) return;
  leavingScenes.push_back(SceneName());
  ZResourceModule::Instance().StartTask(UnloadAtEndOfFrame());
}

void SceneLoader::OnReadyDisposed() {
  if (assetFileBridge_) std::exchange(assetFileBridge_, nullptr)->ForceDispose();
}

}  // namespace moonleaf
