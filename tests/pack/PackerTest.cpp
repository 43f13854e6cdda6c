/*
 * Checks the packer from source files to the assets that the engine loads. Each test writes small
 * sources with Put, runs Pack and then looks at the report, at the output files or at bundles
 * opened with Open. Shelf is a component made for these tests, with one reference of each kind: a
 * sprite, a clip and a template. The tests share no files, since each fixture has its own
 * temporary folder.
 */
#include "Packer.h"

#include <gmock/gmock.h>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Describe.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/script/LuaState.h"
#include "support/TempFolder.h"

namespace moonleaf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Holds shared pointers, so an asset lives as long as a Shelf refers to it, even after its bundle
// is released.
struct Shelf : Component {
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<Template> other;
};

// The description gives the names that ShelfWith uses in JSON. The packer's errors use them too,
// as in Shelf.sprite.
const auto kShelf = Describe<Shelf, Component>("Shelf")
                        .Field("sprite", &Shelf::sprite)
                        .Field("clip", &Shelf::clip)
                        .Field("other", &Shelf::other);

constexpr char kBox[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4">
                             <rect width="8" height="4"/></svg>)";

// The fields are pasted in as they are, so they must be JSON members separated by commas. The
// three braces close Shelf, components and the object.
std::string ShelfWith(const std::string& fields) {
  return R"({"components": {"Shelf": {)" + fields + "}}}";
}

class PackerTest : public testing::Test {
 protected:
  void Put(const std::string& path, std::string_view text) {
    WriteFile(options_.source / path, text);
  }
  Bytes Packed(const std::string& path) { return ReadFile(options_.out / path).value(); }
  pack::Report Pack() { return pack::Pack(options_); }

  std::shared_ptr<AssetBundle> Open(const std::string& name) {
    return AssetBundle::LoadFromFile(options_.out / "Bundles/Android" / name);
  }
  std::vector<std::string> DependenciesOf(const std::string& name) {
    // The manifest lies in a bundle that bears the name of the platform.
    return Open("Android")
        ->LoadAsset<AssetBundleManifest>("AssetBundleManifest")
        ->GetAllDependencies(name);
  }

  // Must stay ahead of options_, whose paths are made from it: members are initialized in the
  // order of their declaration.
  test::TempFolder folder_;
  pack::Options options_{.source = folder_ / "source", .out = folder_ / "out", .isGame = false};
};

TEST_F(PackerTest, NamesLeadToTheAssetsOfDependencies) {
  Put("Art/Props/box.svg", kBox);
  Put("Icon/skill/Box.svg", kBox);
  Put("Sounds/hum.sox", "loop 0.25\nsynth 0.3 sine 200 # low\nsynth 0.1 sine 900/300\n");
  // The names differ in case from the files, and the icon below is asked for as .png though its
  // source is .svg. Both must still be found.
  Put("Things/_base.prefab.json", ShelfWith(R"("sprite": "props/Box", "clip": "hum")"));
  Put("Things/Inner.prefab.json", R"({"extends": "Things/_base"})");
  Put("Outer.prefab.json", ShelfWith(R"("sprite": "Icon/skill/Box.png", "other": "Things/Inner")"));
  ASSERT_THAT(Pack().errors, IsEmpty());

  const std::vector<std::string> needs = DependenciesOf("outer.ab");
  // The list includes what outer needs by way of Inner, the hum and the props atlas. The base
  // prefab is merged into Inner and does not appear as a bundle.
  EXPECT_THAT(needs, ElementsAre("icon/skill/box.ab", "sounds/hum.ab", "uiatlas/props.ab",
                                 "things/inner.ab"));
  // The dependencies are held open while outer loads, so that its references can be resolved. They
  // are released before the checks to show that the assets outlive their bundles.
  std::vector<std::shared_ptr<AssetBundle>> held;
  for (const std::string& name : needs) held.push_back(Open(name));
  const auto outer = Open("outer.ab")->LoadAsset<Template>("outer");
  held.clear();

  EXPECT_EQ(outer->Root().Get<Shelf>()->sprite->Size(), Vec2(8, 4));
  const Shelf& inner = *outer->Root().Get<Shelf>()->other->Root().Get<Shelf>();
  EXPECT_EQ(inner.sprite->Size(), Vec2(8, 4));
  // The loop of 0.25 seconds sets the length, although the first tone alone lasts 0.3.
  EXPECT_FLOAT_EQ(inner.clip->Length(), 0.25f);
}

