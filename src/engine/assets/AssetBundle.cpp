#include "engine/assets/AssetBundle.h"

#include <fmt/format.h>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace moonleaf {

struct AssetBundle::Entry {
  std::string name;
  std::string kind;
  std::shared_ptr<Asset> asset;
  bool decoding = false;
};

namespace {

// Smaller bundles are read whole, so that the hundreds of them hold no file open.
constexpr std::uintmax_t kLeastOpenSize = 64 << 10;

// Never destroyed, since bundles held by other statics leave it during exit.
std::vector<AssetBundle*>& loaded = *new std::vector<AssetBundle*>;
AssetBundle::AtlasRequestHandler& atlasHandler = *new AssetBundle::AtlasRequestHandler;

std::shared_ptr<Asset> DecodeTemplate(PackedAsset packed) {
  return std::make_shared<Template>(packed.name, ParseJson(packed.bytes),
                                    std::bind_front(&AssetBundle::Resolve, &packed.bundle));
}

const AssetKind kTemplate("template", ClassOf<Template>(), "", DecodeTemplate);
const AssetKind kScene("scene", ClassOf<Template>(), "", DecodeTemplate);

template <class Load>
auto Logged(std::string_view what, Load load) -> decltype(load()) {
  try {
    return load();
  } catch (const std::exception& error) {
    EngineLog::Error(fmt::format("Cannot load {}: {}", what, error.what()));
    return nullptr;
  }
}

std::unique_ptr<Archive> OpenArchive(const Path& file) {
  if (std::filesystem::file_size(file) >= kLeastOpenSize) return std::make_unique<Archive>(file);
  return std::make_unique<Archive>(file.string(), ReadFile(file).value_or(""));
}

[[noreturn]] void Dangling(const ClassInfo& type, std::string_view name) {
  throw ValueError(fmt::format("there is no {} \"{}\"", type.Name(), name));
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const Path& file) {
  return Logged("a bundle", [&] { return std::make_shared<AssetBundle>(OpenArchive(file)); });
}

LoadRequest<AssetBundle> AssetBundle::LoadFromFileAsync(Path file) {
  return LoadRequest<AssetBundle>([file = std::move(file)] { return LoadFromFile(file); });
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes) {
  return Logged("a bundle", [&] {
    return std::make_shared<AssetBundle>(std::make_unique<Archive>("in memory", std::move(bytes)));
  });
}

bool AssetBundle::IsLoaded(std::string_view name) {
  return std::ranges::find(loaded, name, &AssetBundle::name_) != loaded.end();
}

bool AssetBundle::LoadScene(std::string_view name) {
  const auto holder = std::ranges::find_if(loaded, [name](AssetBundle* bundle) {
    return bundle->IsSceneBundle() && bundle->FindEntry(name);
  });
  if (holder == loaded.end()) {
    EngineLog::Error(fmt::format("Cannot load the scene {}: no loaded bundle holds it", name));
    return false;
  }
  const std::shared_ptr<Template> scene = (*holder)->LoadAsset<Template>(name);
  if (scene) World::LoadScene(*scene);
  return scene != nullptr;
}

void AssetBundle::SetAtlasRequestHandler(AtlasRequestHandler handler) {
  atlasHandler = std::move(handler);
}

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive)
    : archive_(std::move(archive)), name_(archive_->Read(kNameEntry)) {
  for (const std::string& entry : archive_->EntryNames()) {
    const size_t dot = entry.rfind('.');
    if (dot != entry.npos) entries_.push_back({entry.substr(0, dot), entry.substr(dot + 1)});
  }
  loaded.push_back(this);
}

AssetBundle::~AssetBundle() { Unload(); }

void AssetBundle::Unload() {
  std::erase(loaded, this);
  entries_.clear();
  archive_.reset();
}

