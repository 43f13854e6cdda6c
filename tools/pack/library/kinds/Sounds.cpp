/*
 * Renders recipes and tunes to clips through one shared path, which differs only in the renderer.
 */
#include "kinds/Kinds.h"
#include "sound/Studio.h"

namespace moonleaf::pack {
namespace {

void PackSound(Project& project, const std::string& path, Bytes (*render)(std::string_view)) {
  // Handed to the cache as a function, so nothing is rendered unless Get calls it.
  const auto make = [&] { return render(project.sources.Read(path)); };
  project.AddAsset(path, AssetAddress::OfPath(path), "clip",
                   project.cache.Get(project.sources.Digest({path}), make));
}

}  // namespace

void PackRecipe(Project& project, const std::string& path) {
  PackSound(project, path, RenderRecipe);
}
void PackTune(Project& project, const std::string& path) { PackSound(project, path, RenderTune); }

}  // namespace moonleaf::pack
