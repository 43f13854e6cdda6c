// A download server at fault in each way we know of, then mended.
#include "framework/resources/HotUpdateFixture.h"

#include <gmock/gmock.h>

#include "battle/combat/Ids.h"
#include "framework/app/Game.h"
#include "framework/settings/Settings.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

using enum UpdateErrorType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = HttpServer::Answer;

// One row of the test: how the server is spoilt, which error the player is told of, and what the
// following start must ask for again.
struct Fault {
  const char* name;
  std::function<void(Cdn&)> cause;
  UpdateErrorType error;
  std::string logged;  // as an error, if at all
  Paths retried;       // from a mended server, after the version file
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// Starts from the right answer for the path and changes a copy, leaving the published file itself
// intact. Captures are by value because the returned function runs long after the table of faults
// was built.
auto Answering(std::string path, std::function<void(Answer&)> change) {
  return [=](Cdn& cdn) {
    Answer answer{cdn.files[path]};
    change(answer);
    cdn.Serve(path, answer);
  };
}

// The path goes into the list before publishing, so the version file agrees with the list and the
// path itself is what gets refused.
auto Listing(std::string path) {
  return [=](Cdn& cdn) {
    cdn.moreListed = Line(path, "evil");
    cdn.Publish();
    cdn.Serve("*", {"evil"});
  };
}

// Publishing after the change makes size and digest fit the spoilt archive, so the fault comes to
// light only in unpacking. A $ stands for the folder above the data folder and is replaced when
// the fault is caused, since that folder is not known earlier.
auto Archiving(std::string name) {
  return [=](Cdn& cdn) {
    cdn.scripts[Replace(name, "$", Application::DataFolder().parent_path().string())] = "evil";
    cdn.Publish();
  };
}

auto Tabling(std::string name, Bytes table) {
  return [=](Cdn& cdn) {
    cdn.tables[name] = table;
    cdn.Publish();
  };
}

void Missing(Answer& answer) { answer.status = 404; }
// Flips one bit and keeps the size, so only the digest can tell. The body must be longer than 40
// bytes.
void Garbled(Answer& answer) { answer.body[40] ^= 1; }
void Padded(Answer& answer) { answer.body += "more"; }
void CutShort(Answer& answer) { answer.hangUpAt = 40; }
void Silent(Answer& answer) { answer.stallAt = 0; }

// In the order of the requests, which the test compares as well.
const Paths kAll = {kList, kLua, kTables, kBundle};

// A fault in the version file or list stops the update before any download, so everything is asked
// for again. A bad archive costs only itself, while a missing bundle brings the list along. An
// empty logged text means that no error is expected in the log.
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
    {"NeededRowMissing",
     Tabling("ComConfig.csv", "Id\tParam1\nint\tint\n8\t2\n10\t1"),
     ZipError,
     "The update's ComConfig has no row 5",
     {kTables}},
    {"HeroMissing",
     Tabling("Bio.csv", "Id\tName\nint\tstring\n1\tNinja"),
     ZipError,
     "The update's Bio has no row named Player",
     {kTables}},
};

class FaultyHotUpdate : public HotUpdate, public testing::WithParamInterface<Fault> {};

// Runs the update into the fault, lets the player dismiss the message, and checks that the game
// starts with whatever parts did arrive. The server is then mended, and the next start must fetch
// just the missing parts.
TEST_P(FaultyHotUpdate, IsToldLetsTheGameStartAndIsMadeUpForNextTime) {
  const Fault& fault = GetParam();
  // Kept because the cause may change both in place; the mending below needs the sound ones.
  const Archive::Entries soundScripts = cdn_.scripts;
  const Archive::Entries soundTables = cdn_.tables;
  fault.cause(cdn_);
  if (!fault.logged.empty()) test::ExpectError(fault.logged);
  Game::Launch();
  AgreeAndWait();
  ASSERT_EQ(Manager().ErrorType(), fault.error);
  test::RunPatientlyUntil([] { return !Message().empty(); });
  // Time for the game to start by itself, which it must not do before the button is pressed.
  test::RunSeconds(2);
  EXPECT_FALSE(game_.IsReady());
  EXPECT_THAT(Message(), HasSubstr(std::string(EnumName(fault.error))));
  Choose("btnOk");
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  EXPECT_THAT(Strays(), IsEmpty());
  // The update's script sets this global, so it is nil exactly when the scripts are among the
  // files to be retried.
  EXPECT_EQ(game_.Lua("return updated").IsNil(), std::ranges::count(fault.retried, kLua) > 0);
  EXPECT_EQ(IsFile(data_ / kBundle), std::ranges::count(fault.retried, kBundle) == 0);
  EXPECT_EQ(BattleLevelSettings::Get(1)->Exp == 777,
            std::ranges::count(fault.retried, kTables) == 0);
  // Holds even where the update's ComConfig lacked a row, as a refused table must not replace the
  // usable one.
  EXPECT_NO_THROW(ComConfigSettings::Require(ConfigId::kWaves));

  cdn_.scripts = soundScripts;
  cdn_.tables = soundTables;
  cdn_.moreListed.clear();
  // Publishing anew also has to replace the faulty answers, or the next start would fail again.
  cdn_.Publish();
  Paths expected = fault.retried;
  expected.insert(expected.begin(), kVersion);
  EXPECT_THAT(RequestsOfNextStart(), ElementsAreArray(expected));
  // With everything made up for, a further start asks for the version file and finds nothing to
  // fetch.
  EXPECT_THAT(RequestsOfNextStart(), ElementsAre(kVersion));
}

INSTANTIATE_TEST_SUITE_P(, FaultyHotUpdate, testing::ValuesIn(kFaults),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace moonleaf::test
