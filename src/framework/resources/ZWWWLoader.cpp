/*
 * Queues web requests and polls each started one once a frame. Work enters the loader in the
 * waiting list and makes sure that the one monitor task is running. The monitor calls Start when a
 * slot is free, and Work, which has been watching for Www, then polls the request and concludes.
 * The counter, the list and the monitor are shared by all loaders without a lock.
 */
#include "framework/resources/ZWWWLoader.h"

#include "engine/core/Convert.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/resources/ZResourceModule.h"

namespace moonleaf {
namespace {

constexpr int kMostInFlight = 15;

int inFlight = 0;
std::vector<ZWWWLoader*> waiting;
TaskHandle monitor;

// A loader's place among those that wait. The loader's task, which keeps the loader alive, holds
// it, so a task that ends before its turn gives the place up.
class Place {
 public:
  explicit Place(ZWWWLoader& loader) : loader_(&loader) { waiting.push_back(loader_); }
  Place(const Place&) = delete;
  // Does nothing when the monitor has already popped the loader.
  ~Place() { std::erase(waiting, loader_); }

 private:
  ZWWWLoader* loader_;
};

}  // namespace

std::shared_ptr<ZWWWLoader> ZWWWLoader::Load(const std::string& url, Callback callback) {
  return AutoNew<ZWWWLoader>(url, Typed(std::move(callback)), LoaderMode::Async);
}

int ZWWWLoader::WWWLoadingCount() { return inFlight; }

Task ZWWWLoader::Monitor() {
  while (!waiting.empty()) {
    co_await NextFrame();
    // Start raises inFlight, so the loop stops at the limit: with 13 in flight and 4 waiting, two
    // start now and two wait for a later frame.
    for (; !waiting.empty() && inFlight < kMostInFlight; waiting.pop_back())
      waiting.back()->Start();
  }
}

void ZWWWLoader::Start() {
  if (AppConfig::IsLogAbInfo) Log::Info("[Request] WWW, {0}", Url());
  // Setting Www is the signal that ends the wait in Work.
  Www = std::make_shared<Request>(Url());
  BeginLoadTime = Time::Now();
  ++inFlight;
}

Task ZWWWLoader::Work() {
  const Place place(*this);
  if (!monitor.IsRunning()) monitor = ZResourceModule::Instance().StartTask(Monitor());
  while (!Www) co_await NextFrame();
  while (!Www->Poll()) {
    SetProgress(Www->Progress());
    co_await NextFrame();
  }
  --inFlight;
  FinishLoadTime = Time::Now();
  Conclude();
}

void ZWWWLoader::Conclude() {
  if (IsReadyDisposed()) return Log::Error("[ZWWWLoader]Too early release: {0}", Url());
  if (Www->Error().empty()) {
    Invoke(WWWFinishCallback, Url());
    // Whole kilobytes, rounded down: 1500 bytes give 1K.
    SetDesc(Format("{0}K", Www->Bytes().size() / 1024));
    return SetResult(ToValue(Www));
  }
  if (const std::string protocol = ZResourceModule::GetFileProtocol();
      Url().starts_with(protocol)) {
    const std::string_view file = WithoutPrefix(Url(), protocol);
    Log::Error("File {0} Exist State: {1}", file, IsFile(file));
  }
  Log::Error("[ZWWWLoader:Error]{0} {1}", Www->Error(), Url());
}

}  // namespace moonleaf
