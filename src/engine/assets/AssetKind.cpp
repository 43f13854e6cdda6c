#include "engine/assets/AssetKind.h"

#include <fmt/format.h>

#include "engine/assets/AssetBundle.h"

namespace moonleaf {
namespace {

std::vector<const AssetKind*>& Kinds() {
  static std::vector<const AssetKind*> kinds;
  return kinds;
}

const AssetKind* FirstKind(auto fits) {
  const auto found = std::ranges::find_if(Kinds(), fits);
  return found == Kinds().end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<Asset> PackedAsset::Find(const ClassInfo& type, std::string_view otherName) const {
  if (std::shared_ptr<Asset> asset = bundle.Resolve(type, otherName)) return asset;
  throw ValueError(fmt::format("the atlas of \"{}\" is not loaded", otherName));
}

AssetKind::AssetKind(std::string_view name, const ClassInfo& type, std::string_view folder,
                     Decoder decode)
    : name(name), type(type), folder(folder), decode(std::move(decode)) {
  Kinds().push_back(this);
}

const AssetKind* AssetKind::Named(std::string_view name) {
  return FirstKind([name](const AssetKind* kind) { return kind->name == name; });
}

const AssetKind* AssetKind::OfType(const ClassInfo& type) {
  return FirstKind([&type](const AssetKind* kind) { return &kind->type == &type; });
}

}  // namespace moonleaf
