// JSON text to values and back. Members keep their order; null is nil.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace moonleaf {

// Throws a ValueError that gives the line and the reason.
Value ParseJson(std::string_view text);

// Compact text. Throws a ValueError for what JSON cannot hold.
std::string ToJson(const Value& value);

// `over` laid onto `base`: maps merge member by member, nil members remove, the rest replaces.
Value Merged(const Value& base, const Value& over);

}  // namespace moonleaf