bool AssetBundle::IsSceneBundle() const {
  return std::ranges::count(entries_, kScene.name, &Entry::kind) > 0;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) {
  Entry* entry = FindEntry(name);
  return entry ? Logged(name_, [&] { return Decode(*entry); }) : nullptr;
}

LoadRequest<Asset> AssetBundle::LoadAssetAsync(std::string name) {
  return LoadRequest<Asset>(
      [self = shared_from_this(), name = std::move(name)] { return self->LoadAsset(name); });
}

std::set<std::string> AssetBundle::FindDependencies() {
  for (Entry& entry : entries_) Decode(entry);
  return dependencies_;
}

AssetBundle::Entry* AssetBundle::FindEntry(std::string_view name) {
  const auto found = std::ranges::find_if(
      entries_, [name](const Entry& entry) { return EqualsIgnoringCase(entry.name, name); });
  return found == entries_.end() ? nullptr : &*found;
}

std::shared_ptr<Asset> AssetBundle::Decode(Entry& entry) {
  if (entry.asset) return entry.asset;
  const AssetKind* kind = AssetKind::Named(entry.kind);
  if (!kind) throw ValueError(fmt::format("\"{}\" is no known kind of asset", entry.kind));
  if (entry.decoding) throw ValueError(fmt::format("\"{}\" refers back to itself", entry.name));

  entry.decoding = true;
  const std::unique_ptr<bool, void (*)(bool*)> reset(&entry.decoding,
                                                     [](bool* on) { *on = false; });
  return entry.asset =
             kind->decode({entry.name, archive_->Read(entry.name + "." + entry.kind), *this});
}

std::shared_ptr<Asset> AssetBundle::Resolve(const ClassInfo& type, std::string_view name) {
  if (&type == &ClassOf<Sprite>() && !name.ends_with(".png")) return ResolveSprite(name);
  const AssetKind* kind = AssetKind::OfType(type);
  const std::string_view folder = kind ? kind->folder : "";
  const std::string path = fmt::format("{}{}", folder, WithoutPrefix(name, folder));
  const std::shared_ptr<Asset> asset = FromLoadedBundle(type, AssetAddress::OfPath(path));
  if (!asset) Dangling(type, name);
  return asset;
}

std::shared_ptr<Asset> AssetBundle::FromLoadedBundle(const ClassInfo& type,
                                                     const AssetAddress& address) {
  const auto bundle = std::ranges::find(loaded, address.bundle, &AssetBundle::name_);
  Entry* entry = bundle == loaded.end() ? nullptr : (*bundle)->FindEntry(address.name);
  if (!entry) return nullptr;
  dependencies_.insert(address.bundle);
  const std::shared_ptr<Asset> asset = (*bundle)->Decode(*entry);
  return asset->Class().IsA(type) ? asset : nullptr;
}

// The atlas is the one packed into this bundle, or that of a loaded bundle, or the handler's.
std::shared_ptr<Asset> AssetBundle::ResolveSprite(std::string_view name) {
  const std::string tag(name.substr(0, name.find('/')));
  Entry* own = FindEntry(tag);
  std::shared_ptr<Asset> atlas =
      own && own->kind == "atlas"
          ? Decode(*own)
          : FromLoadedBundle(ClassOf<SpriteAtlas>(),
                             AssetAddress::OfPath(std::string(kAtlasFolder) + tag));
  if (!atlas && atlasHandler) {
    const auto answer = std::make_shared<std::shared_ptr<Asset>>();
    atlasHandler(tag, [answer](std::shared_ptr<SpriteAtlas> given) { *answer = std::move(given); });
    atlas = *answer;
    if (!atlas) return nullptr;
  }
  const std::shared_ptr<Sprite> sprite =
      atlas ? static_cast<SpriteAtlas&>(*atlas).GetSprite(WithoutPrefix(name, tag + "/")) : nullptr;
  if (!sprite) Dangling(ClassOf<Sprite>(), name);
  return sprite;
}

}  // namespace moonleaf
