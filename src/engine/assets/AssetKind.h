// How bundles make assets of their entries. Each kind registers itself, beside its class:
//
//   const AssetKind kClip("clip", ClassOf<AudioClip>(), "Sounds/", [](PackedAsset packed) {
//     return std::make_shared<AudioClip>(packed.name, std::move(packed.bytes));
//   });
//
// The packer writes these: "template", "scene" and "skeleton" (JSON without `extends` of files),
// "atlas" and "sprite" (PackedAtlas), "clip" (Ogg Vorbis). It also decodes all that it packs, which
// is how it finds bad content and the dependencies between bundles; so a decoder opens no device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Bytes.h"
#include "engine/core/ClassInfo.h"

namespace moonleaf {

class AssetBundle;

struct PackedAsset {
  std::string name;
  Bytes bytes;
  AssetBundle& bundle;

  // Another asset, by the name that content gives it. Throws a ValueError when there is none.
  template <class T>
  std::shared_ptr<T> Find(std::string_view otherName) const {
    return std::static_pointer_cast<T>(Find(ClassOf<T>(), otherName));
  }
  std::shared_ptr<Asset> Find(const ClassInfo& type, std::string_view otherName) const;
};

struct AssetKind {
  // Throws when the bytes are bad.
  using Decoder = std::function<std::shared_ptr<Asset>(PackedAsset)>;

  // Content may leave `folder` out when it names an asset of this kind.
  AssetKind(std::string_view name, const ClassInfo& type, std::string_view folder, Decoder decode);
  AssetKind(const AssetKind&) = delete;

  // Null for a kind that nobody has registered.
  static const AssetKind* Named(std::string_view name);
  static const AssetKind* OfType(const ClassInfo& type);

  std::string_view name;
  const ClassInfo& type;
  std::string_view folder;
  Decoder decode;
};

}  // namespace moonleaf
