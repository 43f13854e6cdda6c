/*
 * Runs the update check against a local server and compares the exact sequence of requested paths,
 * so that a needless or a missing download shows as a different list. Most tests launch the game,
 * answer the message box, wait until the game is ready and then call RequestsOfNextStart, which
 * checks again with the files that the first run left. A change to the Cdn reaches the game only
 * after Publish or Serve. The last two tests use ZHttpDownloader directly and launch no game.
 */
#include "framework/resources/HotUpdateFixture.h"

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/app/Game.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/resources/update/ZHttpDownloader.h"
#include "framework/settings/Settings.h"
#include "framework/ui/LoadingUI.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

using enum UpdateErrorType;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(HotUpdate, BringsAScriptATableAndABundleIntoThisRunAndFetchesThemOnce) {
  Game::Launch();
  AwaitQuestion();
  // The question stays unanswered for two seconds, to show that the loading screen remains behind
  // it.
  test::RunSeconds(2);
  const auto loading = UIModule::Instance().GetExistUI<LoadingUI>();
  EXPECT_TRUE(loading->IsShown());
  AgreeAndWait();
  ASSERT_TRUE(test::RunUntil(game_.IsReady));

  EXPECT_FALSE(loading->IsShown());
  EXPECT_EQ(game_.Lua("return updated"), Value(true));
  EXPECT_EQ(BattleLevelSettings::Get(1)->Exp, 777);
  EXPECT_TRUE(AssetFileLoader::Load("new/odd name.prefab", {}, LoaderMode::Sync)->IsSuccess());
  EXPECT_THAT(cdn_.TakeRequests(), ElementsAre(kVersion, kList, kLua, kTables, kBundle));
  // The archive is gone after unpacking, yet the next start must not fetch it again, so its
  // absence cannot be what triggers a download.
  EXPECT_FALSE(IsFile(data_ / kLua));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));

  // What a later release leaves alone keeps its line.
  cdn_.scripts["C.luac"] = "";
  cdn_.Publish();
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kLua));
  // The longer bundle changes its line in the list, and thereby the list's digest in the version
  // file. Both archives keep their digests and are not requested.
  cdn_.files[kBundle] += "longer";
  cdn_.Publish();
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kList, kBundle));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));
}

TEST_F(HotUpdate, ListsADownloadedBundleUnderItsPathSoThatOnlyItsCopyKeepsIt) {
  Game::Launch();
  AgreeAndWait();
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  EXPECT_THAT(*ReadFile(data_ / kList),
              HasSubstr(Listed(kBundle, cdn_.files[kBundle]).ToFilelistFormat() + "\n"));

  // The stored list still names the bundle although its file is gone. The extra line changes the
  // list's digest, so the list is fetched and compared again, and the missing copy is noticed.
  std::filesystem::remove(data_ / kBundle);
  cdn_.moreListed = "a line that lists nothing\n";
  cdn_.Publish();
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kList, kBundle));
}

// Each change of the list brings a bundle, so that the file list is written anew each time.
TEST_F(HotUpdate, FetchesALostOrDamagedBundleAgainHoweverOftenTheListHasChanged) {
  Game::Launch();
  AgreeAndWait();
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  int added = 0;
  // Publishes one more bundle, such as "new/more 1.ab" on the first call, and returns the path
  // under which it will be requested.
  const auto addBundle = [&] {
    const std::string name = Format("new/more {0}.ab", ++added);
    const std::string path = "Bundles/Linux/" + name;
    cdn_.files[path] = Zip({{AssetBundle::kNameEntry, name}});
    cdn_.moreListed += Line(name, cdn_.files[path]);
    cdn_.Publish();
    return path;
  };
  // The second harm leaves a file in place with other content, so looking only for the file's
  // existence would not find it.
  const std::function<void()> harms[] = {
      [&] { std::filesystem::remove(data_ / kBundle); },
      [&] { WriteFile(data_ / kBundle, "damaged"); },
  };
  for (const auto& harm : harms) {
    // EXPECT_THAT builds its matcher before it evaluates the value, so addBundle publishes the new
    // list before the next start runs. With the opposite order, the new bundle would not be
    // requested yet.
    EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kList, addBundle()));
    harm();
    EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kList, kBundle, addBundle()));
  }
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));
}

TEST_F(HotUpdate, ReadsDigestsInEitherCase) {
  // The fixture's constructor has already published upper-case digests, hence the second Publish.
  cdn_.lowerCase = true;
  cdn_.Publish();
  Game::Launch();
  AgreeAndWait();
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  EXPECT_EQ(game_.Lua("return updated"), Value(true));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));
}

