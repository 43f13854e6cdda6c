#include "engine/core/Json.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "kinds/Kinds.h"

namespace moonleaf::pack {
namespace {

constexpr int kLongestChain = 32;

// A file that another extends, so its errors must name it.
Value ReadBase(const Sources& sources, const std::string& path) {
  try {
    return ParseJson(sources.Read(path));
  } catch (const std::exception& error) {
    throw ValueError(fmt::format("{}: {}", path, error.what()));
  }
}

Value FlatSkeleton(const Sources& sources, const Value& source, int chain) {
  if (source["extends"].IsNil()) return source;
  const Value base = Within("extends", [&] {
    const std::string& name = source["extends"].AsString();
    if (chain >= kLongestChain) throw ValueError(name + " extends itself");
    return FlatSkeleton(sources, ReadBase(sources, "Skeleton/" + name + ".skeleton.json"),
                        chain + 1);
  });
  ValueMap members = Merged(base, source).AsMap();
  SetMember(members, "extends", {});
  return Value(std::move(members));
}

AssetAddress AddressOf(std::string_view path) {
  return AssetAddress::OfPath(WithoutSuffix(path, ".json"));
}

}  // namespace

Bytes FlatTemplate(const Sources& sources, const Value& source) {
  return ToJson(Template::Flatten(
      source, [&](const std::string& base) { return ReadBase(sources, base + ".prefab.json"); }));
}

void PackTemplate(Project& project, const std::string& path) {
  const Value source = ParseJson(project.sources.Read(path));
  project.AddAsset(path, AddressOf(path), "template", FlatTemplate(project.sources, source));
}

void PackScene(Project& project, const std::string& path) {
  const Value source = ParseJson(project.sources.Read(path));
  project.AddAsset(path, AddressOf(path), "scene", FlatTemplate(project.sources, source));
}

void PackSkeleton(Project& project, const std::string& path) {
  const Value source = ParseJson(project.sources.Read(path));
  project.AddAsset(path, AddressOf(path), "skeleton",
                   ToJson(FlatSkeleton(project.sources, source, 0)));
}

}  // namespace moonleaf::pack
