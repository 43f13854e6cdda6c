#pragma once

#include <array>
#include <string_view>

namespace moonleaf {

// The atlases that all windows share. Start-up loads them, so no window's bundle carries them.
inline constexpr std::array<std::string_view, 3> kCommonAtlases = {"atlas_common", "atlas_icon",
                                                                   "atlas_chapter_icon"};

}  // namespace moonleaf
