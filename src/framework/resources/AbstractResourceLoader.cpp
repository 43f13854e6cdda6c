/*
 * Carries a loader from request to disposal. Share finds or makes it, counts the reference and
 * starts Run, which awaits the subclass's Work and then lets OnFinish publish the result to the
 * waiting callbacks. Release counts down and parks the loader with ABManager, whose collection
 * calls Dispose. What Work took is freed by DoDispose only after Work has ended, so a dispose
 * during the load is completed by Run.
 */
#include "framework/resources/AbstractResourceLoader.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Time.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/resources/ABManager.h"
#include "framework/resources/ZResourceModule.h"

namespace moonleaf {

AbstractResourceLoader::Pointer AbstractResourceLoader::Share(
    const std::type_info& type, Pointer (*make)(), const std::string& url, LoaderDelgate callback,
    LoaderMode mode, bool forceCreateNew) {
  if (url.empty()) {
    Log::Error("[{0}:AutoNew]url为空", ClassInfo::Of(type).Name());
    return nullptr;
  }
  ABManager::LoaderMap& shared = ABManager::GetTypeDict(type);
  const bool isNew = forceCreateNew || !shared.contains(url);
  const Pointer loader = isNew ? make() : shared.at(url);
  // A forced new loader stays out of the table, so later requests cannot find it and Dispose must
  // not erase the entry under its url.
  if (!forceCreateNew) shared[url] = loader;
  loader->url_ = url;
  loader->forceNew_ = forceCreateNew;

  const bool hasFailed = loader->error_;
  // A failed loader is reused for another try: what the last attempt took is freed first, then
  // Init resets the state and starts Work again.
  if (hasFailed) loader->DoDispose();
  if (loader->refCount_ < 0 && !hasFailed) Log::Error("Error RefCount!");
  ++loader->refCount_;
  // Being parked means that a collection would dispose it. Taking it out and clearing the mark
  // must go together, or the load would still end as a failure.
  if (ABManager::Unpark(*loader)) loader->Revive();
  if (isNew || hasFailed) loader->Init(mode);
  loader->AddCallback(std::move(callback));
  return loader;
}

void AbstractResourceLoader::Init(LoaderMode mode) {
  mode_ = mode;
  initTiming_ = Time::RealNow();
  result_ = {};
  readyDisposed_ = completed_ = error_ = false;
  progress_ = 0;
  // The task holds a shared pointer, so the loader outlives its load even if everyone else lets
  // go.
  ZResourceModule::Instance().StartTask(Run(shared_from_this()));
}

Task AbstractResourceLoader::Run(Pointer self) {
  try {
    co_await self->Work();
  } catch (const std::exception& error) {
    Log::LogException(error);
  }
  // Dispose leaves the freeing to this line while completed_ is false. Once OnFinish has set it,
  // Dispose frees by itself, even when called from a callback.
  if (self->disposed_) self->DoDispose();
  self->OnFinish();
}

void AbstractResourceLoader::OnFinish() {
  // A loader that is parked when its load ends reports failure whatever Work produced. That also
  // sets error_, so the next request for it loads again.
  const Value result = readyDisposed_ ? Value() : result_;
  finishTiming_ = Time::RealNow();
  progress_ = 1;
  completed_ = true;
  error_ = result.IsNil();
  // A callback may ask for this loader again, and so add to the list.
  for (const LoaderDelgate& callback : std::exchange(afterFinishedCallbacks_, {})) {
    Guarded([&] { callback(!result.IsNil(), result); });
  }
  if (readyDisposed_) Log::Trace("[AbstractResourceLoader:OnFinish]时，准备Disposed {0}", url_);
}

void AbstractResourceLoader::SetDesc(std::string desc) {
  desc_ = std::move(desc);
  Invoke(SetDescEvent, desc_);
}

void AbstractResourceLoader::AddCallback(LoaderDelgate callback) {
  if (!callback) return;
  if (!completed_) return afterFinishedCallbacks_.push_back(std::move(callback));
  const Value result = result_;
  if (result.IsNil()) Log::Error("Null ResultAsset {0}", url_);
  callback(!result.IsNil(), result);
}

Task AbstractResourceLoader::Completion() {
  const Pointer self = shared_from_this();
  while (!completed_) co_await NextFrame();
}

void AbstractResourceLoader::Release(bool gcNow) {
  if (readyDisposed_) {
    Log::Warning("[{0}]repeat  dispose! {1}, Count: {2}", Class().Name(), url_, refCount_);
  }
  // Two Loads give a count of 2: the first Release leaves 1, and the second reaches 0 and parks.
  if (--refCount_ <= 0) Park();
  // This collects everything that is parked, not just this loader.
  if (gcNow) ABManager::DoGarbageCollect();
}

void AbstractResourceLoader::Park() {
  const Pointer self = shared_from_this();
  const std::string& type = Class().Name();
  // Removed before being added again, so a loader is in the parked list at most once.
  const bool wasParked = ABManager::Unpark(*this);
  if (AppConfig::IsLogAbInfo && refCount_ < 0) {
    Log::Error("[{3}]RefCount< 0, {0} : {1}, NowRefCount: {2}, Will be fix to 0", type, url_,
               std::exchange(refCount_, 0), type);
  }
  if (AppConfig::IsLogAbInfo && wasParked) Log::Error("[{1}]UnUsesLoader exists: {0}", url_, type);
  ABManager::Park(self);
  readyDisposed_ = true;
  OnReadyDisposed();
}

void AbstractResourceLoader::Dispose() {
  // The parked list and the shared table may hold the last references; without this one the loader
  // could be destroyed halfway through.
  const Pointer self = shared_from_this();
  if (std::exchange(disposed_, true)) {
    // Its url may be another loader's by now.
    return Log::Warning("[{0}:Dispose]No Url: {1}, Cur RefCount: {2}", Class().Name(), url_,
                        refCount_);
  }
  readyDisposed_ = true;
  ABManager::Unpark(*this);
  if (!forceNew_) ABManager::GetTypeDict(typeid(*this)).erase(url_);
  Guarded([this] { Invoke(DisposeEvent); });
  if (completed_) DoDispose();
}

void AbstractResourceLoader::ForceDispose() {
  // Other holders only cause a warning; the loader is disposed all the same.
  if (refCount_ != 1) {
    Log::Warning(
        "[ForceDisose]Use force dispose to dispose loader, recommend this loader RefCount == 1");
  }
  Dispose();
}

}  // namespace moonleaf