TEST_F(PackerTest, AnAtlasThatIsNotLoadedComesFromTheHandler) {
  Put("Art/atlas_common/box.svg", kBox);
  Put("ui/Box.prefab.json", ShelfWith(R"("sprite": "atlas_common/box")"));
  ASSERT_THAT(Pack().errors, IsEmpty());
  auto atlas = Open("uiatlas/atlas_common.ab")->LoadAsset<SpriteAtlas>("atlas_common");
  // The handler is shared by all bundles and captures the local atlas by reference. It answers
  // just while that atlas is held.
  AssetBundle::SetAtlasRequestHandler([&](const std::string& tag, const auto& answer) {
    if (atlas && tag == atlas->Tag()) answer(atlas);
  });
  const auto sprite = [&] {
    return Open("ui/box.ab")->LoadAsset<Template>("box")->Root().Get<Shelf>()->sprite;
  };
  // The bundle of the atlas is not open here, so the sprite can come only from the handler, and it
  // must be the very one that the atlas holds.
  EXPECT_EQ(sprite(), atlas->GetSprite("box"));
  atlas.reset();
  EXPECT_FALSE(sprite());
  // Takes the handler away before the atlas that it refers to goes out of scope.
  AssetBundle::SetAtlasRequestHandler({});
}

TEST_F(PackerTest, RefusesBadSourcesAndKeepsTheOutput) {
  // Each row is a path, its text and a part of the expected message. Some texts begin with empty
  // lines to prove that these are counted: the third line of a.lua is reported as a.lua:3. The two
  // BOX.svg rows clash with box.svg because names are compared without regard to case.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"a.prefab.json", ShelfWith(R"("sprite": "props/none")"), "Shelf.sprite"},
      {"a.prefab.json", ShelfWith(R"("clip": "none")"), "Shelf.clip"},
      {"a.prefab.json", ShelfWith(R"("other": "Icon/box")"), "Shelf.other"},
      {"a.prefab.json", ShelfWith(R"("other": "a")"), "refers back"},
      {"a.prefab.json", ShelfWith(R"("colour": 1)"), "colour"},
      {"a.prefab.json", R"({"extends": "none"})", "none.prefab.json"},
      {"a.scene.json", "{\n,", "line 2"},
      {"Skeleton/a.skeleton.json", R"({"extends": "a"})", "extends itself"},
      {"Art/props/a.svg", "<svg", "a.svg"},
      {"Art/props/a.svg", Replace(kBox, "viewBox", "data-pivot='1' viewBox"), "data-pivot"},
      {"Art/props/BOX.svg", kBox, "two sprites"},
      {"Icon/BOX.svg", kBox, "also makes"},
      {"Sounds/a.sox", "\nsynth 1 sine 200 noiseprof /tmp/x", "line 2"},
      {"Sounds/a.sox", "synth 1 nonsense", "sox failed"},
      {"Lua/a.lua", "\n\nreturn +", "a.lua:3"},
      {"a.doc", "", "not a kind"}};
  Put("Art/props/box.svg", kBox);
  Put("Icon/box.svg", kBox);
  // A good pack comes first, so that there is an output for the failures to leave alone.
  ASSERT_THAT(Pack().errors, IsEmpty());
  for (const auto& [path, text, reason] : cases) {
    Put(path, text);
    // A folder under Art is packed as one atlas, so its faults are reported for the folder and not
    // for the single drawing.
    const std::string source = path.starts_with("Art/") ? "Art/props" : path;
    EXPECT_THAT(Pack().errors, ElementsAre(AllOf(HasSubstr(source), HasSubstr(reason)))) << text;
    std::filesystem::remove(options_.source / path);
    // With the bad file gone, nothing has to be written. A failed run that had touched the output
    // would show up here.
    EXPECT_EQ(Pack().written, 0);
  }
}

