/*
 * Works in two passes over the project's bundles. The first embeds atlases in windows, builds each
 * file and loads it; the second asks the loaded bundles what they depend on and writes that to the
 * manifest.
 */
#include "Linker.h"

#include <fmt/format.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/ui/CommonAtlases.h"

namespace moonleaf::pack {
namespace {

// A window carries the atlases that it names, other than the common ones, in its own bundle.
void EmbedAtlases(const Project& project, Project::Bundle& window) {
  const Value root = ParseJson(window.entries.begin()->second);
  const Value names = root["components"]["UIWindowAsset"]["atals_arr"];
  if (!names.IsString()) return;
  // Case and empty pieces do not matter: "Atlas_A,,atlas_b" gives "atlas_a" and "atlas_b".
  for (const std::string& name : Split(ToLower(names.AsString()), ',', EmptyPieces::Drop)) {
    if (std::ranges::count(kCommonAtlases, name) > 0) continue;
    const auto atlas =
        project.bundles.find(AssetAddress::OfPath(std::string(kAtlasFolder) + name).bundle);
    if (atlas == project.bundles.end()) {
      throw std::runtime_error(fmt::format("atals_arr: there is no atlas \"{}\"", name));
    }
    // Entries that the window already has are kept, as insert does not overwrite.
    window.entries.insert(atlas->second.entries.begin(), atlas->second.entries.end());
  }
}

// Pictures and sounds are compressed already, and the rest is small.
Bytes BundleFile(const std::string& name, Archive::Entries entries) {
  // The entries came by value, so the name is added to the file alone and not to the project's
  // bundle.
  entries[AssetBundle::kNameEntry] = name;
  return Archive::Build(entries, Archive::Compression::None);
}

}  // namespace

LinkedBundles Link(Project& project) {
  LinkedBundles linked;
  std::vector<std::unique_ptr<AssetBundle>> loaded;
  for (auto& named : project.bundles) {
    const std::string& name = named.first;
    Project::Bundle& bundle = named.second;
    if (name.starts_with("ui/") && bundle.source.ends_with(".prefab.json")) {
      // This must come before BundleFile, or the atlases would be missing from the window's file.
      project.Attempt(bundle.source, [&] { EmbedAtlases(project, bundle); });
    }
    const Bytes& file = linked.bundles[name] = BundleFile(name, bundle.entries);
    loaded.push_back(std::make_unique<AssetBundle>(std::make_unique<Archive>(name, file)));
  }

  ValueMap manifest;
  // A separate loop, so that every bundle is loaded before any is asked for its dependencies,
  // whatever their order.
  for (const std::unique_ptr<AssetBundle>& bundle : loaded) {
    project.Attempt(project.bundles.at(bundle->Name()).source, [&] {
      const std::set<std::string> needs = bundle->FindDependencies();
      // A bundle that needs no other gets no line in the manifest.
      if (needs.empty()) return;
      manifest.push_back({bundle->Name(), Value(ValueList(needs.begin(), needs.end()))});
    });
  }
  const std::string entry = fmt::format("{}.manifest", AssetBundleManifest::kName);
  linked.manifest = BundleFile("manifest", {{entry, ToJson(Value(std::move(manifest)))}});
  return linked;
}

}  // namespace moonleaf::pack
