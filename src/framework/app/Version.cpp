/*
 * Hands out the version text held in the macro MOONLEAF_VERSION.
 */
#include "framework/app/Version.h"

namespace moonleaf {

std::string_view Version() { return MOONLEAF_VERSION; }

}  // namespace moonleaf
