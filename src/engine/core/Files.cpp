/*
 * Reads files whole or maps them, writes them by way of a draft, and vets relative names. Reading
 * reports failure by an empty result, writing by an exception.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Text.h"

namespace moonleaf {

std::optional<Bytes> ReadFile(const Path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  Bytes bytes(size, '\0');
  // Fails too if the file shrank after it was measured, since the read then comes up short.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}

MappedFile::MappedFile(const Path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return;
  std::error_code error;
  const auto size = std::filesystem::is_regular_file(path, error) && !error
                        ? std::filesystem::file_size(path, error)
                        : 0;
  // A mapping of length 0 is an error, so an empty file is left unmapped and looks like a failed
  // one.
  void* start =
      !error && size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  close(file);  // the mapping keeps the file
  if (start == MAP_FAILED) return;
  start_ = static_cast<const char*>(start);
  size_ = size;
}

MappedFile::~MappedFile() {
  if (start_) munmap(const_cast<char*>(start_), size_);
}

void WriteFile(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // Lies beside the target because a rename is atomic only within one file system. The thread's id
  // keeps simultaneous writers of one path off each other's draft.
  const Path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so a full disk may show only now; the check has to come after it.
  file.close();
  if (!file || std::rename(draft.c_str(), path.c_str()) != 0) {
    // Kept first, as removing the draft can change errno.
    const int error = errno;
    std::remove(draft.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
  }
}

bool IsFile(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool IsSafeRelativePath(std::string_view name) {
  const std::vector<std::string> steps = Split(Replace(name, "\\", "/"), '/');
  // "/a" splits into an empty first step, and "C:\a" into "C:".
  const bool rooted = steps.front().empty() || steps.front().ends_with(':');
  // Only a whole ".." step counts, so "a..b" passes. A zero byte would cut the name short in
  // system calls.
  return !rooted && name.find('\0') == name.npos && std::ranges::count(steps, "..") == 0;
}

}  // namespace moonleaf
