#pragma once

#include <string_view>

namespace moonleaf {

// The release, such as "1.0.0".
std::string_view Version();

}  // namespace moonleaf
