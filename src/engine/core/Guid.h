#pragma once

#include <string>

namespace moonleaf {

// A random identifier in its hyphenated form of 36 characters. It leaves the game's dice alone.
std::string NewGuid();

}  // namespace moonleaf
