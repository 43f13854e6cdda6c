// The game's log: levelled lines for the engine's log, stamped with the time, the physics step and
// the memory in use. A message is a composite format (see Format.h) only when it has arguments.
// Any thread may log; the static fields belong to the main thread unless they are atomic.
#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <source_location>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"

namespace moonleaf {

enum class LogLevel { All, Trace, Info, Warning, Error };

// A message together with the place in the source that gave it.
struct PlacedText {
  PlacedText(const std::convertible_to<std::string_view> auto& message,
             std::source_location caller = std::source_location::current())
      : text(message), place(caller) {}

  std::string_view text;
  std::source_location place;
};

// A line of C++ or of a script.
struct SourcePlace {
  SourcePlace(std::source_location place)
      : file(place.file_name()),
        line(static_cast<int>(place.line())),
        function(place.function_name()) {}
  SourcePlace(std::string file, int line, std::string function)
      : file(std::move(file)), line(line), function(std::move(function)) {}

  std::string file;
  int line;
  std::string function;
};

std::string FormatMessage(std::string_view message, std::span<const FormatArg> args);

template <class... Args>
std::array<FormatArg, sizeof...(Args)> FormatArgs(const Args&... args) {
  return {FormatArg(args)...};
}

class Log {
 public:
  using Level = moonleaf::LogLevel;
  using Callback = std::function<void(std::string_view text, Level level)>;

  static void Trace(std::string_view message, const auto&... args) {
    DoLog(message, FormatArgs(args...), Level::Trace);
  }
  static void Info(std::string_view message, const auto&... args) {
    DoLog(message, FormatArgs(args...), Level::Info);
  }
  static void Warning(std::string_view message, const auto&... args) {
    DoLog(message, FormatArgs(args...), Level::Warning);
  }
  static void Error(PlacedText message, const auto&... args) {
    LogErrorWithStack(FormatMessage(message.text, FormatArgs(args...)), message.place);
  }
  static void LogWarning(std::string_view message, const auto&... args) {
    Warning(message, args...);
  }
  static void LogError(PlacedText message, const auto&... args) { Error(message, args...); }
  // The items, joined by commas.
  static void Logs(const auto&... items) {
    Info(Join(std::array<std::string, sizeof...(items)>{ToText(items)...}, ", "));
  }

  static void DoLog(std::string_view message, std::span<const FormatArg> args, Level level);
  static void LogErrorWithStack(std::string_view error,
                                const SourcePlace& place = std::source_location::current());
  static void LogException(const std::exception& exception,
                           const SourcePlace& place = std::source_location::current());

  // Straight to the standard output.
  static void LogConsole_MultiThread(std::string_view message, const auto&... args) {
    Print(FormatMessage(message, FormatArgs(args...)));
  }

  // The plain-text log file, in "logs" below the cache folder. Throws when it cannot be written.
  static void LogToFile(std::string_view message, const auto&... args) {
    AppendToFile(FormatMessage(message, FormatArgs(args...)));
  }
  static const std::filesystem::path& GetLogPath();
  static bool HasLogFile();
  // Whether every line of the engine's log is copied into that file.
  static bool IsLogFile();
  static void SetIsLogFile(bool copy);

  // The callback hears every line of the engine's log, on the thread that wrote it. Returns an id.
  static int AddLogCallback(Callback callback);
  static void RemoveLogCallback(int id);

  // Megabytes of heap in use; 0 off the main thread.
  static float GetMonoUseMemory();

  // Lines below this level are dropped unformatted.
  static inline std::atomic<Level> LogLevel = Level::Info;
  // Physics steps so far.
  static inline std::atomic<std::int64_t> TotalFrame = 0;
  // Gets the text of each error on the main thread, without its place.
  static inline Signal<std::string> LogErrorEvent;

 private:
  static void Print(std::string_view line);
  static void AppendToFile(std::string_view message);
};

struct AssertionError : std::logic_error {
  using std::logic_error::logic_error;
};

class Debuger {
 public:
  // Throws an AssertionError for a false condition, a null pointer or a dead Ref.
  static void Assert(const auto& condition, std::string_view message = {}, const auto&... args) {
    if (!condition) Fail(FormatMessage(message, FormatArgs(args...)));
  }

 private:
  [[noreturn]] static void Fail(std::string_view message);
};

}  // namespace moonleaf
