// Strict number parsing that ignores the locale. White space around the number and a sign are
// allowed; anything else, a number out of range, "nan" and "inf" give nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace moonleaf {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace moonleaf
