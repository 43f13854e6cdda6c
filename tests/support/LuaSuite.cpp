/*
 * Turns a Lua file into GoogleTest tests. The constructor reads the file once and registers a
 * LuaTest for each matching line, so it has to run before RUN_ALL_TESTS; each test then runs the
 * file again in its own Lua state.
 */
#include "support/LuaSuite.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Files.h"
#include "engine/script/LuaState.h"

namespace moonleaf::test {
namespace {

constexpr std::string_view kTestPrefix = "function tests.";

// The comparison walks the keys of both tables, so a key that only one of them has is found too.
// Level 2 in the errors puts the blame on the line that called the helper.
constexpr std::string_view kHelpers = R"lua(
  tests = {}

  local function difference(actual, expected, path)
    if type(actual) == "table" and type(expected) == "table" then
      for _, keys in ipairs { actual, expected } do
        for key in pairs(keys) do
          local found = difference(actual[key], expected[key], path .. "." .. tostring(key))
          if found then return found end
        end
      end
    elseif actual ~= expected or type(actual) == "number" and math.type(actual) ~= math.type(expected) then
      return ("%s is %s, not %s"):format(path, actual, expected)
    end
  end

  function same(actual, expected)
    local found = difference(actual, expected, "the value")
    if found then error(found, 2) end
  end

  function raises(text, f, ...)
    local ok, message = pcall(f, ...)
    if ok or not message:find(text, 1, true) then
      error(("expected an error with '%s', got %s"):format(text, ok and "none" or message), 2)
    end
  end
)lua";

class LuaTest : public testing::Test {
 public:
  LuaTest(std::string path, std::string source, std::string name)
      : path_(std::move(path)), source_(std::move(source)), name_(std::move(name)) {}

  // The helpers go first, because they create the global table that the file adds its functions
  // to.
  void TestBody() override {
    LuaState lua;
    lua.AddBuiltInModules();
    lua.Run(kHelpers, "helpers");
    lua.Run(source_, path_);
    lua.GetGlobal("tests")[name_].Call();
  }

 private:
  std::string path_;
  std::string source_;
  std::string name_;
};

}  // namespace

LuaSuite::LuaSuite(const std::string& path) {
  const Path file = Path(MOONLEAF_TESTS_DIR) / path;
  // Throws if the file can't be read.
  const std::string source = ReadFile(file).value();
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    // Only a definition at the very start of a line counts; an indented one is not registered.
    if (!line.starts_with(kTestPrefix)) continue;
    // "function tests.Adds()" is cut at the bracket, then loses the prefix, and gives "Adds".
    const std::string name = line.substr(0, line.find('(')).substr(kTestPrefix.size());
    // Copies its strings, since the test is created long after this loop. GoogleTest deletes it.
    testing::RegisterTest(file.stem().c_str(), name.c_str(), nullptr, nullptr, file.c_str(), 1,
                          [=] { return new LuaTest(path, source, name); });
  }
}

}  // namespace moonleaf::test
