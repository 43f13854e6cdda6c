#include "framework/log/LogFileManager.h"

#include <memory>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/EngineLog.h"
#include "framework/log/LocalTime.h"
#include "framework/log/LogFileRecorder.h"

namespace moonleaf {
namespace {

int listener = 0;

}  // namespace

// The listener owns the file, and the engine's log lets only one thread in at a time.
void LogFileManager::Start() {
  if (listener != 0) return;
  listener = EngineLog::Listen(
      [file = std::shared_ptr<LogFileRecorder>()](LogType, std::string_view text) mutable {
        if (!file) {
          const Path path = Application::DataFolder() / LocalTime("log_%Y-%m-%d %H.%M.%S.log");
          file = std::make_shared<LogFileRecorder>(path, LogFileRecorder::Mode::Append);
        }
        file->WriteLine(text);
      });
}

void LogFileManager::Destory() { EngineLog::StopListening(std::exchange(listener, 0)); }

}  // namespace moonleaf
