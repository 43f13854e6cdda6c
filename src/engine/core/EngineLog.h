// The engine's log. Any thread may write to it; lines go to the listeners, and nowhere else.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace moonleaf {

enum class LogType { Info, Warning, Error, Exception };

class EngineLog {
 public:
  using Listener = std::function<void(LogType type, std::string_view text)>;

  static void Write(LogType type, std::string_view text);
  static void Info(std::string_view text) { Write(LogType::Info, text); }
  static void Warning(std::string_view text) { Write(LogType::Warning, text); }
  static void Error(std::string_view text) { Write(LogType::Error, text); }

  // A listener runs on the writing thread, one line at a time. What it writes itself is passed to
  // the other listeners only.
  static int Listen(Listener listener);
  static void StopListening(int id);
};

// Runs an action so that an exception ends only that action, and is logged.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Exception, error.what());
  }
}

}  // namespace moonleaf
