/*
 * Exercises the resource loaders in a headless game: sharing, reference counts, giving up midway,
 * failing loads, and the same calls from Lua. Asset and bundle loaders are shared between callers;
 * Load takes a reference and Release gives one back. A loader without references is collected a
 * little later unless Release(true) disposes of it at once, which is why tests run for half a
 * second before they count what is left. OnPlatform instead repeats one test for each platform and
 * follows a file from the package or content folder to its newer copy in the data folder.
 */
#include <gmock/gmock.h>

#include "device/AndroidAssets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/script/LuaState.h"
#include "framework/resources/ABManager.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/resources/SceneLoader.h"
#include "framework/resources/ZBytesLoader.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/resources/ZSpriteAtlasLoader.h"
#include "framework/resources/ZWWWLoader.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using test::HeadlessGame;
using test::RunFrames;

constexpr char kToast[] = "UIPrefab/Toast.prefab";
constexpr char kAtlas[] = "uiatlas/atlas_common";

// The Java helper over the content folder, as on the desktop, counting what it is asked.
struct CountingAssets : AndroidAssets {
  std::string PackagePath() const override { return "/data/app/test/base.apk"; }
  bool isAssetExists(const std::string& path) const override {
    ++asked;
    return IsFile(Application::ContentFolder() / path);
  }
  std::optional<Bytes> getAssetBytes(const std::string& path) const override {
    ++asked;
    return ReadFile(Application::ContentFolder() / path);
  }
  static inline int asked = 0;
};

class OnPlatform : public testing::TestWithParam<Platform> {};

