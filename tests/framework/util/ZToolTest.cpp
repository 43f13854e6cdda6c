/*
 * Checks the file and text helpers, the reading of arguments and the object pool, mainly where
 * input is missing or wrong: some calls throw, others log an error and go on with a default.
 * Further cases are in a Lua suite.
 */
#include "framework/util/ZTool.h"

#include <gtest/gtest.h>

#include "framework/util/Collections.h"
#include "framework/util/ZelkovaArguments.h"
#include "support/LogWatch.h"
#include "support/LuaSuite.h"
#include "support/TempFolder.h"

namespace moonleaf {
namespace {

const test::LuaSuite kScripted("framework/util/ZToolScriptTest.lua");

TEST(ZTool, WorksOnFiles) {
  const test::TempFolder folder;
  EXPECT_TRUE(ZTool::HasWriteAccessToFolder(folder.Path()));
  // The test for write access must leave nothing behind in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_FALSE(ZTool::HasWriteAccessToFolder(folder / "missing"));
  WriteFile(folder / "a", "abc");
  EXPECT_EQ(ZTool::MD5_File(folder / "a"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_THROW(ZTool::MD5_File(folder / "missing"), std::runtime_error);
}

TEST(ZTool, LogsWhatIsMissingAndGoesOn) {
  test::ExpectError("not find argument index: \"2\" in array: a");
  // {x} is no index and stays as it is. {2} is beyond the single argument, so it is logged and
  // stays too.
  EXPECT_EQ(ZTool::Format("{0}{x}{2}", {"a"}), "a{x}{2}");
  test::ExpectError("[GetArg] 1 args - offset: 1");
  EXPECT_EQ(Get<int>({5}, 1), 0);
  EXPECT_EQ(Get<int>({"five"}, 0, false), 0);
}

TEST(ObjectPool, ReusesTheLatestAndNoticesADoubleRelease) {
  ObjectPool<int> pool;
  const auto a = pool.Get(), b = pool.Get();
  test::ExpectError("already released");
  for (const auto& element : {a, b, b}) pool.Release(element);
  // The second release of b is logged but still stored. The pool holds a, b, b and gives back the
  // latest first, without making a third element.
  for (const auto& element : {b, b, a}) EXPECT_EQ(pool.Get(), element);
  EXPECT_EQ(pool.CountAll(), 2);
}

}  // namespace
}  // namespace moonleaf
