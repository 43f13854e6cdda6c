// Tests that are written in Lua. Each `function tests.Name()` of the file becomes a test that runs
// in a fresh state, where it can use:
//
//   same(actual, expected)    -- tables by content; 1 and 1.0 differ
//   raises(text, f, ...)      -- f(...) raises an error that contains the text
#pragma once

#include <string>

namespace moonleaf::test {

struct LuaSuite {
  // The path is relative to tests/. The file's stem names the suite.
  explicit LuaSuite(const std::string& path);
};

}  // namespace moonleaf::test