TEST_P(OnPlatform, AnUpdateWinsAndAMissingFileIsMissing) {
  AndroidAssets::helper = std::make_unique<CountingAssets>();
  const HeadlessGame game({.platform = GetParam()});
  const std::string texts = "Setting/I18N/en.txt";
  const auto packed = ZBytesLoader::Load(texts, LoaderMode::Async);
  ASSERT_TRUE(test::RunUntil([&] { return packed->IsCompleted(); }));
  EXPECT_EQ(packed->Bytes(), ReadFile(Application::ContentFolder() / texts));
  // Comparing two truth values checks both directions at once: on Android the path must be a URL
  // into the package that PackagePath names, and on the other platforms it must not be.
  EXPECT_EQ(ZResourceModule::GetAbFullPath("ui/main")->starts_with("jar:file:///data/app"),
            GetParam() == Platform::Android);

  // The same relative path now exists in both folders, and the copy in the data folder has to win.
  WriteFile(Application::DataFolder() / texts, "newer");
  EXPECT_EQ(ZResourceModule::LoadAssetsSync(texts), "newer");
  EXPECT_FALSE(ZResourceModule::IsResourceExist("Setting/absent.csv"));
  EXPECT_TRUE(ZBytesLoader::Load("Setting/absent.csv", LoaderMode::Sync)->IsError());

  // Only Android reads the package, and only through the helper.
  EXPECT_EQ(CountingAssets::asked > 0, GetParam() == Platform::Android);
  AndroidAssets::helper.reset();
  // Without the helper, Android cannot reach its package and throws an error that names the
  // missing jar. The other platforms read the content folder directly and do not notice.
  if (GetParam() == Platform::Android) {
    EXPECT_THAT([] { ZResourceModule::LoadAssetsSync("Setting/Bio.csv"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("Zelkova.Android.jar")));
  } else {
    EXPECT_TRUE(ZResourceModule::LoadAssetsSync("Setting/Bio.csv"));
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, OnPlatform,
                         testing::Values(Platform::Linux, Platform::Android, Platform::IPhone,
                                         Platform::Windows, Platform::MacOS));

class Loaders : public testing::Test {
  HeadlessGame game_;
};

TEST_F(Loaders, AreSharedRevivedAndCollectedWithTheirDependencies) {
  std::string calls;
  const auto loader = AssetFileLoader::Load(kToast, [&](bool, auto) { calls += "a"; });
  // The two paths differ only in their extension and share one loader. Both callbacks still run,
  // once each and in the order of the calls.
  EXPECT_EQ(AssetFileLoader::Load("UIPrefab/Toast.png", [&](bool, auto) { calls += "b"; }), loader);
  RunFrames(5);
  EXPECT_EQ(calls, "ab");
  const auto toast = loader->Asset<Template>();
  ASSERT_TRUE(toast);
  // One bundle holds the toast and the other is the atlas that it depends on.
  EXPECT_EQ(ABManager::GetCount<AssetBundleLoader>(), 2);

  // Two loads took two references, so the second release leaves none. The loader no longer counts
  // as successful but is not collected yet, and the LoadSync below revives it with the same asset.
  loader->Release();
  loader->Release();
  EXPECT_FALSE(loader->IsSuccess());
  EXPECT_EQ(AssetFileLoader::LoadSync<Template>(kToast), toast);
  // Gives back the reference that LoadSync took; otherwise neither the loader nor its two bundles
  // would be collected.
  loader->Release();
  test::RunSeconds(0.5);
  EXPECT_EQ(ABManager::GetCount<AssetFileLoader>(), 0);
  EXPECT_EQ(ABManager::GetCount<AssetBundleLoader>(), 0);
}

TEST_F(Loaders, OneThatIsGivenUpMidwayReleasesItsBundlesOnce) {
  // The test keeps one reference to the atlas of its own, as the level to which the count must
  // return.
  const auto atlas = AssetBundleLoader::LoadSync(kAtlas);
  for (const bool gcNow : {false, true}) {
    // Zero, one and two frames stop the load at different stages, each with a delayed and with an
    // immediate disposal, which makes six cases.
    for (int frames = 0; frames < 3; ++frames) {
      const auto loader = AssetFileLoader::Load(kToast);
      RunFrames(frames);
      loader->Release(gcNow);
      test::RunSeconds(0.5);
      // A dependency that was released twice would leave 0 here, and one that was never released
      // would leave 2.
      EXPECT_EQ(atlas->RefCount(), 1);
      EXPECT_EQ(ABManager::GetCount<AssetBundleLoader>(), 1);
    }
  }
  EXPECT_TRUE(atlas->Bundle()->LoadAsset("atlas_common"));
}

TEST_F(Loaders, ADisposedOneLeavesItsSuccessorAlone) {
  const auto old = AssetBundleLoader::LoadSync(kAtlas);
  // Disposes at once, so that the next LoadSync for this path makes a new loader.
  old->Release(true);
  const auto successor = AssetBundleLoader::LoadSync(kAtlas);
  // The path now belongs to the successor. If this second release took the path out of the
  // registry, the last LoadSync would create a third loader.
  old->Release(true);
  EXPECT_EQ(AssetBundleLoader::LoadSync(kAtlas), successor);
}

TEST_F(Loaders, ACallbackMayRetryAFailedLoad) {
  test::ExpectError("Asset is NULL: Things/door.ab");
  HeadlessGame::InstallAsset("Things/window", "template", "{}");
  const Path bundles = Application::DataFolder() / "Bundles/Linux/things";
  // The bundle opens under its new name but holds no asset called "door", so the failure comes
  // from the asset and not from a missing file. Bundles lie under the lower-case form of their
  // path.
  std::filesystem::rename(bundles / "window.ab", bundles / "door.ab");
  std::vector<bool> results;
  AssetFileLoader::Load("Things/door", [&](bool isOk, auto) {
    results.push_back(isOk);
    // This load starts while the failed one is still reporting. Its callback has to run as well,
    // and as it loads nothing further, exactly two results are expected.
    AssetFileLoader::Load("Things/door", [&](bool again, auto) { results.push_back(again); });
  });
  RunFrames(10);
  EXPECT_THAT(results, testing::ElementsAre(false, false));
}

TEST_F(Loaders, MisusesAreLoggedAndSurvived) {
  test::ExpectError("尝试获取一个空的资源路径");
  // Filled beforehand, to show that the call clears its output even when it refuses the path.
  std::string location = "stale";
  EXPECT_EQ(ZResourceModule::GetResourceFullPath("", false, location),
            GetResourceFullPathType::Invalid);
  EXPECT_EQ(location, "");

  test::ExpectError("not load spriteAtlas Nowhere");
  std::vector<std::string> atlases;
  const auto note = [&](const auto& atlas) { atlases.push_back(atlas ? "found" : "null"); };
  ABManager::KeepAtlas(*AssetBundleLoader::LoadSync(kAtlas)->Bundle(), "atlas_common");
  // The atlas is kept in lower case and requested in mixed case, and is found all the same. The
  // request for an unknown atlas logs an error and never calls back, so no "null" is noted.
  ABManager::RequestAtlas("Atlas_Common", note);
  ABManager::RequestAtlas("Nowhere", note);
  EXPECT_THAT(atlases, testing::ElementsAre("found"));

  test::ExpectError("Null ResultAsset Setting/absent.csv");
  const auto missing = ZBytesLoader::Load("Setting/absent.csv", LoaderMode::Sync);
  // An optional tells a callback that has not run from one that ran with false. The load has
  // already failed, so AddCallback has to call back before it returns.
  std::optional<bool> late;
  missing->AddCallback([&](bool isOk, const Value&) { late = isOk; });
  EXPECT_EQ(late, false);
  missing->Release();
  // One release too many takes the count from 0 to -1 and is logged once; it must not crash.
  missing->Release();
  EXPECT_EQ(missing->RefCount(), -1);
  EXPECT_EQ(test::CountLogged("repeat  dispose! Setting/absent.csv"), 1);
}

TEST_F(Loaders, WebRequestsStartFifteenAtATimeNewestFirst) {
  std::vector<std::shared_ptr<ZWWWLoader>> loaders;
  for (int i = 0; i < 16; ++i) {
    const Path file = Application::DataFolder() / std::to_string(i);
    WriteFile(file, Bytes(2048, 'x'));
    loaders.push_back(ZWWWLoader::Load("file://" + file.string()));
  }
  RunFrames(1);
  // Of the 16 loaders, 15 have a request after one frame. The one without is the first that was
  // created, so the newest were served first.
  EXPECT_EQ(std::ranges::count(loaders, nullptr, &ZWWWLoader::Www), 1);
  EXPECT_FALSE(loaders.front()->Www);
  RunFrames(3);
  EXPECT_EQ(loaders.front()->Desc(), "2K");
  EXPECT_EQ(ZWWWLoader::WWWLoadingCount(), 0);
}

TEST_F(Loaders, AnAtlasGivesEachCallerItsSprite) {
  std::vector<bool> found;
  // Success refers to the atlas: for "absent" the callback still gets true, but with a null
  // sprite.
  for (const char* name : {"logo", "absent"}) {
    ZSpriteAtlasLoader::Load(kAtlas, name, [&](bool isOk, auto sprite) {
      EXPECT_TRUE(isOk);
      found.push_back(sprite != nullptr);
    });
  }
  RunFrames(5);
  EXPECT_THAT(found, testing::ElementsAre(true, false));
}

TEST_F(Loaders, ServeScripts) {
  LuaState lua;
  // The LoadSync inside the callback takes a second reference, hence the count of 2 and the two
  // releases. Revive lifts the mark for disposal without adding a reference, so the next LoadSync
  // brings the count to 1. `sprites` is deliberately global, because the second script has to see
  // it. `#answers == 1` shows that the sprite's callback does not run within Load.
  lua.Run(R"(
    local atlas = "uiatlas/atlas_common"
    local answers = {}
    local bundle = AssetBundleLoader.Load(atlas, function(isOk, found)
      answers[#answers + 1] = isOk and found == AssetBundleLoader.LoadSync(atlas).Bundle
    end, LoaderMode.Sync)
    assert(answers[1] and bundle.RelativeResourceUrl == "uiatlas/atlas_common.ab")
    assert(bundle.RefCount == 2 and bundle.FinishUsedTime >= 0)
    bundle:Release(); bundle:Release()
    assert(bundle.IsReadyDisposed and bundle.RefCount == 0)
    bundle:Revive()
    assert(not bundle.IsReadyDisposed)
    assert(AssetBundleLoader.LoadSync(atlas) == bundle and bundle.RefCount == 1)

    local toast, isOk = AssetFileLoader.LoadSync("UIPrefab/Toast.prefab")
    assert(isOk and toast == AssetFileLoader.Load("UIPrefab/Toast.png").Asset)
    sprites = ZSpriteAtlasLoader.Load(atlas, "logo", function(isOk, sprite)
      answers[#answers + 1] = isOk and sprite ~= nil
    end)
    assert(sprites.Path == atlas and sprites.AssetFileBridge and #answers == 1)
  )",
          "Loaders");
  RunFrames(5);
  lua.Run("assert(sprites.IsSuccess and sprites.AssetFileBridge.Asset)", "Loaders");
}

TEST_F(Loaders, ASceneReplacesTheOneBefore) {
  HeadlessGame::InstallAsset("Scene/Dojo", "scene", R"({"children": {"mat": {}}})");
  const auto mats = [] {
    return std::ranges::count(World::TopObjects(), "mat", &SceneObject::Name);
  };
  for (const auto mode : {LoaderMode::Async, LoaderMode::Async, LoaderMode::Sync}) {
    // A reference to the scene object of the previous pass; it is empty on the first. The callback
    // below requires it to be null, so the old scene has to be gone before the new one reports
    // success.
    const Ref<SceneObject> before = World::Find("mat");
    SceneLoader::Load("Scene/Dojo");  // overtaken at once
    SceneLoader::Load("Scene/Dojo", [&](bool isOk) { EXPECT_TRUE(isOk && !before); });
    RunFrames(5);
    // Replaces the scene once more, in the mode under test. Exactly one "mat" may remain from the
    // three loads of a pass.
    SceneLoader::Load("Scene/Dojo", {}, mode);
    test::RunSeconds(0.5);
    EXPECT_EQ(mats(), 1);
  }
  SceneLoader::UnloadPreScene();
  test::RunSeconds(0.5);
  EXPECT_EQ(mats(), 0);
  EXPECT_EQ(ABManager::GetCount<AssetBundleLoader>(), 0);
}

}  // namespace
}  // namespace moonleaf
