// Named stopwatches on the wall clock. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace moonleaf {

struct ZWatchResult {
  float costMemory = 0;  // kilobytes
  float costTime = 0;    // seconds
};

class ZProfiler {
 public:
  static void BeginWatch(const std::string& key);
  // Also writes the result to the plain-text log file, under `custom` or else the key.
  static ZWatchResult EndWatch(const std::string& key, std::string_view custom = {});
};

}  // namespace moonleaf
