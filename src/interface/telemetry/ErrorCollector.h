// For as long as it lives, reports each error of the main thread to the statistics server, together
// with the lines that were logged since the report before.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/EngineLog.h"

namespace moonleaf {

class ErrorCollector {
 public:
  static constexpr size_t kLongestReport = 10000;  // characters; the oldest are dropped

  ErrorCollector();
  ErrorCollector(const ErrorCollector&) = delete;
  ~ErrorCollector() { EngineLog::StopListening(listener_); }

 private:
  void Collect(LogType type, std::string_view text);

  std::string logList_;
  int listener_;
};

}  // namespace moonleaf
