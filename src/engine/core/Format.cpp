/*
 * Fills numbered placeholders in a format string with text made from typed arguments. FormatList
 * scans the string and hands what lies between two braces to Fill, which splits it into index,
 * width and pattern and pads what ToText returns. ToText picks a Write overload by the type the
 * argument holds. For a number, Write turns the pattern into a Picture and has Draw round and lay
 * out the digits that Decimal spells, except for hexadecimal, which fmt prints.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Parse.h"
#include "engine/core/Unicode.h"

namespace moonleaf {
namespace {

constexpr auto kNone = std::string_view::npos;
// Also keeps std::abs in Fill away from the lowest int, which has no positive counterpart.
constexpr int kMaxWidth = 1000;

// How a number is to look.
struct Picture {
  std::string_view prefix;
  std::string_view suffix;
  size_t minWhole = 1;
  size_t minFraction = 0;
  size_t maxFraction = 0;
  bool grouped = false;
};

// Needs a 0 or # at firstDigit. "#,##0.0#" gives minWhole 1, minFraction 1, maxFraction 2 and
// grouped.
Picture ReadPicture(std::string_view pattern, size_t firstDigit) {
  const size_t end = pattern.find_last_of("0#") + 1;
  // A leading point belongs to the number, so ".00" has an empty whole part and no prefix.
  if (firstDigit > 0 && pattern[firstDigit - 1] == '.') --firstDigit;
  const std::string_view digits = pattern.substr(firstDigit, end - firstDigit);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view fraction = digits.substr(std::min(digits.size(), whole.size() + 1));
  // Places are forced from the first 0 on. Without a 0 this is empty, so "#.##" shows 0.5 as ".5".
  const std::string_view forced = whole.substr(std::min(whole.size(), whole.find('0')));
  return {.prefix = pattern.substr(0, firstDigit),
          .suffix = pattern.substr(end),
          .minWhole = forced.size() - std::ranges::count(forced, ','),
          .minFraction = fraction.rfind('0') + 1,
          .maxFraction = fraction.size(),
          .grouped = whole.find(',') != kNone};
}

// Carries through trailing nines and grows the text when all digits are nines: "999" becomes
// "1000".
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') return void(++*digit);
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

// Rounds the decimal text and not the binary number, so that 2.675f gives 2.68.
std::string Draw(std::string_view decimal, const Picture& picture) {
  const bool negative = decimal.starts_with('-');
  decimal.remove_prefix(negative);
  const size_t point = std::min(decimal.size(), decimal.find('.'));
  std::string digits(decimal);
  digits.erase(point, 1);
  // Keeps one digit beyond the last one shown to decide the rounding. For 2.675 and two places,
  // "2675" ends in 5, so "267" becomes "268".
  digits.resize(point + picture.maxFraction + 1, '0');
  const bool roundsUp = digits.back() >= '5';
  digits.pop_back();
  if (roundsUp) Increment(digits);

  // Counted from the right, because a carry may have added a digit: 9.995 gives "1000", hence "10"
  // and "00".
  std::string whole = digits.substr(0, digits.size() - picture.maxFraction);
  std::string fraction = digits.substr(whole.size());
  fraction.resize(std::max(picture.minFraction, fraction.find_last_not_of('0') + 1));
  whole.erase(0, whole.find_first_not_of('0'));
  if (whole.size() < picture.minWhole) whole.insert(0, picture.minWhole - whole.size(), '0');
  // Goes from right to left so that earlier positions stay valid: 1234567 takes a comma at 4, then
  // at 1.
  for (size_t end = whole.size(); picture.grouped && end > 3;) whole.insert(end -= 3, 1, ',');

  // Looks at the rounded digits, so -0.001 with two places gives "0.00" without a sign.
  const bool showsSign = negative && digits.find_first_not_of('0') != kNone;
  return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", picture.prefix, whole,
                     fraction.empty() ? "" : ".", fraction, picture.suffix);
}

template <class Number>
std::string Decimal(Number number) {
  if constexpr (std::integral<Number>) {
    return std::to_string(number);
  } else {
    char buffer[400];  // Holds the longest double.
    return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
  }
}

template <class Number>
std::string Write(Number number, std::string_view pattern) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  // Turns negative zero into plain zero.
  if (pattern.empty()) return fmt::to_string(number == 0 ? Number{} : number);

  const char letter = pattern.front();
  const std::optional<int> given = ParseInt(pattern.substr(1));
  // A letter counts only alone or before a number; "Day 0" goes on to be a picture with the prefix
  // "Day ".
  if (std::string_view("FfNnDdXx").find(letter) != kNone && (given || pattern.size() == 1)) {
    const auto count = [&](int usual) -> size_t {
      return std::clamp(given.value_or(usual), 0, 99);
    };
    if (letter == 'D' || letter == 'd') return Draw(Decimal(number), {.minWhole = count(1)});
    if (letter != 'X' && letter != 'x') {
      const bool grouped = letter == 'N' || letter == 'n';
      return Draw(Decimal(number),
                  {.minFraction = count(2), .maxFraction = count(2), .grouped = grouped});
    }
    // A float or double has no hexadecimal form here and falls through to the throw.
    if constexpr (std::integral<Number>) {
      return fmt::format(fmt::runtime(letter == 'X' ? "{:0{}X}" : "{:0{}x}"), number, count(1));
    }
  } else if (const size_t first = pattern.find_first_of("0#"); first != kNone) {
    return Draw(Decimal(number), ReadPicture(pattern, first));
  }
  throw FormatError(fmt::format("\"{}\" is no pattern for the number {}", pattern, number));
}

std::string Write(std::string_view text, std::string_view) { return std::string(text); }

// Cuts off and returns what follows a separator.
std::optional<std::string_view> CutAfter(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == kNone) return std::nullopt;
  return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

[[noreturn]] void Refuse(std::string_view format, std::string_view reason) {
  throw FormatError(fmt::format("Cannot format \"{}\": {}", format, reason));
}

std::string Fill(std::string_view placeholder, std::string_view format,
                 std::span<const FormatArg> args) {
  // The pattern is cut off first, since it may hold commas itself, as in "0:#,##0".
  const std::string_view pattern = CutAfter(placeholder, ':').value_or("");
  const std::optional<int> width = ParseInt(CutAfter(placeholder, ',').value_or("0"));
  const std::optional<int> index = ParseInt(placeholder);
  if (!index || *index < 0 || !width || *width < -kMaxWidth || *width > kMaxWidth) {
    Refuse(format, "a placeholder is malformed");
  }
  if (*index >= std::ssize(args)) Refuse(format, fmt::format("argument {} is missing", *index));

  std::string text = ToText(args[*index], pattern);
  // Text longer than the width gives a negative padding and stays whole.
  const int padding = std::abs(*width) - static_cast<int>(CountCharacters(text));
  if (padding > 0) text.insert(*width < 0 ? text.size() : 0, padding, ' ');
  return text;
}

}  // namespace

std::string ToText(FormatArg arg, std::string_view pattern) {
  return std::visit([pattern](auto value) { return Write(value, pattern); }, arg.value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string result;
  for (size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (at + 1 < format.size() && format[at + 1] == c) {
      result += format[++at];
    } else {
      // The first closing brace ends a placeholder, so a pattern cannot hold one.
      const size_t end = format.find('}', at);
      if (c == '}' || end == kNone) Refuse(format, "a brace has no partner");
      result += Fill(format.substr(at + 1, end - at - 1), format, args);
      at = end;
    }
  }
  return result;
}

}  // namespace moonleaf
