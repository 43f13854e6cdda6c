// Whole files, and paths that come from outside.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Bytes.h"

namespace moonleaf {

using Path = std::filesystem::path;

// Nothing when the path is no regular file or cannot be read.
std::optional<Bytes> ReadFile(const Path& path);

// A file's bytes, mapped into memory for reading: only the pages that are read take up memory.
// Empty when the path is no regular file or cannot be mapped.
class MappedFile {
 public:
  explicit MappedFile(const Path& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const char> Contents() const { return {start_, size_}; }

 private:
  const char* start_ = nullptr;
  std::size_t size_ = 0;
};

// Makes missing folders and replaces the file in one step, so that a reader never sees half of it.
// Throws std::system_error, naming the file.
void WriteFile(const Path& path, std::string_view bytes);

// False also when the path cannot be examined.
bool IsFile(const Path& path);

// Whether a name stays inside any folder that it is appended to. Both kinds of slash separate.
bool IsSafeRelativePath(std::string_view name);

}  // namespace moonleaf
