/*
 * Checks a whole update, from packing a changed copy of the content to a game that downloads and
 * uses it. MakeNextRelease prepares the sources, Pack fills the server's folder, and the game is
 * run twice as a separate program on the same data folder. The server's count of requests tells
 * how much each run fetched.
 */
#include <gmock/gmock.h>

#include "Packer.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"

namespace moonleaf {
namespace {

// The new window needs a sprite that the old common atlas lacks, and a skeleton that only the new
// manifest tells of.
void MakeNextRelease(const Path& source) {
  std::filesystem::copy(MOONLEAF_SOURCE_DIR "/content", source,
                        std::filesystem::copy_options::recursive);
  // Puts a global in front of the script, which the condition given to the game tests as
  // "updated".
  WriteFile(source / "Lua/Main.lua", "updated = true\n" + *ReadFile(source / "Lua/Main.lua"));
  // Level 1 gets an Exp of 777, the value that the condition asks for, so an old table would fail
  // it.
  WriteFile(source / "Setting/BattleLevel.csv", "Level\tExp\nint\tint\n1\t777\n");
  WriteFile(
      source / "Art/atlas_common/novelty.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)");
  WriteFile(source / "Novelty.prefab.json", R"({
    "components": {"SpriteRenderer": {"sprite": "atlas_common/novelty"}},
    "children": {"body": {"components": {"SkeletonRenderer": {"skeleton": "daruma"}}}}})");
}

TEST(Release, UpdatesTheGameOnceSlow) {
  const test::TempFolder work;
  MakeNextRelease(work / "source");
  const pack::Options options{work / "source", work / "out", work / "cdn", MOONLEAF_PACK_CACHE};
  ASSERT_THAT(pack::Pack(options).errors, testing::IsEmpty());
  test::HttpServer server;
  server.ServeFolder(options.cdn);

  // The shell splits this line, so paths stand in single quotes and the Lua condition in double
  // quotes, which lets it contain single quotes of its own.
  const std::string start = Format(
      "'{0}/moonleaf-drive' --realtime --platform android --data '{1}' --set IsDownloadRes=true "
      "--set resUrl={2} '{3}/tests/scenarios/updated.lua' \"updated and "
      "BattleLevelSettings.Get(1).Exp == 777 and Globals.LoadSync('Novelty.prefab')\"",
      Application::ProgramFolder().string(), (work / "data").string(), server.Url("/"),
      MOONLEAF_SOURCE_DIR);
  ASSERT_EQ(std::system((start + " agree").c_str()), 0);
  const size_t requests = server.Requests().size();
  // Fetching each bundle of the content would go past this limit.
  EXPECT_LT(requests, 10u);
  // The second run does without "agree" and must meet the same condition from the data already
  // stored. One more request is enough to find that nothing is new.
  ASSERT_EQ(std::system(start.c_str()), 0);
  EXPECT_EQ(server.Requests().size(), requests + 1);
}

}  // namespace
}  // namespace moonleaf
