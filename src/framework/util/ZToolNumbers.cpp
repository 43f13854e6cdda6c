#include <bit>
#include <numeric>

#include "engine/core/Random.h"
#include "framework/log/Log.h"
#include "framework/util/Collections.h"
#include "framework/util/ZTool.h"
#include "framework/util/ZelkovaExtensions.h"

namespace moonleaf {
namespace {

constexpr std::pair<std::int64_t, std::string_view> kNumberUnits[] = {
    {100'000'000, "亿"}, {10'000'000, "千万"}, {1'000'000, "百万"}, {10'000, "万"}};

ZTool::FromToNumber RangeSplitAt(std::string_view text, size_t separator) {
  if (separator == std::string_view::npos) return {ToFloat(text), ToFloat(text)};
  return {ToFloat(text.substr(0, separator)), ToFloat(text.substr(separator + 1))};
}

}  // namespace

int ZTool::GetNearestPower2(int n) {
  return n < 1 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(n)));
}

bool ZTool::CheckPow2(int n) { return n > 0 && GetNearestPower2(n) == n; }

int ZTool::GetGCD(int a, int b) {
  if (a < 1) return b;
  return b < 1 ? a : std::gcd(a, b);
}

float ZTool::GetPercent(std::int64_t a, std::int64_t b) {
  return GetPercent(static_cast<float>(a), static_cast<float>(b));
}

float ZTool::GetPercent(float a, float b) {
  constexpr float kLeast = 1e-7f;
  return std::abs(a) < kLeast || std::abs(b) < kLeast ? 0 : a / b;
}

std::string ZTool::HumanizeNumber(std::int64_t n) {
  for (const auto& [size, name] : kNumberUnits) {
    if (n > size) return moonleaf::Format("{0}{1}", n / size, name);
  }
  return ToText(n);
}

std::string ZTool::NumberFormatTo3(std::int64_t n, std::string_view separator) {
  if (separator == "," || separator == ".") {
    return ToText(n, moonleaf::Format("##{0}###", separator));
  }
  std::string text = ToText(n);
  if (n >= 1000 || n <= -1000) text.insert(text.size() - 3, separator);
  return text;
}

int ZTool::IntLerp(int from, int to) { return from + (to > from) - (to < from); }

bool ZTool::Probability(float percent) {
  return Random::Game().Range(0.0f, std::nextafter(100.0f, 0.0f)) < percent;
}

bool ZTool::Probability(std::uint8_t percent) { return Random::Game().Range(0, 101) < percent; }

bool ZTool::IsNumber(std::string_view text) {
  if (text.empty()) Log::Error("传入的值为空！请检查");
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

ZTool::FromToNumber ZTool::ParseMinMaxNumber(std::string_view text) {
  text = Trim(text);
  // A dash at the start is a sign.
  return RangeSplitAt(text, Contains(text, "~") ? text.find('~') : text.find('-', 1));
}

float ZTool::GetWaveRandomNumber(std::string_view text) {
  const auto [from, to] = ParseMinMaxNumber(text);
  return Random::Game().Range(std::min(from, to), std::max(from, to));
}

int ZTool::GetWaveRandomNumberInt(std::string_view text) {
  return RoundToInt(GetWaveRandomNumber(text));
}

bool ZTool::IsBetweenWave(std::string_view text, float n) {
  const auto [from, to] = RangeSplitAt(text, text.find('~'));
  return !text.empty() && from <= n && n <= to;
}

bool ZTool::IsContains(std::string_view text, std::string_view value, char separator) {
  return !text.empty() && ZContains(moonleaf::Split(text, separator), value);
}

std::uint32_t ZTool::MakeDword(std::uint16_t low, std::uint16_t high) {
  return std::uint32_t{high} << 16 | low;
}

std::int64_t ZTool::MakeLong(std::uint32_t low, std::uint32_t high) {
  return static_cast<std::int64_t>(std::uint64_t{high} << 32 | low);
}

}  // namespace moonleaf
