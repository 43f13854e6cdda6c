/*
 * Turns the current moment into local-time text through strftime, adding the fraction of a second
 * by hand because strftime has no field for it.
 */
#include "framework/log/LocalTime.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace moonleaf {
namespace {

using Clock = std::chrono::system_clock;

std::string Formatted(Clock::time_point moment, const char* pattern) {
  const std::time_t seconds = Clock::to_time_t(moment);
  std::tm calendar;
  localtime_r(&seconds, &calendar);
  char text[64];
  return {text, std::strftime(text, sizeof text, pattern, &calendar)};
}

}  // namespace

std::string LocalTime(const char* pattern) { return Formatted(Clock::now(), pattern); }

std::string TimeOfDay(int decimals) {
  using namespace std::chrono_literals;
  // One reading serves both parts, so the seconds and the fraction belong together.
  const Clock::time_point now = Clock::now();
  // 42 milliseconds become "042000"; three decimals keep "042", cut rather than rounded.
  const std::string fraction = fmt::format("{:06}", now.time_since_epoch() % 1s / 1us);
  return Formatted(now, "%H:%M:%S.") + fraction.substr(0, decimals);
}

}  // namespace moonleaf
