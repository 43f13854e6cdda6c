// Turns the two kinds of sound source, which docs/formats.md describes, into Ogg Vorbis files.
#pragma once

#include <string_view>

#include "engine/core/Bytes.h"

namespace moonleaf::pack {

Bytes RenderRecipe(std::string_view recipe);
Bytes RenderTune(std::string_view abc);

}  // namespace moonleaf::pack
