// One line of a version file or a file list: "path,MD5,size".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"

namespace moonleaf {

struct FileList {
  using ByPath = std::map<std::string, FileList>;

  // Skips comments, and logs an error for each line that is too short.
  static ByPath ParseVersion(std::string_view text);
  // Skips such lines silently.
  static std::vector<FileList> ParseFilelist(std::string_view text);

  std::string ToFilelistFormat() const;
  // Whether these are the listed bytes, by size and digest.
  bool Matches(std::string_view content) const;
  bool MatchesFile(const Path& file) const;

  // Versions compare by digest alone, and bundles by digest and size.
  bool HasDigestOf(const FileList& other) const;
  bool IsCopyOf(const FileList& other) const;

  std::string path;  // outside input: see IsSafeRelativePath
  std::string md5;   // hexadecimal, in either case; the packer writes upper case
  int size = 0;
};

}  // namespace moonleaf
