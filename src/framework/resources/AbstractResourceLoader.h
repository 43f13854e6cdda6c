// The life of every loader. Loaders are shared by type and url, and each Load takes a reference
// that its caller gives back with Release. The last release parks the loader; the next collection
// disposes it, unless somebody has asked for it again by then. Callbacks run once, when the load
// ends, or at once if it has. A failure is logged, never thrown. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/scene/Task.h"

namespace moonleaf {

enum class LoaderMode { Async, Sync };

class AbstractResourceLoader : public Described,
                               public std::enable_shared_from_this<AbstractResourceLoader> {
 public:
  using LoaderDelgate = std::function<void(bool isOk, const Value& resultObject)>;

  const std::string& Url() const { return url_; }
  const Value& ResultObject() const { return result_; }
  bool IsCompleted() const { return completed_; }
  bool IsError() const { return error_; }
  bool IsSuccess() const { return !error_ && !result_.IsNil() && !readyDisposed_; }
  bool IsForceNew() const { return forceNew_; }  // not shared
  bool IsReadyDisposed() const { return readyDisposed_; }
  int RefCount() const { return refCount_; }
  virtual float Progress() const { return progress_; }

  // Real seconds since start-up, and their difference; -1 until known.
  double InitTiming() const { return initTiming_; }
  double FinishTiming() const { return finishTiming_; }
  double FinishUsedTime() const { return completed_ ? finishTiming_ - initTiming_ : -1; }

  const std::string& Desc() const { return desc_; }
  void SetDesc(std::string desc);

  void AddCallback(LoaderDelgate callback);
  // For tasks: goes on at once if the load has ended.
  Task Completion();

  void Release(bool gcNow = false);
  // Clears the parked mark. A new request for a parked loader also takes it out of the collection.
  void Revive() { readyDisposed_ = false; }
  // These two go past the other holders. A loader is disposed only once.
  void Dispose();
  void ForceDispose();

  Action DisposeEvent;
  std::function<void(const std::string&)> SetDescEvent;

 protected:
  // Null, with an error, for an empty url.
  template <class T>
  static std::shared_ptr<T> AutoNew(const std::string& url, LoaderDelgate callback, LoaderMode mode,
                                    bool forceCreateNew = false) {
    const auto make = [] { return Pointer(std::make_shared<T>()); };
    return std::static_pointer_cast<T>(
        Share(typeid(T), make, url, std::move(callback), mode, forceCreateNew));
  }

  // A result of another type arrives as null.
  template <class T>
  static LoaderDelgate Typed(std::function<void(bool, std::shared_ptr<T>)> callback) {
    if (!callback) return {};
    return [callback](bool isOk, const Value& result) { callback(isOk, As<T>(result)); };
  }
  template <class T>
  static std::shared_ptr<T> As(const Value& result) {
    const auto* shared = std::get_if<std::shared_ptr<Described>>(&result.Held());
    return shared ? std::dynamic_pointer_cast<T>(*shared) : nullptr;
  }

  // Gives back the reference, if one is held, so that none is released twice.
  template <class T>
  static void Drop(std::shared_ptr<T>& held) {
    if (held) std::exchange(held, nullptr)->Release();
  }

  LoaderMode Mode() const { return mode_; }
  void SetProgress(float progress) { progress_ = progress; }
  void SetResult(Value result) { result_ = std::move(result); }

 private:
  using Pointer = std::shared_ptr<AbstractResourceLoader>;

  static Pointer Share(const std::type_info& type, Pointer (*make)(), const std::string& url,
                       LoaderDelgate callback, LoaderMode mode, bool forceCreateNew);
  static Task Run(Pointer self);

  // The load itself. It has failed unless it calls SetResult, and gives up when it finds the
  // loader parked.
  virtual Task Work() = 0;
  virtual void OnReadyDisposed() {}
  // Frees what Work has taken. It runs after every Work, at the dispose or before another try.
  virtual void DoDispose() {}

  void Init(LoaderMode mode);
  void OnFinish();
  void Park();

  std::string url_;
  std::string desc_;
  Value result_;
  std::vector<LoaderDelgate> afterFinishedCallbacks_;
  LoaderMode mode_ = LoaderMode::Async;
  double initTiming_ = -1;
  double finishTiming_ = -1;
  float progress_ = 0;
  int refCount_ = 0;
  bool completed_ = false;
  bool error_ = false;
  bool forceNew_ = false;
  bool readyDisposed_ = false;
  bool disposed_ = false;
};

}  // namespace moonleaf
