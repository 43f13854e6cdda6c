#include "interface/telemetry/ErrorCollector.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Unicode.h"
#include "interface/telemetry/HttpLogger.h"

namespace moonleaf {
namespace {

// Cutting walks the text, so it waits until there is twice what the widest characters could need.
constexpr size_t kMostBytesKept = 2 * 4 * ErrorCollector::kLongestReport;

void KeepEnd(std::string& text) {
  const size_t length = CountCharacters(text);
  if (length <= ErrorCollector::kLongestReport) return;
  text.erase(0, FirstCharacters(text, length - ErrorCollector::kLongestReport).size());
}

}  // namespace

ErrorCollector::ErrorCollector()
    : listener_(EngineLog::Listen([this](LogType type, std::string_view text) {
        if (Application::IsMainThread()) Collect(type, text);
      })) {}

// The server expects a line for the stack after each message; ours carry their place themselves.
void ErrorCollector::Collect(LogType type, std::string_view text) {
  if (!logList_.empty()) logList_ += '\n';
  logList_.append(text) += '\n';
  const bool isError = type >= LogType::Error;
  if (isError || logList_.size() > kMostBytesKept) KeepEnd(logList_);
  if (isError) HttpLogger::Error(std::exchange(logList_, {}));
}

}  // namespace moonleaf
