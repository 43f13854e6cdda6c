/*
 * Formats levelled messages, stamps them and passes them to the engine's log, whose listeners then
 * receive them. Errors also go to the standard output and, on the main thread, to LogErrorEvent.
 * The plain-text file is separate: it is written by direct calls, or by a listener that copies the
 * engine's log into it.
 */
#include "framework/log/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "framework/log/LocalTime.h"

namespace moonleaf {
namespace {

constexpr std::string_view kLevelNames[] = {"All", "Trace", "Info", "Warning", "Error"};
// Indexed by LogLevel, like the names above, so all three must keep the same order. Trace goes out
// on the warning channel, and callbacks therefore hear it as Warning.
constexpr LogType kChannels[] = {LogType::Info, LogType::Warning, LogType::Info, LogType::Warning,
                                 LogType::Error};
constexpr float kBytesPerMegabyte = 1024 * 1024;

std::mutex fileMutex;
int fileCopier = 0;

LogLevel LevelOf(LogType type) {
  if (type == LogType::Error) return LogLevel::Error;
  return type == LogType::Warning ? LogLevel::Warning : LogLevel::Info;
}

// Measuring walks the heap's free lists, so lines share a reading for up to a second.
float RecentMemory() {
  // Lets only the main thread reach the statics below, which is why they need no lock.
  if (!Application::IsMainThread()) return 0;
  static float megabytes = 0;
  static double staleAt = 0;
  if (Time::RealNow() >= staleAt) {
    megabytes = Log::GetMonoUseMemory();
    staleAt = Time::RealNow() + 1;
  }
  return megabytes;
}

std::string InnerMessage(const std::exception& exception) {
  try {
    // Does nothing when no exception is nested, and the empty text is returned. Only the first
    // nested level is reported.
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    return Format(" InnerException: {0}", inner.what());
  }
  return {};
}

}  // namespace

std::string FormatMessage(std::string_view message, std::span<const FormatArg> args) {
  // Without arguments the braces stay as they are, so "{0}" is logged literally.
  return args.empty() ? std::string(message) : FormatList(message, args);
}

void Log::DoLog(std::string_view message, std::span<const FormatArg> args, Level level) {
  if (level < LogLevel) return;
  const auto index = static_cast<size_t>(level);
  EngineLog::Write(kChannels[index], Format("[{0}] {1}(frame:{2},mem:{3:0.##}MB){4}",
                                            kLevelNames[index], TimeOfDay(3), TotalFrame.load(),
                                            RecentMemory(), FormatMessage(message, args)));
}

void Log::LogErrorWithStack(std::string_view error, const SourcePlace& place) {
  const std::string text =
      Format("{0}\n\n{1}:{2}\t{3}", error, place.file, place.line, place.function);
  Print(text);
  // The text is already formatted; passing no arguments keeps braces in it from being read as
  // placeholders.
  DoLog(text, {}, Level::Error);
  if (Application::IsMainThread()) LogErrorEvent(std::string(error));
}

void Log::LogException(const std::exception& exception, const SourcePlace& place) {
  LogErrorWithStack(
      Format("Exception: {0}{1} , {2}", exception.what(), InnerMessage(exception), place.function),
      place);
}

void Log::Print(std::string_view line) {
  std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
}

const Path& Log::GetLogPath() {
  // Never destroyed: other threads may still write while the process ends.
  static const auto& path =
      *new Path(Application::CacheFolder() / "logs" / LocalTime("game_%Y_%-m_%-d_%-H_%-M_%-S.log"));
  // The name is fixed at the first call, so one run keeps writing to one file.
  return path;
}

bool Log::HasLogFile() { return IsFile(GetLogPath()); }

void Log::AppendToFile(std::string_view message) {
  // Held for the whole write, so that lines from different threads do not mix.
  const std::scoped_lock lock(fileMutex);
  std::filesystem::create_directories(GetLogPath().parent_path());
  std::ofstream file(GetLogPath(), std::ios::app);
  file << "[FILE] " << TimeOfDay(4) << message << std::endl;
  if (!file) throw std::runtime_error("Cannot write " + GetLogPath().string());
}

bool Log::IsLogFile() { return fileCopier != 0; }

void Log::SetIsLogFile(bool copy) {
  // Removing the old copier first means that turning this on twice does not write each line twice.
  // An id of 0 stands for no copier.
  RemoveLogCallback(std::exchange(fileCopier, 0));
  if (copy) fileCopier = AddLogCallback([](std::string_view text, Level) { AppendToFile(text); });
}

int Log::AddLogCallback(Callback callback) {
  return EngineLog::Listen([callback = std::move(callback)](LogType type, std::string_view text) {
    if (callback) callback(text, LevelOf(type));
  });
}

void Log::RemoveLogCallback(int id) { EngineLog::StopListening(id); }

float Log::GetMonoUseMemory() {
  return Application::IsMainThread() ? Application::MemoryInUse() / kBytesPerMegabyte : 0;
}

void Debuger::Fail(std::string_view message) {
  throw AssertionError(Format("[Error]{0} Assert Failed! {1}", TimeOfDay(3), message));
}

}  // namespace moonleaf
