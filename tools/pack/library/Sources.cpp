/*
 * Loads a folder into a sorted map that later calls only read. That order carries through `Under`
 * into `Digest`, so the result does not depend on the order in which the file system lists the
 * files.
 */
#include "Sources.h"

#include <fmt/format.h>

#include "engine/core/Crypto.h"
#include "engine/core/Text.h"

namespace moonleaf::pack {

Sources::Sources(const Path& folder) : folder_(folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().lexically_relative(folder).generic_string();
    // The added slash lets one test catch hidden names at any depth: `.git/x` becomes `/.git/x`.
    if (!entry.is_regular_file() || Contains("/" + path, "/.") || path.ends_with('~')) continue;
    std::optional<Bytes> bytes = ReadFile(entry.path());
    if (!bytes) throw std::runtime_error(path + ": cannot be read");
    files_[path] = std::move(*bytes);
  }
}

bool Sources::IsHelper(std::string_view path) {
  return path.starts_with('_') || Contains(path, "/_");
}

const Bytes& Sources::Read(const std::string& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) throw std::runtime_error("there is no file " + path);
  return found->second;
}

// The prefix is plain text, not a folder: `ui` also matches `uix/a`, and an empty one matches
// every file.
std::vector<std::string> Sources::Under(std::string_view prefix) const {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files_) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

std::string Sources::Digest(const std::vector<std::string>& paths) const {
  std::string summary;
  for (const std::string& path : paths) summary += fmt::format("{}/{}", path, Sha1(Read(path)));
  return ToHex(Sha1(summary));
}

}  // namespace moonleaf::pack
