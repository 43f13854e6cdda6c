/*
 * Brings a folder in line with a tree, by means of a list of written paths and a stamp. The order
 * in `WriteTo` matters: the stamp is removed first and written last, so a run that stops midway
 * does not pass for current. The new list comes before the files, so that a later run can still
 * remove them.
 */
#include "Tree.h"

#include "engine/core/Text.h"

namespace moonleaf::pack {
namespace {

namespace fs = std::filesystem;

constexpr char kListFile[] = ".pack/files";
constexpr char kStampFile[] = ".pack/stamp";

std::vector<std::string> WrittenBefore(const Path& folder) {
  return SplitLines(ReadFile(folder / kListFile).value_or(""));
}

// Climbs until a removal fails, as it does for a folder that still holds something. The parent of
// a single name is empty, which ends the climb before `folder` itself.
void RemoveWithEmptyFolders(const Path& folder, Path path) {
  std::error_code notEmpty;
  while (!path.empty() && fs::remove(folder / path, notEmpty)) path = path.parent_path();
}

void Link(const Path& link, const Path& target) {
  if (fs::is_symlink(link) && fs::read_symlink(link) == target) return;
  fs::create_directories(link.parent_path());
  fs::remove(link);
  fs::create_symlink(target, link);
}

}  // namespace

int Tree::WriteTo(const Path& folder, std::string_view stamp) const {
  fs::remove(folder / kStampFile);
  for (const std::string& path : WrittenBefore(folder)) {
    if (files.contains(path) || links.contains(path) || !IsSafeRelativePath(path)) continue;
    RemoveWithEmptyFolders(folder, path);
  }

  std::string list;
  for (const auto& [path, bytes] : files) list += path + "\n";
  for (const auto& [path, target] : links) list += path + "\n";
  WriteFile(folder / kListFile, list);

  int written = 0;
  for (const auto& [path, bytes] : files) {
    if (ReadFile(folder / path) == bytes) continue;
    WriteFile(folder / path, bytes);
    ++written;
  }
  for (const auto& [path, target] : links) Link(folder / path, target);
  WriteFile(folder / kStampFile, stamp);
  return written;
}

bool Tree::IsCurrent(const Path& folder, std::string_view stamp) {
  if (ReadFile(folder / kStampFile) != stamp) return false;
  // The stamp is written last, so a file with a later time has changed since.
  const auto stamped = fs::last_write_time(folder / kStampFile);
  return std::ranges::all_of(WrittenBefore(folder), [&](const std::string& path) {
    return fs::exists(folder / path) && fs::last_write_time(folder / path) <= stamped;
  });
}

}  // namespace moonleaf::pack
