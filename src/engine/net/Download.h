// Streams a file from an HTTP(S) server, whole or from some byte on. Run blocks, so it is for pool
// threads; the callbacks run on that thread too, and may throw to end the download.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace moonleaf {

struct Download {
  std::string url;
  int64_t resumeFrom = 0;
  std::chrono::seconds stallTimeout{30};

  // Optional. Asked every few milliseconds, also while the server is silent.
  std::function<bool()> isCancelled;
  // Called once, before any data. `start` is where in the file the data begins: `resumeFrom`, or 0
  // if the server ignores ranges. `total` is the size of the whole file, if the server tells it.
  std::function<void(int64_t start, std::optional<int64_t> total)> onResponse;
  std::function<void(std::string_view bytes)> onData;

  // True when all has arrived, false when cancelled. Throws std::runtime_error on any failure.
  bool Run() const;
};

}  // namespace moonleaf
