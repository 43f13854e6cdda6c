/*
 * Converts between DateTime fields, Unix time in milliseconds and elapsed time as text or whole
 * units. Arithmetic runs on Moment, a UTC point counted in whole milliseconds: ToMoment and
 * FromMilliseconds lead into it, ToDateTime leads out. Both ways in throw std::out_of_range for
 * dates outside the years 1 to 9999, so callers of the public methods that use them must expect
 * that.
 */
#include <chrono>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/util/ZTool.h"

namespace moonleaf {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;
using Moment = chrono::sys_time<chrono::milliseconds>;

constexpr Moment kFirstMoment = chrono::sys_days(1y / 1 / 1);
constexpr Moment kEndOfTime = chrono::sys_days(10000y / 1 / 1);
constexpr std::pair<int, std::string_view> kTimeUnits[] = {
    {24 * 60 * 60, "天"}, {60 * 60, "小时"}, {60, "分钟"}, {1, "秒"}};

// Takes a double, so the range is checked before rounding to an integer count. The comparison is
// written as a negated whole because NaN fails both halves and must throw as well.
Moment FromMilliseconds(double milliseconds) {
  const chrono::sys_time<chrono::duration<double, std::milli>> moment(1.0ms * milliseconds);
  if (!(moment >= kFirstMoment && moment < kEndOfTime)) throw std::out_of_range("No such date");
  return chrono::round<chrono::milliseconds>(moment);
}

Moment Now() { return FromMilliseconds(Time::UnixNow() * 1000); }

Moment ToMoment(const DateTime& time) {
  const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
  // Only the date is checked: 30 February throws, but hour 25 simply carries over into the next
  // day.
  if (!date.ok() || time.year < 1 || time.year > 9999) throw std::out_of_range("No such date");
  return chrono::sys_days(date) + 1h * time.hour + 1min * time.minute + 1s * time.second +
         1ms * time.millisecond;
}

DateTime ToDateTime(Moment moment) {
  // floor rather than a cast, so that times before 1970 find their own midnight: -1 ms gives 31
  // December 1969, 23:59:59.999.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count())};
}

}  // namespace

std::string ZTool::HumanizeTimeString(int seconds) {
  if (seconds == 0) return "0秒";
  std::string text;
  // Works from days down, leaving the remainder for the next unit and skipping units that come to
  // zero: 3661 gives 1小时1分钟1秒, and 3600 just 1小时. Zero would leave the text empty, hence the early
  // return.
  for (const auto& [length, name] : kTimeUnits) {
    if (seconds / length != 0) text += moonleaf::Format("{0}{1}", seconds / length, name);
    seconds %= length;
  }
  return text;
}

std::int64_t ZTool::GetUtcMilliseconds(std::optional<DateTime> time) {
  return (time ? ToMoment(*time) : Now()).time_since_epoch().count();
}

std::int64_t ZTool::GetUtcSeconds(std::optional<DateTime> time) {
  return GetUtcMilliseconds(time) / 1000;
}

std::int64_t ZTool::GetUtcDay() { return GetDeltaDay(DateTime{}); }

// Dividing durations drops the fraction towards zero, and a time still to come counts negative: 90
// minutes ago is 1 hour, 90 minutes ahead is -1.
std::int64_t ZTool::GetDeltaMinutes(const DateTime& time) {
  return (Now() - ToMoment(time)) / 1min;
}
std::int64_t ZTool::GetDeltaHours(const DateTime& time) { return (Now() - ToMoment(time)) / 1h; }
std::int64_t ZTool::GetDeltaDay(const DateTime& time) { return (Now() - ToMoment(time)) / 24h; }

DateTime ZTool::GetDateTimeByUtcMilliseconds(double milliseconds, std::optional<double> zone) {
  // The zone is in hours and may be fractional. One hour is 3,600,000 ms, so 5.5 shifts the time
  // by 19,800,000 ms, and the fields read as that zone's clock.
  return ToDateTime(FromMilliseconds(milliseconds + zone.value_or(0) * (1h / 1ms)));
}

DateTime ZTool::GetDateTimeByUtcSeconds(double seconds, std::optional<double> zone) {
  return GetDateTimeByUtcMilliseconds(seconds * 1000, zone);
}

}  // namespace moonleaf
