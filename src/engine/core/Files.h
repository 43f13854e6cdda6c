// Whole files, and paths that come from outside.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Bytes.h"

namespace moonleaf {

using Path = std::filesystem::path;

// Nothing when the path is no regular file or cannot be read.
std::optional<Bytes> ReadFile(const Path& path);

// Makes missing folders and replaces the file in one step, so that a reader never sees half of it.
// Throws std::system_error, naming the file.
void WriteFile(const Path& path, std::string_view bytes);

// False also when the path cannot be examined.
bool IsFile(const Path& path);

// Whether a name stays inside any folder that it is appended to. Both kinds of slash separate.
bool IsSafeRelativePath(std::string_view name);

}  // namespace moonleaf
