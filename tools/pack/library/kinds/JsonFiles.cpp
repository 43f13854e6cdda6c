/*
 * Packs templates, scenes and skeletons as JSON that no longer depends on other sources. Each Pack
 * function parses its file, has the bases merged in and adds the result under the file's address.
 * Flatten asks for a base by name through a callback, which turns the name into a path and reads
 * it.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "kinds/Kinds.h"

namespace moonleaf::pack {
namespace {

// A file that another extends, so its errors must name it.
Value ReadBase(const Sources& sources, const std::string& path) {
  try {
    return ParseJson(sources.Read(path));
  } catch (const std::exception& error) {
    throw ValueError(fmt::format("{}: {}", path, error.what()));
  }
}

Value FlatSkeleton(const Sources& sources, const Value& source) {
  return SkeletonData::Flatten(source, [&](const std::string& base) {
    return ReadBase(sources, "Skeleton/" + base + ".skeleton.json");
  });
}

AssetAddress AddressOf(std::string_view path) {
  // Only ".json" is dropped: "ui/a.prefab.json" is handed on as "ui/a.prefab", which keeps it
  // apart from a scene "ui/a.scene".
  return AssetAddress::OfPath(WithoutSuffix(path, ".json"));
}

}  // namespace

Value FlatTemplate(const Sources& sources, const Value& source) {
  // A base is named by its path from the root, while FlatSkeleton looks in Skeleton/ only.
  return Template::Flatten(
      source, [&](const std::string& base) { return ReadBase(sources, base + ".prefab.json"); });
}

void PackTemplate(Project& project, const std::string& path) {
  const Value source = ParseJson(project.sources.Read(path));
  project.AddAsset(path, AddressOf(path), "template",
                   ToJson(FlatTemplate(project.sources, source)));
}

void PackScene(Project& project, const std::string& path) {
  const Value source = ParseJson(project.sources.Read(path));
  // Scenes are flattened like templates, so what a scene extends is read as a .prefab.json, never
  // as another scene.
  project.AddAsset(path, AddressOf(path), "scene", ToJson(FlatTemplate(project.sources, source)));
}

void PackSkeleton(Project& project, const std::string& path) {
  const Value source = ParseJson(project.sources.Read(path));
  project.AddAsset(path, AddressOf(path), "skeleton",
                   ToJson(FlatSkeleton(project.sources, source)));
}

}  // namespace moonleaf::pack
