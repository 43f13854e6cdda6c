/*
 * Runs an update as a chain of coroutines: plan from the version files and file lists, ask the
 * player, download, unpack, record. Each step tells the plan what is now in place, and Record
 * writes down just that, so it has to follow the others. Failures do not unwind the chain but go
 * through Fail into errorType_, which CheckDownload tests after planning and at the end. Only the
 * unpacking runs on workers; they share nothing with the plan but copies and a flag.
 */
#include "framework/resources/update/DownloadManager.h"

#include "engine/core/Crypto.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/resources/ZWWWLoader.h"
#include "framework/resources/update/Unpacking.h"
#include "framework/resources/update/ZHttpDownloader.h"
#include "framework/util/ZAsync.h"

namespace moonleaf {
namespace {

using enum UpdateErrorType;

constexpr float kUnpackingPoll = 0.05f;  // seconds

// A file's name may hold what an address cannot.
std::string UrlOf(std::string_view path) {
  std::string url = AppConfig::resUrl;
  for (const char& c : path) {
    // Works byte by byte, and the two bounds reject bytes above 127 whether char is signed or not.
    // Slashes pass, a space becomes %20, and a percent sign is escaped itself, so a%b becomes
    // a%25b.
    const bool isPlain = c > ' ' && c <= '~' && !Contains("%#?", {&c, 1});
    url += isPlain ? std::string(1, c) : "%" + ToHex({&c, 1});
  }
  return url;
}

Task FetchRemote(std::string path, std::optional<Bytes>& text) {
  const auto loader = ZWWWLoader::Load(UrlOf(path));
  co_await loader->Completion();
  if (loader->IsSuccess()) text = loader->Www->Bytes();
  loader->Release(/*gcNow=*/true);
}

// Not by a web request, which cannot look into an Android package.
std::optional<Bytes> ReadLocal(const std::string& path) {
  std::optional<Bytes> text;
  Guarded([&] { text = ZResourceModule::LoadAssetsSync(path); });
  return text;
}

// One archive's job. The worker shares the flag, which is read only after the chain has finished.
struct Unpacking {
  std::string archive;
  std::shared_ptr<std::atomic<bool>> succeeded;
  ZAsync::Chain chain;
};

Unpacking StartUnpacking(const std::string& archive, const std::string& folder,
                         const UnpackCheck& check) {
  // Starts as false, so a job that ends without storing a result counts as failed.
  const auto succeeded = std::make_shared<std::atomic<bool>>();
  // Captures copies, because the references passed in may be gone when the worker runs. The hot
  // folder is looked up here, on the calling thread.
  const Action work = [=, hotFolder = ZResourceModule::AppDataPath()] {
    *succeeded = UnpackZip(hotFolder + archive, hotFolder + folder, check);
  };
  return {archive, succeeded, ZAsync::Start()->Thread(work)};
}

}  // namespace

void DownloadManager::SetDownloadFinish(bool finished) {
  downloadFinish_ = finished;
  if (finished) screen_.Hide();
}

void DownloadManager::Fail(UpdateErrorType error) {
  if (errorType_ == None) errorType_ = error;
}

Task DownloadManager::CheckDownload() {
  errorType_ = None;
  downloadFinish_ = false;
  screen_.Show();
  std::optional<UpdatePlan> plan;
  co_await MakePlan(plan);
  // Beyond this line the plan has a value, since MakePlan leaves it empty only after a call to
  // Fail.
  if (errorType_ != None) co_return;

  // Archives that an earlier start downloaded are unpacked without a question. If there are
  // downloads too, the player's answer overwrites this, so a refusal also puts off those archives.
  bool updates = !plan->ArchivesToUnpack().empty();
  if (!plan->Downloads().empty()) {
    co_await screen_.AskToDownload(plan->DownloadSize(), updates);
  } else if (!updates) {
    Log::LogToFile("本次启动无资源更新，跳过下载");
  }
  if (updates) co_await StartUpdate(*plan);
  // A refusal is no error, so it finishes here as well and the game goes on with what it has.
  SetDownloadFinish(errorType_ == None);
}

Task DownloadManager::MakePlan(std::optional<UpdatePlan>& plan) {
  const std::string name = AppConfig::VersionTxtName();
  Log::LogToFile("读取远程version.txt:{0}", UrlOf(name));
  std::optional<Bytes> remote;
  co_await FetchRemote(name, remote);
  if (!remote) co_return Fail(RemoteVersionError);

  Log::LogToFile("读取本地version.txt:{0}",
                 ZResourceModule::GetResourceFullPath(name, false).value_or(""));
  const std::optional<Bytes> local = ReadLocal(name);
  if (!local) co_return Fail(LocalVersionError);

  plan.emplace(*local, *remote);
  if (plan->NeedsFilelists()) co_await CompareFilelists(*plan);
}

Task DownloadManager::CompareFilelists(UpdatePlan& plan) {
  const std::string name = AppConfig::FilelistName();
  std::optional<Bytes> remote;
  co_await FetchRemote(name, remote);
  if (!remote) co_return Fail(FilelistnError);
  const std::optional<Bytes> local = ReadLocal(name);
  if (!local) co_return Fail(LocalFilelistnError);
  if (!plan.CompareFilelists(*local, *remote)) Fail(FilelistnError);
}

Task DownloadManager::StartUpdate(UpdatePlan& plan) {
  co_await DownloadAll(plan);
  Log::LogToFile(plan.Downloads().empty() ? "本次无需下载新资源" : "下载更新资源完成");
  if (!plan.ArchivesToUnpack().empty()) co_await UnpackAll(plan);
  // Runs after failed downloads and archives too, so that whatever did succeed is recorded.
  Record(plan);
  // The start scene was loaded by the old one.
  AssetBundleLoader::PreLoadManifest(/*isForce=*/true);
}

Task DownloadManager::DownloadAll(UpdatePlan& plan) {
  const std::int64_t total = plan.DownloadSize();
  std::int64_t done = 0;
  for (const FileList& entry : plan.Downloads()) {
    const auto downloader = ZHttpDownloader::Load(
        UrlOf(entry.path), ZResourceModule::AppDataPath() + entry.path, {.expected = entry});
    while (!downloader->IsFinished()) {
      // Finished files plus the share of the current one: after a file of 300 bytes, half of one
      // of 200 shows 400. A failed file adds nothing to done.
      screen_.ShowDownloaded(done + ToInt(downloader->Progress() * entry.size), total);
      co_await NextFrame();
    }
    if (downloader->IsError()) {
      Fail(DownloadError);
    } else {
      // Changes the plan's sets but not the list that this loop walks.
      plan.SetDownloaded(entry);
      done += entry.size;
    }
  }
}

Task DownloadManager::UnpackAll(UpdatePlan& plan) {
  screen_.BeginUnpacking();
  std::vector<Unpacking> jobs;
  // Every job is started before the first is waited for, so the archives can unpack side by side.
  for (const auto& [archive, folder] : plan.ArchivesToUnpack()) {
    jobs.push_back(
        StartUnpacking(archive, folder, folder == kTablesFolder ? tablesCheck_ : UnpackCheck()));
  }
  for (const Unpacking& job : jobs) {
    while (!job.chain->IsFinished()) {
      screen_.Creep();
      co_await Seconds(kUnpackingPoll);
    }
    *job.succeeded ? plan.SetUnpacked(job.archive) : Fail(ZipError);
  }
  Log::LogToFile("解压更新资源完成");
}

// A failed write ends here, so StartUpdate still goes on to reload the manifest. Fail keeps an
// earlier error in preference to this one.
void DownloadManager::Record(const UpdatePlan& plan) try {
  plan.Record();
} catch (const std::exception& error) {
  Log::Error("保存filelist出错,{0}", error.what());
  Fail(DownloadError);
}

}  // namespace moonleaf
