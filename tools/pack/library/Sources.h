// The files of a content folder, read once. Paths are relative and use forward slashes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace moonleaf::pack {

class Sources {
 public:
  // Leaves out hidden files and editors' backups.
  explicit Sources(const Path& folder);

  // Whether a file is only there for others to extend or include.
  static bool IsHelper(std::string_view path);

  Path FileOf(const std::string& path) const { return folder_ / path; }
  // Throws when there is no such file.
  const Bytes& Read(const std::string& path) const;
  // Sorted.
  std::vector<std::string> Under(std::string_view prefix) const;
  // Changes with the names and contents of the files.
  std::string Digest(const std::vector<std::string>& paths) const;

 private:
  Path folder_;
  std::map<std::string, Bytes> files_;
};

}  // namespace moonleaf::pack
