/*
 * Works in temporary folders to check that writes are all or nothing and that unreadable paths
 * give an empty result, and tests path names without touching the disk.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace moonleaf {
namespace {

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const test::TempFolder folder;
  WriteFile(folder / "a/b", Bytes("\0x", 2));
  // The folder "a" exists because writing "a/b" created it, so a file cannot take its place.
  EXPECT_THROW(WriteFile(folder / "a", "over a folder"), std::system_error);
  EXPECT_EQ(ReadFile(folder / "a/b"), Bytes("\0x", 2));
  EXPECT_FALSE(ReadFile(folder / "a"));
  // The one entry is "a"; a temporary file left by the failed write would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, AMappedFileHoldsItsBytesAndAnythingElseNone) {
  const test::TempFolder folder;
  WriteFile(folder / "a/b", Bytes("\0xy", 3));
  WriteFile(folder / "empty", "");
  const MappedFile mapped(folder / "a/b");
  EXPECT_EQ(std::string_view(mapped.Contents().data(), mapped.Contents().size()), Bytes("\0xy", 3));
  for (const char* none : {"a", "empty", "missing"}) {
    EXPECT_TRUE(MappedFile(folder / none).Contents().empty()) << none;
  }
}

TEST(Files, KnowsNamesThatLeaveTheirFolder) {
  // Dots inside a longer name, as in "..b", do not climb. Backslashes separate folders as slashes
  // do, so "a\..\..\b" is refused below.
  for (const char* name : {"a", "a/..b/c..", "./a", "a\\b"}) EXPECT_TRUE(IsSafeRelativePath(name));
  for (const char* name : {"", "/a", "\\a", "..", "a/../../b", "a\\..\\..\\b", "C:/a"}) {
    EXPECT_FALSE(IsSafeRelativePath(name)) << name;
  }
}

}  // namespace
}  // namespace moonleaf