TEST_F(PackerTest, RedoesOnlyWhatChanged) {
  Put("Art/one/box.svg", kBox);
  Put("Art/two/box.svg", kBox);
  Put("Icon/old.svg", kBox);
  WriteFile(options_.out / "not ours", "");
  // Three drawings in three places make three units of work: two atlases and one icon.
  EXPECT_EQ(Pack().rendered, 3);
  const Bytes before = Packed("Bundles/Linux/uiatlas/one.ab");

  Put("Art/two/other.svg", kBox);
  std::filesystem::remove(options_.source / "Icon/old.svg");
  // The new drawing makes atlas two stale, while one is left as it is and the icon is merely
  // removed.
  EXPECT_EQ(Pack().rendered, 1);
  EXPECT_FALSE(std::filesystem::exists(options_.out / "Bundles/Linux/icon"));
  // exists follows a link and says no when the target is gone, so a dangling link can be found
  // only by asking about the link itself.
  EXPECT_FALSE(std::filesystem::is_symlink(options_.out / "Bundles/iOS/icon"));
  // Cleaning up must spare files that the packer did not make.
  EXPECT_TRUE(IsFile(options_.out / "not ours"));

  std::filesystem::remove(options_.out / "Bundles/Linux/uiatlas/one.ab");
  // A deleted output is restored even though its source has not changed, and with the same bytes.
  EXPECT_EQ(Pack().written, 1);
  EXPECT_EQ(Packed("Bundles/Linux/uiatlas/one.ab"), before);
}

TEST_F(PackerTest, EnciphersTablesAndCompilesScripts) {
  Put("Setting/Bio.csv", "Id\tName\n1\t忍\n");
  Put("Lua/UI/Main.lua", "\nerror('stop')");
  // The key has to be set before Pack, which reads it from the options.
  options_.keyText = "abcd";
  ASSERT_THAT(Pack().errors, IsEmpty());
  const Bytes cipher = FromBase64(Packed("Setting/Bio.csv")).value();
  // Undoes the steps in reverse: Base64, then the cipher, then UTF-16. The character outside ASCII
  // shows that the encoding survives.
  EXPECT_EQ(FromUtf16Le(TableCipher("abcd", kTableVectorText).Decrypt(cipher).value()),
            "Id\tName\n1\t忍\n");
  EXPECT_THAT([&] { LuaState().Run(Packed("Lua/UI/Main.luac"), "other"); },
              testing::ThrowsMessage<std::exception>(HasSubstr("Lua/UI/Main.lua:2")));
}

TEST_F(PackerTest, TheServerOffersWhatItsListsSay) {
  Put("Lua/UI/Main.lua", "return 1");
  Put("Setting/I18N/en.txt", "a=b");
  Put("Monster/oni.prefab.json", "{}");
  options_.cdn = folder_ / "cdn";
  ASSERT_THAT(Pack().errors, IsEmpty());
  // Builds the expected entry from the file on the server: name, MD5 in upper case hex and size in
  // bytes. The folder serves to find the file and is not part of the entry.
  const auto line = [&](const std::string& folder, const std::string& name) {
    const Bytes bytes = ReadFile(options_.cdn / folder / name).value();
    return name + "," + ToUpper(ToHex(Md5(bytes))) + "," + std::to_string(bytes.size()) + "\n";
  };
  for (const std::string platform : {"Linux", "Android", "iOS", "Windows", "MacOS"}) {
    const std::string bundles = "Bundles/" + platform;
    // The list starts with the manifest's bundle, named after the platform. The version file in
    // turn covers the list, so a changed bundle changes the version file too.
    EXPECT_EQ(Packed(bundles + "/filelist.txt"),
              line(bundles, platform) + line(bundles, "monster/oni.ab"));
    EXPECT_EQ(Packed(platform + "-version.txt"),
              line("", "lua.zip") + line("", "setting.zip") + line(bundles, "filelist.txt"));
    EXPECT_EQ(ReadFile(options_.cdn / (platform + "-version.txt")),
              Packed(platform + "-version.txt"));
  }
  // Names in the archives are relative to Lua and Setting, without those folders.
  EXPECT_THAT(Archive(options_.cdn / "lua.zip").EntryNames(), ElementsAre("UI/Main.luac"));
  EXPECT_EQ(Archive(options_.cdn / "setting.zip").Read("I18N/en.txt"), "a=b");
}

}  // namespace
}  // namespace moonleaf
