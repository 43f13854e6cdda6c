#include "engine/assets/AssetAddress.h"

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace moonleaf {

AssetAddress AssetAddress::OfPath(std::string_view path) {
  return {Path(ToLower(path)).replace_extension(".ab"), Path(path).stem()};
}

}  // namespace moonleaf
