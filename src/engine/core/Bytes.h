#pragma once

#include <string>

namespace moonleaf {

// Binary data. It is a string so that it passes to and from Lua as it is.
using Bytes = std::string;

}  // namespace moonleaf
