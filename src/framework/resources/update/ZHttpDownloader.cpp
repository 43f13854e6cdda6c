/*
 * Runs one download as two halves that share a Transfer. Load queues the Transfer on the thread
 * pool, where it fetches into the draft and then installs it, and starts Watch, which looks once a
 * frame for the end or a timeout. The pool thread reports through atomics and sets ended last;
 * Dispose and the timeout ask it to stop through abandoned. finished_ and error_ belong to the
 * main thread alone and need no lock.
 */
#include "framework/resources/update/ZHttpDownloader.h"

#include <atomic>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/net/Download.h"
#include "framework/app/ZSGame.h"
#include "framework/log/Log.h"
#include "framework/util/ZTool.h"

namespace moonleaf {

// The pool thread's half. The main thread reads only what is constant or atomic, and the failure
// once it has ended.
class ZHttpDownloader::Transfer {
 public:
  Transfer(std::string url, Path target, Options options)
      : url(std::move(url)),
        options(std::move(options)),
        target_(std::move(target)),
        draft_(target_.string() + ".download") {}

  void Run() {
    try {
      Fetch();
      Install();
    } catch (const std::exception& error) {
      failure = error.what();
      Note("下载过程中出现错误:{0}", *failure);
      // Closed first, since some platforms refuse to delete an open file.
      file_.close();
      std::remove(draft_.c_str());
    }
    // Comes after failure is written, because Watch reads that plain optional once it has seen
    // this flag.
    ended = true;
  }

  const std::string url;
  const Options options;
  std::atomic<std::int64_t> received = 0;   // with what an earlier process has left
  std::atomic<std::int64_t> totalSize = 0;  // 0 while unknown
  std::atomic<bool> answered = false;
  std::atomic<bool> abandoned = false;
  std::atomic<bool> ended = false;
  std::optional<std::string> failure;

 private:
  void Note(std::string_view message, const FormatArg& argument) const {
    if (options.isLog) Log::LogConsole_MultiThread(message, argument);
  }

  void Fetch() {
    std::filesystem::create_directories(target_.parent_path());
    const bool resumes = options.useContinue && IsFile(draft_);
    // A draft of 300 bytes makes the request start at 300; without a draft, or without
    // useContinue, it starts at 0.
    const Download download{
        .url = url,
        .resumeFrom = resumes ? static_cast<std::int64_t>(std::filesystem::file_size(draft_)) : 0,
        .isCancelled = [this] { return abandoned || Application::IsQuitting(); },
        .onResponse = std::bind_front(&Transfer::Begin, this),
        .onData = std::bind_front(&Transfer::Append, this)};
    if (resumes) Note("Resume.... from {0}", download.resumeFrom);
    Note("Getting Response : {0}", url);
    if (download.Run()) return;
    throw std::runtime_error(
        answered ? "When Reading Web stream but Downloder Finished!"
                 : Format("Get Response ok, but is finished , maybe timeout! : {0}", url));
  }

  void Begin(std::int64_t start, std::optional<std::int64_t> total) {
    Note("Getted Response : {0}", url);
    // Goes by the start reported here, not the one asked for: 300 appends to the draft, 0 empties
    // it.
    file_.open(draft_, std::ios::binary | (start > 0 ? std::ios::app : std::ios::trunc));
    received = start;
    totalSize = total.value_or(options.expected ? options.expected->size : 0);
    answered = true;
    Note("Start Stream: {0}", url);
  }

  void Append(std::string_view bytes) {
    received += std::ssize(bytes);
    // Checked before the write: with 1000 listed and 990 received, a piece of 20 makes 1010 and
    // throws.
    if (options.expected && received > options.expected->size) {
      throw std::runtime_error("The file is longer than listed");
    }
    file_.write(bytes.data(), std::ssize(bytes));
  }

  void Install() {
    // Closing flushes the last bytes, so a failed write shows in the stream state and the check
    // below reads the whole draft.
    file_.close();
    if (!file_) throw std::runtime_error("Cannot write " + draft_.string());
    if (options.expected && !options.expected->MatchesFile(draft_)) {
      throw std::runtime_error("The file has another size or digest than listed");
    }
    Note("下载完成: {0}", url);
    std::filesystem::rename(draft_, target_);
  }

  const Path target_;
  const Path draft_;
  std::ofstream file_;
};

std::shared_ptr<ZHttpDownloader> ZHttpDownloader::Load(std::string fullUrl, Path saveFullPath,
                                                       Options options) {
  const auto self = std::make_shared<ZHttpDownloader>();
  self->transfer_ =
      std::make_shared<Transfer>(std::move(fullUrl), std::move(saveFullPath), std::move(options));
  // The job holds its own reference, so the Transfer can outlive the downloader.
  ThreadPool::Shared().Queue([transfer = self->transfer_] { transfer->Run(); });
  ZSGame::TaskHost().StartTask(Watch(self));
  return self;
}

// Takes self by value, so the coroutine keeps the downloader alive even if the caller drops it.
Task ZHttpDownloader::Watch(std::shared_ptr<ZHttpDownloader> self) {
  const Transfer& transfer = *self->transfer_;
  // Waiting for a pool thread uses up this time too. Once answered is set, the deadline no longer
  // matters, however slow the rest is.
  const double deadline = Time::Now() + transfer.options.timeout;
  while (!self->finished_) {
    if (transfer.ended) {
      self->finished_ = true;
      self->error_ = transfer.failure.has_value();
      if (!self->error_) break;
      EngineLog::Error(Format("Download WWW Error: {0}\n{1}", transfer.url, *transfer.failure));
    } else if (Time::Now() > deadline && !transfer.answered) {
      self->Abandon();
      EngineLog::Error(Format("[ZHttpDownloader]下载线程超时{0}s！: {1}", transfer.options.timeout,
                              transfer.url));
    } else {
      co_await NextFrame();
    }
  }
}

float ZHttpDownloader::Progress() const {
  if (finished_ && !error_) return 1;
  return ZTool::GetPercent(transfer_->received.load(), transfer_->totalSize.load());
}

void ZHttpDownloader::Dispose() {
  if (finished_) return;
  Abandon();
  Log::Error("[HttpDownloader]Not finish but Dispose: {0}", transfer_->url);
}

void ZHttpDownloader::Abandon() {
  // Marks the end at once, without waiting for the pool thread. Watch then leaves its loop and
  // never reads the Transfer's own failure.
  finished_ = error_ = true;
  transfer_->abandoned = true;
}

}  // namespace moonleaf
