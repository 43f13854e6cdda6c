#include <gmock/gmock.h>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Crypto.h"
#include "engine/storage/Store.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/app/Game.h"
#include "framework/log/Log.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/resources/update/DownloadManager.h"
#include "framework/resources/update/ZHttpDownloader.h"
#include "framework/settings/Settings.h"
#include "framework/ui/LoadingUI.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/ZUIMsgBox.h"
#include "support/BareGame.h"
#include "support/HttpServer.h"
#include "support/LogWatch.h"
#include "support/Patience.h"

namespace moonleaf {
namespace {

using enum UpdateErrorType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = test::HttpServer::Answer;
using Paths = std::vector<std::string>;

const std::string kVersion = "Linux-version.txt";
const std::string kList = "Bundles/Linux/filelist.txt";
const std::string kBundle = "Bundles/Linux/new/odd name.ab";
const std::string kLua = "lua.zip";
const std::string kTables = "setting.zip";

Bytes Zip(const Archive::Entries& entries) {
  return Archive::Build(entries, Archive::Compression::Deflate);
}

FileList Listed(const std::string& path, const Bytes& bytes) {
  return {path, ToUpper(ToHex(Md5(bytes))), static_cast<int>(bytes.size())};
}

std::string Line(const std::string& path, const Bytes& bytes) {
  return Listed(path, bytes).ToFilelistFormat() + "\r\n";
}

// A server whose release changes a script and a table, and adds a bundle.
struct Cdn {
  void Publish() {
    files[kLua] = Zip(scripts);
    files[kList] = *ReadFile(Application::ContentFolder() / kList) +
                   Line("new/odd name.ab", files[kBundle]) + moreListed;
    files[kVersion] = "# a comment\n" + Line(kLua, files[kLua]) + Line(kTables, files[kTables]) +
                      Line("filelist.txt", files[kList]);
    for (const auto& [path, bytes] : files) Serve(path, {bytes});
  }
  void Serve(const std::string& path, Answer answer) { server.Serve("/" + path, answer); }

  // Since the last call.
  Paths TakeRequests() {
    Paths paths;
    const auto all = server.Requests();
    for (; taken < all.size(); ++taken) paths.push_back(all[taken].path.substr(1));
    return paths;
  }

  test::HttpServer server;
  Archive::Entries scripts = {{"Main.luac", test::BareGame::kMain + Bytes("import('A/B')")},
                              {"A\\B.luac", "updated = true"}};
  std::map<std::string, Bytes> files = {
      {kTables, Zip({{"BattleLevel.csv", "Level\tExp\nint\tint\n1\t777"}})},
      {kBundle, Zip({{AssetBundle::kNameEntry, "new/odd name.ab"}, {"odd name.template", "{}"}})}};
  std::string moreListed;
  size_t taken = 0;
};

class HotUpdate : public testing::Test {
 protected:
  HotUpdate() {
    Store::SetString("langId", "en");
    cdn_.Publish();
  }

  static DownloadManager& Manager() { return DownloadManager::Instance(); }

  // What the message box says; empty while it is closed.
  static std::string Message() {
    const auto box = UIModule::Instance().GetExistUI<ZUIMsgBox>();
    return box && box->info ? box->info->Message : "";
  }
  static bool Asks() { return Contains(Message(), "Download it now?"); }
  static bool HasEnded() { return Manager().DownloadFinish() || Manager().ErrorType() != None; }

  void Choose(std::string_view button) { game_.Click("MsgBox", button); }

  void AwaitQuestion() {
    test::RunPatientlyUntil([] { return Asks() || HasEnded(); });
  }

  void AgreeAndWait() {
    AwaitQuestion();
    if (Asks()) Choose("btnOk");
    test::RunPatientlyUntil(HasEnded);
  }

  // The check keeps nothing in memory, so running it again is what the next start does.
  Paths RequestsOfNextStart() {
    cdn_.TakeRequests();
    const TaskHandle check = ZSGame::TaskHost().StartTask(Manager().CheckDownload());
    AgreeAndWait();
    test::RunPatientlyUntil([&] { return !check.IsRunning(); });
    return cdn_.TakeRequests();
  }

  Paths Strays() const {
    Paths strays;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outside_.Path())) {
      const std::string path = entry.path();
      const bool isOutside = !path.starts_with(data_.string());
      if (isOutside || path.ends_with(".download") || Contains(path, "evil"))
        strays.push_back(path);
    }
    return strays;
  }

  Cdn cdn_;
  test::TempFolder outside_;
  Path data_ = outside_ / "data";
  test::BareGame game_{
      {.data = data_, .settings = {"IsDownloadRes=true", "resUrl=" + cdn_.server.Url("/")}}};
};

TEST_F(HotUpdate, BringsAScriptATableAndABundleIntoThisRunAndFetchesThemOnce) {
  Game::Launch();
  AwaitQuestion();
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
  EXPECT_FALSE(IsFile(data_ / kLua));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));

  // What a later release leaves alone keeps its line.
  cdn_.scripts["C.luac"] = "";
  cdn_.Publish();
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kLua));
  cdn_.files[kBundle] += "longer";
  cdn_.Publish();
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kList, kBundle));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));
}

