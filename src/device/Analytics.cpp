/*
 * Both services write their events to the engine log, marked with the service's name. An event
 * with a value is folded into one text, so that "level_up", "level" and 5 give "[Analytics:usage]
 * level_up level=5".
 */
#include "device/Analytics.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Format.h"

namespace moonleaf {
namespace {

class LoggedAnalytics : public Analytics {
 public:
  explicit LoggedAnalytics(std::string_view service) : service_(service) {}

  void LogEvent(std::string_view name) override {
    EngineLog::Info(Format("[Analytics:{0}] {1}", service_, name));
  }
  void LogEvent(std::string_view name, std::string_view parameter, int value) override {
    LogEvent(Format("{0} {1}={2}", name, parameter, value));
  }

 private:
  // A view, so the name must outlive the object, as the literals below do.
  std::string_view service_;
};

}  // namespace

std::unique_ptr<Analytics> Analytics::attribution =
    std::make_unique<LoggedAnalytics>("attribution");
std::unique_ptr<Analytics> Analytics::usage = std::make_unique<LoggedAnalytics>("usage");

}  // namespace moonleaf