TEST_F(HotUpdate, ShowsItsProgressAndQuitsWithoutAHalfWrittenFile) {
  // The bundle is the last of the downloads, so the archives are complete when this one stalls,
  // and progress can stand above one half.
  cdn_.Serve(kBundle, {.body = cdn_.files[kBundle], .stallAt = 10});
  Game::Launch();
  AwaitQuestion();
  Choose("btnOk");
  // The draft beside the target proves that the transfer has begun. Quitting any earlier would not
  // test a half-written file.
  test::RunPatientlyUntil([&] { return IsFile(data_ / (kBundle + ".download")); });
  const auto loading = UIModule::Instance().GetExistUI<LoadingUI>();
  const Text& percent = *FindEx::FindChild<Text>(loading->gameObject, "txt_progress");
  for (int i = 0; i < 10 * test::kFramesPerSecond; ++i) {
    test::RunFrames(1);
    ASSERT_THAT(percent.GetText(), testing::MatchesRegex("[0-9]+%"));
  }
  EXPECT_GT(loading->Progress->GetValue(), 0.5f);

  test::ExpectError("Download WWW Error");
  Application::Quit();
  test::RunPatientlyUntil([] { return Manager().ErrorType() != None; });
  EXPECT_FALSE(IsFile(data_ / kBundle));
}

TEST_F(HotUpdate, SkippingFetchesNothingAndAsksAgain) {
  Game::Launch();
  AwaitQuestion();
  Choose("btnCancel");
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  // Skipping must not record the new list as done: the next start has to fetch the version file
  // and the list again, and then everything that was skipped.
  EXPECT_THAT(cdn_.TakeRequests(), ElementsAre(kVersion, kList));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kList, kLua, kTables, kBundle));
}

TEST_F(HotUpdate, UnpacksWhatAnInterruptedStartHasLeft) {
  // The files lie complete in the data folder, but nothing has been unpacked or listed. No button
  // is clicked below, so the game has to become ready without asking.
  for (const auto& path : {kLua, kTables, kBundle}) WriteFile(data_ / path, cdn_.files[path]);
  Game::Launch();
  test::RunPatientlyUntil(game_.IsReady);
  EXPECT_EQ(game_.Lua("return updated"), Value(true));
  EXPECT_THAT(cdn_.TakeRequests(), ElementsAre(kVersion, kList));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));
}

TEST_F(HotUpdate, GivesUpOnASilentDownloadAndLetsThePlayerExit) {
  cdn_.Serve(kBundle, {.body = cdn_.files[kBundle], .stallAt = 0});
  test::ExpectError("下载线程超时5s");
  Game::Launch();
  AwaitQuestion();
  Choose("btnOk");
  // The request has to arrive before the clock is started, since the 5.1 seconds only just exceed
  // the limit of 5. The question has been answered by now, so back() has a request to return.
  test::RunPatientlyUntil([&] { return cdn_.server.Requests().back().path == "/" + kBundle; });
  test::RunSeconds(5.1);
  test::RunPatientlyUntil([] { return !Message().empty(); });
  EXPECT_THAT(Message(), HasSubstr("DownloadError"));
  Choose("btnCancel");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(HotUpdate, ADownloadGoesOnFromItsDraftIfTheServerCan) {
  const Bytes& bytes = cdn_.files[kBundle];
  // A server that honours the range sends only what follows byte 20, which is appended to the
  // draft. One that ignores it sends the whole file, and the draft's 20 bytes must not remain in
  // front of it.
  for (const bool ignoresRanges : {false, true}) {
    cdn_.Serve("file", {.body = bytes, .ignoresRanges = ignoresRanges});
    WriteFile(data_ / "file.download", bytes.substr(0, 20));
    const auto download =
        ZHttpDownloader::Load(cdn_.server.Url("/file"), data_ / "file",
                              {.expected = Listed("", bytes), .useContinue = true});
    test::RunPatientlyUntil([&] { return download->IsFinished(); });
    EXPECT_EQ(cdn_.server.Requests().back().range, "bytes=20-");
    EXPECT_EQ(ReadFile(data_ / "file"), bytes);
  }
}

TEST_F(HotUpdate, ADownloadThatIsGivenUpLeavesItsTargetAlone) {
  cdn_.Serve("file", {.body = "new bytes", .stallAt = 3});
  WriteFile(data_ / "file", "old");
  const auto download = ZHttpDownloader::Load(cdn_.server.Url("/file"), data_ / "file", {});
  // Progress above zero means that some of the new bytes have arrived, so the dispose happens in
  // the middle of the transfer.
  test::RunPatientlyUntil([&] { return download->Progress() > 0; });
  test::ExpectError("Not finish but Dispose");
  download->Dispose();
  // Waits until the draft is gone. The target itself is no stray, as it lies in data_ and has no
  // ".download" ending.
  test::RunPatientlyUntil([&] { return Strays().empty(); });
  EXPECT_TRUE(download->IsError());
  EXPECT_EQ(ReadFile(data_ / "file"), "old");
}

}  // namespace
}  // namespace moonleaf::test
