/*
 * Offers Log and LogLevel to scripts by name. Small adapters turn script values into text and
 * script arguments into format arguments, then call the same Log functions that C++ uses. Errors
 * need one step more: they carry the place of the calling script instead of a C++ line. Callbacks
 * run the other way, from the engine's log back into the script, and are moved to the main thread
 * when necessary.
 */
#include "engine/app/Application.h"
#include "engine/core/Describe.h"
#include "engine/script/LuaState.h"
#include "framework/log/Log.h"
#include "framework/util/MainThreadCall.h"
#include "framework/util/ScriptArgs.h"

namespace moonleaf {
namespace {

std::string Formatted(std::string_view message, const Varargs& args) {
  // The ScriptArgs temporary lives until the end of the full expression, so its list must be used
  // within the call and not kept.
  return FormatMessage(message, ScriptArgs(args).List());
}

// Having the level as a template parameter gives each level a plain function that can be
// registered directly. The message may be any script value, and DoLog still drops low levels
// before formatting.
template <LogLevel kLevel>
void Write(const Value& message, Varargs args) {
  Log::DoLog(message.ToString(), ScriptArgs(args).List(), kLevel);
}

// `level` counts calls up from the script that called, which is 1. C++ that calls through the
// description gets this place.
SourcePlace Caller(int level = 1) {
  const std::optional<ScriptPlace> caller = FindCallingScriptPlace(level);
  // With no script on the call stack at that level, this yields the line here in Caller.
  if (!caller) return std::source_location::current();
  return {caller->chunk, caller->line, caller->function};
}

void WriteError(const Value& message, Varargs args) {
  Log::LogErrorWithStack(Formatted(message.ToString(), args), Caller());
}

void WriteItems(Varargs items) {
  std::vector<std::string> texts;
  for (const Value& item : items) texts.push_back(item.ToString());
  Log::Info(Join(texts, ", "));
}

// A script can only run on the main thread, so lines from others reach it in the next frame.
int AddScriptCallback(Log::Callback callback) {
  return Log::AddLogCallback([callback](std::string_view text, LogLevel level) {
    if (Application::IsMainThread()) return Invoke(callback, text, level);
    // The text is only a view, so it is copied into the closure that runs after this call has
    // returned.
    MainThreadCall::AddCall([=, line = std::string(text)] { Invoke(callback, line, level); });
  });
}

const DescribeEnum<LogLevel> kLogLevel("LogLevel", {{"All", LogLevel::All},
                                                    {"Trace", LogLevel::Trace},
                                                    {"Info", LogLevel::Info},
                                                    {"Warning", LogLevel::Warning},
                                                    {"Error", LogLevel::Error}});

const auto kLog =
    Describe<Log>("Log")
        .StaticProperty(
            "LogLevel", [] { return Log::LogLevel.load(); },
            [](LogLevel level) { Log::LogLevel = level; })
        .StaticProperty("TotalFrame", [] { return Log::TotalFrame.load(); })
        .StaticProperty("IsEditor", [] { return false; })  // there is no editor
        .StaticProperty("IsLogFile", &Log::IsLogFile, &Log::SetIsLogFile)
        .StaticProperty(
            "LogErrorEvent", [] { return Signal<std::string>::Listener(); },
            [](Signal<std::string>::Listener listener) {
              // Assigning the property replaces every listener connected so far, including those
              // from C++. Reading it gives an empty listener, not the current one.
              Log::LogErrorEvent.Clear();
              Log::LogErrorEvent.Connect(std::move(listener));
            })
        .Static("Trace", Write<LogLevel::Trace>)
        .Static("Info", Write<LogLevel::Info>)
        .Static("Warning", Write<LogLevel::Warning>)
        .Static("LogWarning", Write<LogLevel::Warning>)
        .Static("Error", WriteError)
        .Static("LogError", WriteError)
        .Static("LogErrorWithStack",
                [](std::string_view error, std::optional<int> level) {
                  // Without a level the place is that of the script that called; 2 names the
                  // caller of that script.
                  Log::LogErrorWithStack(error, Caller(level.value_or(1)));
                })
        .Static("LogException",
                [](const Value& error) {
                  // The script's error is wrapped afresh as text, so no inner exception is ever
                  // added to it.
                  Log::LogException(std::runtime_error(error.ToString()), Caller());
                })
        .Static("Logs", WriteItems)
        .Static("LogConsole_MultiThread",
                [](std::string_view message, Varargs args) {
                  // Formatted here and passed on without arguments, so braces that came from an
                  // argument are not expanded again.
                  Log::LogConsole_MultiThread(Formatted(message, args));
                })
        .Static("LogToFile", [](std::string_view message,
                                Varargs args) { Log::LogToFile(Formatted(message, args)); })
        .Static("HasLogFile", &Log::HasLogFile)
        .Static("GetLogPath", [] { return Log::GetLogPath().string(); })
        .Static("GetMonoUseMemory", &Log::GetMonoUseMemory)
        .Static("AddLogCallback", AddScriptCallback)
        .Static("RemoveLogCallback", &Log::RemoveLogCallback);

}  // namespace
}  // namespace moonleaf
