// The "$name" placeholders of the templates that rooms are built from.
#pragma once

#include "engine/core/Value.h"

namespace moonleaf::pack {

// Fills them in, in all texts at and below `value`. A text "$name" becomes the variable's value, of
// whatever kind; "$name*2-0.5" does sums on a number; within other text a variable gives its text.
// Throws a ValueError for a name that `variables` lacks.
Value WithVariables(const Value& value, const Value& variables);

}  // namespace moonleaf::pack
