/*
 * Reads a resource file into the loader's result. A synchronous load reads it at once; an
 * asynchronous one goes through a web request, or reads directly if the file lies in the Android
 * package. The web loader is held until disposal.
 */
#include "framework/resources/ZBytesLoader.h"

#include "framework/log/Log.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/resources/ZWWWLoader.h"
#include "framework/resources/ZelkovaAndroidPlugin.h"

namespace moonleaf {

std::shared_ptr<ZBytesLoader> ZBytesLoader::Load(const std::string& path, LoaderMode mode) {
  return AutoNew<ZBytesLoader>(path, {}, mode);
}

Task ZBytesLoader::Work() {
  if (Mode() == LoaderMode::Sync) {
    // A file that is not found leaves the loader without a result, while one that is found but
    // cannot be read throws.
    if (auto bytes = ZResourceModule::LoadAssetsSync(Url())) SetResult(std::move(*bytes));
    co_return;
  }
  // The protocol is asked for because the location may go to a web request, which takes a url.
  const auto location = ZResourceModule::GetResourceFullPath(Url(), true);
  if (!location) {
    Log::Error("[HotBytesLoader]Error Path: {0}", Url());
  } else if (ZelkovaAndroidPlugin::AssetAt(*location)) {
    // A web request cannot look into the package.
    co_await NextFrame();
    SetResult(ZResourceModule::ReadLocation(*location));
  } else {
    wwwLoader_ = ZWWWLoader::Load(*location);
    co_await AwaitRequest();
  }
}

Task ZBytesLoader::AwaitRequest() {
  while (!wwwLoader_->IsCompleted()) {
    // Copied once a frame, so that this loader's progress follows that of the request.
    SetProgress(wwwLoader_->Progress());
    co_await NextFrame();
  }
  if (wwwLoader_->IsSuccess()) {
    SetResult(wwwLoader_->Www->Bytes());
  } else {
    Log::Error("[HotBytesLoader]Error Load WWW: {0}", Url());
  }
}

void ZBytesLoader::DoDispose() { Drop(wwwLoader_); }

}  // namespace moonleaf
