// A file of packed assets. Each is decoded when first asked for and then kept. The names inside an
// asset are looked up, as it is decoded, in the bundles that are loaded: load first what the
// manifest lists as dependencies. Names ignore case. A failed load logs an error and gives null.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/LoadRequest.h"
#include "engine/core/Asset.h"
#include "engine/core/Files.h"

namespace moonleaf {

class Archive;
class SpriteAtlas;
struct AssetAddress;
struct AssetKind;

class AssetBundle : public Described, public std::enable_shared_from_this<AssetBundle> {
 public:
  using AtlasAnswer = std::function<void(std::shared_ptr<SpriteAtlas>)>;
  using AtlasRequestHandler =
      std::function<void(const std::string& tag, const AtlasAnswer& answer)>;

  // The entry that holds a bundle's own name. Every other is an asset, "<name>.<kind>".
  static constexpr char kNameEntry[] = "bundle";

  static std::shared_ptr<AssetBundle> LoadFromFile(const Path& file);
  static LoadRequest<AssetBundle> LoadFromFileAsync(Path file);
  static std::shared_ptr<AssetBundle> LoadFromMemory(Bytes bytes);

  // Adds the scene of a loaded scene bundle to the world. False, with an error, if that fails.
  static bool LoadScene(std::string_view name);
  // Whether a bundle of that name, as in the manifest, is loaded.
  static bool IsLoaded(std::string_view name);

  // The handler is asked for each atlas whose bundle is not loaded. Unless it answers at once, a
  // template does without those sprites. An empty handler removes it.
  static void SetAtlasRequestHandler(AtlasRequestHandler handler);

  // Throws when the archive is no bundle.
  explicit AssetBundle(std::unique_ptr<Archive> archive);
  ~AssetBundle() override;

  // As in the manifest: "monster/oni.ab".
  const std::string& Name() const { return name_; }
  bool IsSceneBundle() const;

  // Null, without an error, when the bundle has no such asset or it is of another type.
  std::shared_ptr<Asset> LoadAsset(std::string_view name);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
  }
  LoadRequest<Asset> LoadAssetAsync(std::string name);

  // Closes the file and lets go of the assets; those in use live on. Destruction does the same.
  void Unload();

  // For decoders: what a name in one of this bundle's assets stands for. Throws a ValueError for a
  // dangling name; null only for a sprite whose atlas the handler did not supply.
  std::shared_ptr<Asset> Resolve(const ClassInfo& type, std::string_view name);

  // For the packer: decodes every asset, throwing on a bad one, and tells which bundles they need.
  std::set<std::string> FindDependencies();

 private:
  struct Entry;

  Entry* FindEntry(std::string_view name);
  std::shared_ptr<Asset> Decode(Entry& entry);
  std::shared_ptr<Asset> FromLoadedBundle(const ClassInfo& type, const AssetAddress& address);
  std::shared_ptr<Asset> ResolveSprite(std::string_view name);

  std::unique_ptr<Archive> archive_;
  std::string name_;
  std::vector<Entry> entries_;
  std::set<std::string> dependencies_;
};

}  // namespace moonleaf
