/*
 * Drives one HttpTransfer to its end, handing on bytes as they arrive and checking for
 * cancellation between short waits.
 */
#include "engine/net/Download.h"

#include <stdexcept>
#include <utility>

#include "engine/net/HttpTransfer.h"

namespace moonleaf {
namespace {

constexpr std::chrono::milliseconds kCancelCheckInterval{10};

void Announce(const Download& download, const HttpTransfer& transfer) {
  const int64_t start = transfer.IsPartial() ? download.resumeFrom : 0;
  std::optional<int64_t> total = transfer.ContentLength();
  // The length covers only this response: 600 bytes from byte 400 on make a total of 1000. A sum
  // that overflows counts as unknown.
  if (total && __builtin_add_overflow(*total, start, &*total)) total.reset();
  download.onResponse(start, total);
}

}  // namespace

bool Download::Run() const {
  HttpTransfer transfer({.url = url, .rangeStart = resumeFrom, .stallTimeout = stallTimeout});
  bool announced = false;
  while (!isCancelled || !isCancelled()) {
    transfer.Poll();
    if (!transfer.Error().empty()) throw std::runtime_error(transfer.Error());
    // The end counts as well, so an empty file is still announced.
    if (const std::string bytes = transfer.TakeReceived(); !bytes.empty() || transfer.IsDone()) {
      if (!std::exchange(announced, true)) Announce(*this, transfer);
      onData(bytes);
    }
    if (transfer.IsDone()) return true;
    transfer.WaitForActivity(kCancelCheckInterval);
  }
  return false;
}

}  // namespace moonleaf