TEST_F(HotUpdate, ShowsItsProgressAndQuitsWithoutAHalfWrittenFile) {
  cdn_.Serve(kBundle, {.body = cdn_.files[kBundle], .stallAt = 10});
  Game::Launch();
  AwaitQuestion();
  Choose("btnOk");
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
  EXPECT_THAT(cdn_.TakeRequests(), ElementsAre(kVersion, kList));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion, kList, kLua, kTables, kBundle));
}

TEST_F(HotUpdate, UnpacksWhatAnInterruptedStartHasLeft) {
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
  test::RunPatientlyUntil([&] { return cdn_.server.Requests().back().path == "/" + kBundle; });
  test::RunSeconds(5.1);
  test::RunPatientlyUntil([] { return !Message().empty(); });
  EXPECT_THAT(Message(), HasSubstr("DownloadError"));
  Choose("btnCancel");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(HotUpdate, ADownloadGoesOnFromItsDraftIfTheServerCan) {
  const Bytes& bytes = cdn_.files[kBundle];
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
  test::RunPatientlyUntil([&] { return download->Progress() > 0; });
  test::ExpectError("Not finish but Dispose");
  download->Dispose();
  test::RunPatientlyUntil([&] { return Strays().empty(); });
  EXPECT_TRUE(download->IsError());
  EXPECT_EQ(ReadFile(data_ / "file"), "old");
}

struct Fault {
  const char* name;
  std::function<void(Cdn&)> cause;
  UpdateErrorType error;
  std::string logged;  // as an error, if at all
  Paths retried;       // from a mended server, after the version file
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

auto Answering(std::string path, std::function<void(Answer&)> change) {
  return [=](Cdn& cdn) {
    Answer answer{cdn.files[path]};
    change(answer);
    cdn.Serve(path, answer);
  };
}

auto Listing(std::string path) {
  return [=](Cdn& cdn) {
    cdn.moreListed = Line(path, "evil");
    cdn.Publish();
    cdn.Serve("*", {"evil"});
  };
}

auto Archiving(std::string name) {
  return [=](Cdn& cdn) {
    cdn.scripts[Replace(name, "$", Application::DataFolder().parent_path().string())] = "evil";
    cdn.Publish();
  };
}

void Missing(Answer& answer) { answer.status = 404; }
void Garbled(Answer& answer) { answer.body[40] ^= 1; }
void Padded(Answer& answer) { answer.body += "more"; }
void CutShort(Answer& answer) { answer.hangUpAt = 40; }
void Silent(Answer& answer) { answer.stallAt = 0; }

const Paths kAll = {kList, kLua, kTables, kBundle};

const Fault kFaults[] = {
    {"NoVersion", Answering(kVersion, Missing), RemoteVersionError, "404", kAll},
    {"SilentVersionSlow", Answering(kVersion, Silent), RemoteVersionError, "too slow", kAll},
    {"NoList", Answering(kList, Missing), FilelistnError, "404", kAll},
    {"WrongList", Answering(kList, Garbled), FilelistnError, "is not the one", kAll},
    {"ClimbingPath", Listing("../../../evil"), FilelistnError, "leaves the folder", kAll},
    {"BackslashedPath", Listing("..\\..\\..\\evil"), FilelistnError, "leaves the folder", kAll},
    {"AbsolutePath", Listing("/evil"), FilelistnError, "leaves the folder", kAll},
    {"WrongScripts", Answering(kLua, Garbled), DownloadError, "another size or digest", {kLua}},
    {"LongTables", Answering(kTables, Padded), DownloadError, "longer than listed", {kTables}},
    {"NoBundle", Answering(kBundle, Missing), DownloadError, "404", {kList, kBundle}},
    {"ShortBundle", Answering(kBundle, CutShort), DownloadError, "WWW Error", {kList, kBundle}},
    {"ClimbingEntry", Archiving("z/../../../evil"), ZipError, "", {kLua}},
    {"AbsoluteEntry", Archiving("$/evil"), ZipError, "", {kLua}},
};

class FaultyHotUpdate : public HotUpdate, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyHotUpdate, IsToldLetsTheGameStartAndIsMadeUpForNextTime) {
  const Fault& fault = GetParam();
  const Archive::Entries soundScripts = cdn_.scripts;
  fault.cause(cdn_);
  if (!fault.logged.empty()) test::ExpectError(fault.logged);
  Game::Launch();
  AgreeAndWait();
  test::RunPatientlyUntil([] { return !Message().empty(); });
  test::RunSeconds(2);
  EXPECT_FALSE(game_.IsReady());
  EXPECT_THAT(Message(), HasSubstr(std::string(EnumName(fault.error))));
  Choose("btnOk");
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  EXPECT_THAT(Strays(), IsEmpty());
  EXPECT_EQ(game_.Lua("return updated").IsNil(), std::ranges::count(fault.retried, kLua) > 0);
  EXPECT_EQ(IsFile(data_ / kBundle), std::ranges::count(fault.retried, kBundle) == 0);

  cdn_.scripts = soundScripts;
  cdn_.moreListed.clear();
  cdn_.Publish();
  Paths expected = fault.retried;
  expected.insert(expected.begin(), kVersion);
  EXPECT_THAT(RequestsOfNextStart(), ElementsAreArray(expected));
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));
}

INSTANTIATE_TEST_SUITE_P(, FaultyHotUpdate, testing::ValuesIn(kFaults),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace moonleaf
