/*
 * Holds one file per digest, and uses the file's time of change as the time of its last use.
 */
#include "Cache.h"

#include <fmt/format.h>

namespace moonleaf::pack {
namespace {

namespace fs = std::filesystem;

// Raise this when the same sources are to give other pictures or sounds.
constexpr int kRevision = 1;
// Prune deletes only files that end in this, and leaves others in the folder alone.
constexpr std::string_view kExtension = ".packed";

}  // namespace

Bytes Cache::Get(const std::string& digest, const std::function<Bytes()>& make) {
  const Path file = folder_ / fmt::format("{}-{}{}", kRevision, digest, kExtension);
  // An empty file counts as a miss and is made again.
  if (std::optional<Bytes> kept = ReadFile(file); kept && !kept->empty()) {
    fs::last_write_time(file, fs::file_time_type::clock::now());
    return std::move(*kept);
  }
  ++misses_;
  // If this throws, nothing is stored.
  Bytes made = make();
  WriteFile(file, made);
  return made;
}

void Cache::Prune() const {
  const auto limit = fs::file_time_type::clock::now() - std::chrono::weeks(1);
  // With no folder yet, the error is taken here and the loop has nothing to visit.
  std::error_code noFolder;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, noFolder)) {
    if (entry.path().extension() == kExtension && entry.last_write_time() < limit)
      fs::remove(entry);
  }
}

}  // namespace moonleaf::pack
