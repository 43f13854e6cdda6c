/*
 * Runs small Lua chunks and checks what crosses between Lua and C++: results, errors, tables,
 * functions and coroutines. Values that refer to Lua objects are handles into one state, so
 * several tests look at what happens when such a handle is copied, dropped, used on another thread
 * or outlives its state. Errors are expected as LuaError with the chunk's name, and mostly the
 * line, in the text.
 */
#include "engine/script/LuaState.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Random.h"

namespace moonleaf {
namespace {

using testing::HasSubstr;

auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<LuaError>(HasSubstr(text));
}

TEST(LuaState, RunsSourceAndCompiledChunks) {
  LuaState lua;
  const Bytes compiled = LuaState::Compile("local a = 1\nreturn a + given, nil", "UI/Sum");
  EXPECT_THAT([&] { lua.Run(compiled, "other"); }, FailsWith("UI/Sum:2:"));
  lua.SetGlobal("given", 2);
  EXPECT_EQ(lua.Run(compiled, "UI/Sum"), (ValueList{3, Value()}));
  EXPECT_THAT([&] { lua.Run(compiled.substr(0, 50), "Cut"); }, FailsWith("Cut"));
  EXPECT_THAT([&] { LuaState::Compile("\n\nif", "Bad"); }, FailsWith("Bad:3:"));
  // Lua puts a position only before messages that are strings, so for a table it has to come from
  // elsewhere.
  EXPECT_THAT([&] { lua.Run("error({})", "Odd"); }, FailsWith("Odd:1:"));
}

TEST(LuaState, TablesAreLiveHandles) {
  LuaState lua;
  lua.Run("t = setmetatable({b = 1, a = 2, 5}, {__index = {inherited = true}}) u = {}", "Table");
  const Value table = lua.GetGlobal("t");
  EXPECT_EQ(table, lua.GetGlobal("t"));
  EXPECT_NE(table, lua.GetGlobal("u"));
  EXPECT_EQ(table["inherited"], Value(true));
  // Indexing follows __index, but the map holds just the table's own entries; the 5 without a key
  // has index 1.
  EXPECT_EQ(table.AsMap(), (ValueMap{{1, 5}, {"a", 2}, {"b", 1}}));
  table.AsTable().Set("self", table);
  EXPECT_EQ(lua.Run("return t.self == t", "Table").at(0), Value(true));
  EXPECT_THROW(table.AsTable().Set(Value(), 1), LuaError);
  // A table cannot be shared with another state and has to be copied. This one contains itself by
  // now, so the copying must give up.
  EXPECT_THAT([&] { LuaState().SetGlobal("copy", table); }, FailsWith("too deeply"));
}

TEST(LuaState, DroppedHandlesFreeTheirValues) {
  LuaState lua;
  ValueList held = lua.Run("weak = setmetatable({{}}, {__mode = 'v'}) return weak[1]", "Weak");
  // Collects before it counts. The weak table does not keep its entry alive, so the length shows
  // whether the handle in held does.
  const Value count = lua.Load("collectgarbage() return #weak", "Count");
  EXPECT_EQ(count.Call().at(0), Value(1));
  held.clear();
  EXPECT_EQ(count.Call().at(0), Value(0));
}

TEST(LuaState, HandlesAreHarmlessOnOtherThreadsAndAfterTheEnd) {
  // The optional lets the state end while handles to it live on.
  std::optional<LuaState> lua(std::in_place);
  const ValueList held = lua->Run("return {}, function() end", "Held");
  std::thread([&] { EXPECT_THROW(held[1].Call(), LuaError); }).join();
  lua.reset();
  EXPECT_THROW(held[0]["key"], LuaError);
  EXPECT_THROW(held[1].Call(), LuaError);
}

TEST(LuaState, DiceFollowTheSeed) {
  const auto draw = [](int seed) {
    Random::SeedAll(seed);
    // The range is so wide that two seeds giving the same number by chance is next to impossible.
    return LuaState().Run("return math.random(1 << 60)", "Dice");
  };
  EXPECT_EQ(draw(1), draw(1));
  EXPECT_NE(draw(1), draw(2));
}

TEST(LuaCoroutine, RunsInStepsUntilItReturnsOrFails) {
  LuaState lua;
  const Value steps = lua.Load("local n = coroutine.yield(...)\nreturn n + 1", "Steps");
  LuaCoroutine good(lua, steps);
  // The first arguments become the chunk's "...", which yield hands straight back. The next ones
  // are what yield returns: 1 becomes n, and the result is 2.
  EXPECT_EQ(good.Resume({"a", "b"}), (ValueList{"a", "b"}));
  EXPECT_FALSE(good.IsFinished());
  EXPECT_EQ(good.Resume({1}), ValueList{2});
  EXPECT_TRUE(good.IsFinished());

  LuaCoroutine bad(lua, steps);
  bad.Resume();
  // Resumed without a value, n is nil and the addition fails. A failed coroutine counts as
  // finished too.
  EXPECT_THAT([&] { bad.Resume(); }, FailsWith("Steps:2:"));
  EXPECT_TRUE(bad.IsFinished());
}

}  // namespace
}  // namespace moonleaf
