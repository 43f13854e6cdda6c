// Files and links that are to become the contents of a folder.
#pragma once

#include <map>
#include <string>

#include "engine/core/Files.h"

namespace moonleaf::pack {

struct Tree {
  std::map<std::string, Bytes> files;
  std::map<std::string, std::string> links;

  // Writes what differs and returns how many files that was. It deletes what an earlier tree left
  // in the folder and this one lacks, but never anything else.
  int WriteTo(const Path& folder, std::string_view stamp) const;
  // Whether the folder still holds, untouched, a tree that was written with this stamp.
  static bool IsCurrent(const Path& folder, std::string_view stamp);
};

}  // namespace moonleaf::pack
