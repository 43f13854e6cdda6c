/*
 * Tests bundles built in memory or in a temporary folder: looking up assets, loading in the
 * background, adding scenes to the world, and refusing damaged files. BundleOf writes the name
 * entry that marks an archive as a bundle, together with one asset. The manifest test covers the
 * order of dependencies.
 */
#include "engine/assets/AssetBundle.h"

#include <gmock/gmock.h>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace moonleaf {
namespace {

Bytes BundleOf(const std::string& entry, const Bytes& content) {
  return Archive::Build({{AssetBundle::kNameEntry, "things.ab"}, {entry, content}},
                        Archive::Compression::None);
}

TEST(AssetBundle, AnAssetInUseOutlivesItsBundle) {
  auto bundle = AssetBundle::LoadFromMemory(BundleOf("Door.template", R"({"tag": "oak"})"));
  // Lookup ignores case and leaves out the extension, and a second load gives the same object. The
  // shared pointer keeps the template alive after the bundle has unloaded and gone.
  const auto door = bundle->LoadAsset<Template>("dOOR");
  EXPECT_EQ(bundle->LoadAsset("door"), door);
  EXPECT_FALSE(bundle->LoadAsset("window"));
  bundle->Unload();
  EXPECT_FALSE(bundle->LoadAsset("door"));
  bundle.reset();
  EXPECT_EQ(door->Instantiate().Name(), "Door");
}

TEST(AssetBundle, AsynchronousLoadsEndInTheNextFrame) {
  const test::TempFolder folder;
  const Bytes large = "{}" + Bytes(100'000, ' ');
  WriteFile(folder / "things.ab", BundleOf("Door.template", large));
  auto request = AssetBundle::LoadFromFileAsync(folder / "things.ab");
  EXPECT_FALSE(request.IsDone());
  // The load has to be finished once the next frame has begun, however long the file takes to
  // read, so the test needs no waiting loop.
  Time::BeginFrame(0.1);
  ASSERT_TRUE(request.IsDone());
  auto door = request.Result()->LoadAssetAsync("door");
  Time::BeginFrame(0.1);
  EXPECT_TRUE(door.IsDone() && door.Result());
}

TEST(AssetBundle, AddsASceneToTheWorld) {
  const auto bundle =
      AssetBundle::LoadFromMemory(BundleOf("Yard.scene", R"({"children": {"well": {}}})"));
  EXPECT_TRUE(bundle->IsSceneBundle());
  // The scene is looked up by its name alone among the loaded bundles, so `bundle` has to stay in
  // scope.
  EXPECT_TRUE(AssetBundle::LoadScene("Yard"));
  EXPECT_TRUE(World::Find("well"));
  EXPECT_TRUE(World::UnloadScene("Yard"));
  test::ExpectError("Garden");
  EXPECT_FALSE(AssetBundle::LoadScene("Garden"));
}

TEST(AssetBundle, ABadFileIsAFailedLoadThatNamesIt) {
  test::ExpectError("bad.ab");
  const test::TempFolder folder;
  const Bytes good = BundleOf("Door.template", R"({"tag": "oak"})");
  EXPECT_FALSE(AssetBundle::LoadFromFile(folder / "bad.ab"));
  const Bytes foreign = Archive::Build({{"letter.txt", "hello"}}, Archive::Compression::Deflate);
  for (const Bytes& bytes : {Bytes(), Bytes("junk"), good.substr(0, good.size() - 30), foreign}) {
    WriteFile(folder / "bad.ab", bytes);
    EXPECT_FALSE(AssetBundle::LoadFromFile(folder / "bad.ab"));
  }
  // One message for the file that did not exist yet, and one for each of the four contents: empty,
  // junk, cut short, and an archive without the name entry.
  EXPECT_EQ(test::CountLogged("bad.ab"), 5);
}

TEST(AssetBundle, NoChangedByteGivesAWrongAsset) {
  test::ExpectError("Cannot load");
  const Bytes good = BundleOf("Door.template", R"({"tag": "oak"})");
  for (size_t at = 0; at < good.size(); ++at) {
    Bytes changed = good;
    // Flips one bit of one byte at a time. A refused load and an unharmed asset both pass; a door
    // with another tag does not.
    changed[at] ^= 0x10;
    const auto bundle = AssetBundle::LoadFromMemory(changed);
    const auto door = bundle ? bundle->LoadAsset<Template>("door") : nullptr;
    EXPECT_TRUE(!door || door->Root().Tag() == "oak") << at;
  }
}

TEST(AssetBundleManifest, ListsEachDependencyOnceAfterItsOwn) {
  const AssetBundleManifest manifest(
      ParseJson(R"({"a": ["b", "c"], "b": ["d"], "c": ["d", "a"]})"));
  // Following b first gives d, then b itself; c adds only itself, because d is already listed and
  // its way back to a must not list a or go round forever.
  EXPECT_THAT(manifest.GetAllDependencies("A"), testing::ElementsAre("d", "b", "c"));
  EXPECT_TRUE(manifest.GetAllDependencies("unknown").empty());
}

}  // namespace
}  // namespace moonleaf
