// Composite formatting, the same in every locale: Format("{0} of {1:0.##}", "half", 1.5f).
//
// A placeholder is {index[,width][:pattern]}; a negative width aligns left, and "{{" and "}}" stand
// for braces. A pattern applies to numbers only. It is a letter with an optional count (F fixed, N
// fixed with thousands, D padded integer, X hexadecimal) or a picture such as "0.000", "#0" or
// "#,##0.##", where 0 is a digit that always shows and # one that shows when it matters. Halves
// round away from zero. Without a pattern a float takes the shortest text that reads back the same.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace moonleaf {

// A malformed placeholder, or one that names an argument which was not given.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One argument. Text is not copied, so it must outlive the call.
struct FormatArg {
  template <std::integral T>
  FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
  FormatArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(const char* text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// What the placeholder {0:pattern} would give.
std::string ToText(FormatArg arg, std::string_view pattern = {});

}  // namespace moonleaf
