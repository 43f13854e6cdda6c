/*
 * Builds two trees from the same packed content. Both share the bundles, manifests, file lists and
 * version files; the game's tree then gains the loose files, the server's the two zip archives.
 * Checksums chain these together: a version file covers the archives and the file list, and the
 * list covers the manifest and the bundles, so each is made after what it lists.
 */
#include "Release.h"

#include <fmt/format.h>

#include "engine/assets/Archive.h"
#include "engine/core/Crypto.h"
#include "engine/core/Text.h"

namespace moonleaf::pack {
namespace {

constexpr std::string_view kHomePlatform = "Linux";
constexpr std::string_view kPlatforms[] = {kHomePlatform, "Android", "iOS", "Windows", "MacOS"};

// A line of a version file or a file list.
std::string Listed(std::string_view path, std::string_view bytes) {
  return fmt::format("{},{},{}\n", path, ToUpper(ToHex(Md5(bytes))), bytes.size());
}

// Entries lose the folder's name: `Lua/ui/a.lua` is stored as `ui/a.lua` when the folder is
// `Lua/`.
Bytes Zipped(const std::map<std::string, Bytes>& files, std::string_view folder) {
  Archive::Entries entries;
  for (const auto& [path, bytes] : files) {
    if (path.starts_with(folder)) entries[path.substr(folder.size())] = bytes;
  }
  return Archive::Build(entries, Archive::Compression::Deflate);
}

std::string InFolderOf(std::string_view platform, std::string_view path) {
  return fmt::format("Bundles/{}/{}", platform, path);
}

void AddBundle(Tree& tree, const std::string& path, const Bytes& bytes) {
  tree.files[InFolderOf(kHomePlatform, path)] = bytes;
  // For `ui/login` the top is `ui`, and `Bundles/Android/ui` links to `../Linux/ui`, relative to
  // the link's own folder. A path without a slash is linked itself, and bundles that share a top
  // set the same link again.
  const std::string top = path.substr(0, path.find('/'));
  for (const std::string_view platform : kPlatforms) {
    if (platform == kHomePlatform) continue;
    tree.links[InFolderOf(platform, top)] = fmt::format("../{}/{}", kHomePlatform, top);
  }
}

}  // namespace

Release::Release(const std::map<std::string, Bytes>& files,
                 const std::map<std::string, Bytes>& bundles, const Bytes& manifest) {
  const Bytes scripts = Zipped(files, "Lua/");
  const Bytes settings = Zipped(files, "Setting/");
  const std::string archiveLines = Listed("lua.zip", scripts) + Listed("setting.zip", settings);

  Tree common;
  std::string bundleLines;
  for (const auto& [path, bytes] : bundles) {
    AddBundle(common, path, bytes);
    bundleLines += Listed(path, bytes);
  }
  for (const std::string_view platform : kPlatforms) {
    const std::string list = Listed(platform, manifest) + bundleLines;
    common.files[InFolderOf(platform, platform)] = manifest;
    common.files[InFolderOf(platform, "filelist.txt")] = list;
    common.files[fmt::format("{}-version.txt", platform)] =
        archiveLines + Listed("filelist.txt", list);
  }

  game = common;
  // `insert` keeps entries that are there already, so on a clash of paths the common file stays.
  game.files.insert(files.begin(), files.end());
  server = std::move(common);
  server.files["lua.zip"] = scripts;
  server.files["setting.zip"] = settings;
}

}  // namespace moonleaf::pack
