/*
 * Turns a window's bundle into a window object. LoadUIAsset works as a task: it waits for the
 * bundle's loader, gets the template through a load request, and instantiates it. PrepareTemplate
 * can decode that template beforehand into a map shared by the functions here, from which
 * TakeOrDecode picks it up. LoadUIAssetSync opens a bundle of its own and does not look at the
 * prepared templates. Both ways of loading end in Instantiate, which first has the atlases kept
 * that the window names.
 */
#include "framework/ui/GUIBridge.h"

#include <map>

#include "engine/scene/Template.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/log/LogFileRecorder.h"
#include "framework/resources/ABManager.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/ui/CommonAtlases.h"
#include "framework/ui/LuaUIController.h"
#include "framework/ui/UIWindowAsset.h"

namespace moonleaf {
namespace {

std::string BundleOf(const std::string& templateName) { return Format("ui/{0}", templateName); }

// Decoded ahead of their first load, by template name.
std::map<std::string, std::shared_ptr<Asset>>& Prepared() {
  static std::map<std::string, std::shared_ptr<Asset>> templates;
  return templates;
}

std::shared_ptr<Asset> TakeOrDecode(AssetBundle& bundle, const std::string& templateName) {
  // Extracting removes the entry, so a prepared template serves one load, and the next load of
  // that window decodes from the bundle again.
  const auto prepared = Prepared().extract(templateName);
  return prepared ? prepared.mapped() : bundle.LoadAsset(templateName);
}

float SecondsSince(double moment) { return static_cast<float>(Time::RealNow() - moment); }

void KeepAtlases(const SceneObject& window, AssetBundle& bundle, const std::string& templateName) {
  const auto* asset = window.Get<UIWindowAsset>();
  if (!asset) return;
  int own = 0;
  // Lower case, because the names in kCommonAtlases are lower case and are compared exactly below.
  for (const std::string& name : Split(ToLower(asset->atals_arr), ',', EmptyPieces::Drop)) {
    ABManager::KeepAtlas(bundle, name);
    // Adds 1 for an atlas that is not among the shared ones. A window with "atlas_common" and one
    // atlas of its own counts 1 and passes; a second of its own makes 2 and logs the error.
    own += std::ranges::count(kCommonAtlases, name) == 0;
  }
  if (own > 1) Log::Error("UI:{0}包括多个图集({1})，请处理", templateName, asset->atals_arr);
}

SceneObject* Instantiate(const std::shared_ptr<Asset>& asset, AssetBundle& bundle) {
  // The cast gives null both for an asset that is null and for one that is not a template, so
  // callers have a single failure to check.
  const auto* pattern = dynamic_cast<Template*>(asset.get());
  if (!pattern) return nullptr;
  KeepAtlases(pattern->Root(), bundle, pattern->Name());
  return &pattern->Instantiate();
}

}  // namespace

Task GUIBridge::LoadUIAsset(std::shared_ptr<UILoadState> record, UILoadRequest* request) {
  const std::string name = record->TemplateName;
  double start = Time::RealNow();
  const auto loader = record->UIResourceLoader = AssetBundleLoader::Load(BundleOf(name));
  co_await loader->Completion();
  if (AppConfig::IsLogAbLoadCost) {
    Log::Info("{0} Load AB, cost:{1:0.000}s", name, SecondsSince(start));
  }
  LogFileRecorder::WriteUILog(name, LogFileRecorder::UIState::LoadAB, SecondsSince(start));
  const auto bundle = loader->Bundle();
  // request->Asset is left untouched here, so it stays false unless the caller had set it.
  if (!bundle) co_return;

  // Started anew, so that the second time covers decoding and instantiating but not the wait for
  // the bundle.
  start = Time::RealNow();
  // The bundle and the name are captured by value, so the request does not depend on this
  // coroutine's locals.
  auto asset = LoadRequest<Asset>([bundle, name] { return TakeOrDecode(*bundle, name); });
  while (!asset.IsDone()) co_await NextFrame();
  request->Asset = Instantiate(asset.Result(), *bundle);
  if (!AppConfig::IsLogAbLoadCost) co_return;
  Log::Info("Load Asset from {0}, cost:{1:0.###} s", name, SecondsSince(start));
  LogFileRecorder::WriteUILog(name, LogFileRecorder::UIState::LoadAsset, SecondsSince(start));
}

SceneObject& GUIBridge::LoadUIAssetSync(const std::string& uiTemplateName) {
  const auto bundle = AssetBundleLoader::OpenUnshared(BundleOf(uiTemplateName));
  SceneObject* window = bundle ? Instantiate(bundle->LoadAsset(uiTemplateName), *bundle) : nullptr;
  if (!window) throw std::runtime_error(Format("The window {0} does not load", uiTemplateName));
  return *window;
}

void GUIBridge::PrepareTemplate(const std::string& uiTemplateName) {
  const std::string bundleName = BundleOf(uiTemplateName);
  if (Prepared().contains(uiTemplateName)) return;
  if (!AssetBundleLoader::HasDependenciesLoaded(bundleName)) return;
  // A bundle of its own, so that no loader is shared with the window's first load.
  const auto bundle = AssetBundleLoader::OpenUnshared(bundleName);
  // A template that fails to decode is not recorded, so the window's own load will try again from
  // the bundle.
  if (auto pattern = bundle ? bundle->LoadAsset(uiTemplateName) : nullptr) {
    Prepared().emplace(uiTemplateName, std::move(pattern));
  }
}

void GUIBridge::ForgetPreparedTemplates() { Prepared().clear(); }

std::shared_ptr<UIController> GUIBridge::CreateUIController(SceneObject& uiObj,
                                                            const std::string& uiTemplateName) {
  const auto controller = std::make_shared<LuaUIController>(uiTemplateName);
  controller->gameObject = uiObj;
  return controller;
}

}  // namespace moonleaf
