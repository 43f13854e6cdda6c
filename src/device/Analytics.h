// An analytics service of the phone. The game reports to two; on the desktop both write to the log.
#pragma once

#include <memory>
#include <string_view>

namespace moonleaf {

class Analytics {
 public:
  // The standard events, and the parameter of the second.
  static constexpr std::string_view kLogin = "login";
  static constexpr std::string_view kLevelUp = "level_up";
  static constexpr std::string_view kLevel = "level";

  static std::unique_ptr<Analytics> attribution;  // what brings players in and pays
  static std::unique_ptr<Analytics> usage;        // what they do

  virtual ~Analytics() = default;

  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
};

}  // namespace moonleaf
