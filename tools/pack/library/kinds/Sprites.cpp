/*
 * Draws SVG files and packs the sprites into atlases, a whole folder into one or a single drawing
 * into its own. Both entry points list the input files first, then give the project's cache a
 * digest of them and a lambda that does the drawing. Whatever a drawing reads must therefore be
 * among the digested inputs.
 */
#include <fmt/format.h>

#include "art/AtlasBuilder.h"
#include "engine/core/Text.h"
#include "kinds/Kinds.h"

namespace moonleaf::pack {
namespace {

Bytes DrawAtlas(const Sources& sources, const std::string& folder) {
  std::vector<DrawnSprite> sprites;
  for (const std::string& path : sources.Under(folder)) {
    if (Sources::IsHelper(path) || !path.ends_with(".svg")) continue;
    // In the folder "Art/oni/", the file "Art/oni/walk.svg" gives the name "walk".
    const std::string name(WithoutSuffix(WithoutPrefix(path, folder), ".svg"));
    try {
      std::ranges::move(DrawSvg(sources.FileOf(path), name), std::back_inserter(sprites));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
  }
  return BuildAtlas(std::move(sprites)).Write();
}

}  // namespace

void PackAtlas(Project& project, const std::string& folder) {
  const Sources& sources = project.sources;
  const std::vector<std::string> inputs = sources.Under(folder + "/");
  if (inputs.empty()) throw std::runtime_error("a sprite belongs in the folder of an atlas");
  const auto draw = [&] { return DrawAtlas(sources, folder + "/"); };
  project.AddAsset(folder, AssetAddress::OfPath(Replace(folder, "Art/", kAtlasFolder)), "atlas",
                   project.cache.Get(sources.Digest(inputs), draw));
}

void PackIcon(Project& project, const std::string& path) {
  const Sources& sources = project.sources;
  const AssetAddress address = AssetAddress::OfPath(path);
  // An SVG can include only what lies in or below its own folder.
  std::vector<std::string> inputs = sources.Under(path.substr(0, path.rfind('/') + 1));
  // Helpers stay because the drawing may include them, so a change to one alters the digest.
  // Neighbouring icons go, so that editing one leaves this digest alone.
  std::erase_if(inputs, [&](auto& input) { return input != path && !Sources::IsHelper(input); });
  const auto draw = [&] {
    const PackedAtlas atlas = BuildAtlas(DrawSvg(sources.FileOf(path), address.name));
    // An icon's sprite must bear the name in its address.
    if (atlas.sprites[0].name != address.name) throw std::runtime_error("a sheet belongs in Art/");
    return atlas.Write();
  };
  project.AddAsset(path, address, "sprite", project.cache.Get(sources.Digest(inputs), draw));
}

}  // namespace moonleaf::pack
