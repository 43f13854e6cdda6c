/*
 * Writes lines to a file that stays open, and keeps a set of such files for cost measurements. The
 * two cost functions build a CSV row and pass it to WriteCost, which makes the file on first use
 * and reuses it until CloseStream.
 */
#include "framework/log/LogFileRecorder.h"

#include <cstring>
#include <map>

#include "engine/app/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Format.h"
#include "framework/app/AppConfig.h"
#include "framework/log/LocalTime.h"

namespace moonleaf {
namespace {

// Indexed by UIState, so the order must match that enum.
constexpr std::string_view kStateNames[] = {"LoadAB", "LoadAsset", "OnInit", "OnOpen"};

// The keys are views and do not own their text; the callers here pass string literals, which never
// expire.
std::map<std::string_view, LogFileRecorder> loggers;

void WriteCost(std::string_view name, std::string_view header, std::string_view line) {
  if (!AppConfig::IsSaveCostToFile) return;
  if (!loggers.contains(name)) {
    const std::string file = Format("profiler_{0}_{1}.csv", name, LocalTime("%Y-%-m-%-d %H.%M.%S"));
    loggers.try_emplace(name, Application::DataFolder() / file, LogFileRecorder::Mode::Create);
    // Written only on creation, so the header stays the first row.
    loggers.at(name).WriteLine(header);
  }
  loggers.at(name).WriteLine(line);
}

}  // namespace

void LogFileRecorder::WriteUILog(std::string_view uiName, UIState state, float time) {
  WriteCost("ui", "UI名字,操作(函数),耗时(ms)",
            Format("{0},{1},{2:0.###}", uiName, kStateNames[static_cast<size_t>(state)], time));
}

void LogFileRecorder::WriteLoadAbLog(std::string_view abName, float time) {
  WriteCost("loadab", "AB资源,耗时", Format("{0},{1:0.###}", abName, time));
}

// Destroying the recorders closes their files. A later cost starts a new one, header included.
void LogFileRecorder::CloseStream() { loggers.clear(); }

LogFileRecorder::LogFileRecorder(const Path& filePath, Mode mode) {
  std::filesystem::create_directories(filePath.parent_path());
  const auto flags = mode == Mode::Append ? std::ios::app : std::ios::trunc;
  writer_.open(filePath, flags);
  if (writer_) return;

  const std::string failure = Format("Cannot open {0}: {1}", filePath.string(), strerror(errno));
  EngineLog::Error(failure);
  // "a.log" is retried as "a_0.log".
  const std::string otherName = filePath.stem().string() + "_0" + filePath.extension().string();
  writer_.open(filePath.parent_path() / otherName, flags);
  if (!writer_) throw std::runtime_error(failure);
}

void LogFileRecorder::WriteLine(std::string_view line) { writer_ << line << std::endl; }

}  // namespace moonleaf
