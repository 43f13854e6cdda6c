/*
 * Checks the path of a log line from the call through level filter and formatting to callbacks,
 * error event and file, for C++ and Lua callers. The log's level, frame number and callbacks are
 * static state, so the tests set what they depend on. Tests that read files first make a
 * TempApplication, which gives them a data folder of their own. The remaining tests cover the cost
 * files, stopwatches and the frame rate text.
 */
#include "framework/log/Log.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/World.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Text.h"
#include "framework/app/AppConfig.h"
#include "framework/log/FpsWatcher.h"
#include "framework/log/LogFileManager.h"
#include "framework/log/LogFileRecorder.h"
#include "framework/log/ZProfiler.h"
#include "framework/util/MainThreadCall.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/TempApplication.h"

namespace moonleaf {
namespace {

using namespace testing;

// Gives the lines of the first file whose name starts with the prefix, or none if there is no such
// file. Directory order is unspecified, so the prefix must fit a single file.
std::vector<std::string> LinesOfDataFile(std::string_view prefix) {
  for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder())) {
    if (entry.path().filename().string().starts_with(prefix)) return SplitLines(*ReadFile(entry));
  }
  return {};
}

TEST(Log, FiltersFormatsAndPlacesLines) {
  std::vector<std::string> lines, errors;
  Log::AddLogCallback([&](std::string_view text, LogLevel) { lines.emplace_back(text); });
  Log::LogErrorEvent.Connect([&](std::string error) { errors.push_back(error); });
  test::ExpectError("x {1}");
  Log::TotalFrame = 12;

  Log::Trace("dropped");
  Log::Info("a {0}", 1.5f);
  Log::LogLevel = LogLevel::Warning;
  // Formatting this would fail, as there is no argument 9; it passes because the level is checked
  // first.
  Log::Info("not even formatted {9}", 1);
  // Without arguments the text is not treated as a format, so the braces survive.
  Log::Error("x {1}");

  EXPECT_THAT(
      lines,
      ElementsAre(MatchesRegex(R"(\[Info\] [0-9:]{8}\.[0-9]{3}\(frame:12,mem:[0-9.]+MB\)a 1.5)"),
                  ContainsRegex("x \\{1\\}\n\n.*LogTest.cpp:[0-9]+\t")));
  // The event carries the bare message, without the level, time and stack that the callback's line
  // has.
  EXPECT_THAT(errors, ElementsAre("x {1}"));
  EXPECT_THAT([] { Debuger::Assert(false, "need {0}", 3); },
              ThrowsMessage<AssertionError>(EndsWith(" Assert Failed! need 3")));
}

TEST(Log, ScriptErrorsArePlacedAtTheirCaller) {
  std::vector<std::string> lines;
  Log::AddLogCallback([&](std::string_view text, LogLevel) { lines.emplace_back(text); });
  test::ExpectError("");
  LuaState lua;
  lua.Run(R"(Log.Error("a {0}", 1)
             Log.LogError("b")
             local function report(error, level) Log.LogErrorWithStack(error, level) end
             report("c")
             report("d", 2)
             report("e", 99)
             Log.LogException("f")
             pcall(Log.Error, "g"))",
          "UI/Lines");
  EXPECT_THAT(lines, ElementsAre(HasSubstr("a 1\n\nUI/Lines:1\tmain"),
                                 HasSubstr("b\n\nUI/Lines:2\t"), HasSubstr("c\n\nUI/Lines:3\t"),
                                 HasSubstr("d\n\nUI/Lines:5\t"), HasSubstr("e\n\nUI/Lines:6\t"),
                                 HasSubstr("Exception: f , main\n\nUI/Lines:7\tmain"),
                                 HasSubstr("g\n\nUI/Lines:8\t")));
}

TEST(Log, ThreadsWriteWholeLinesToTheFile) {
  const test::TempApplication app;
  EXPECT_FALSE(Log::HasLogFile());
  {
    const auto write = [] {
      for (int i = 0; i < 50; ++i) Log::LogToFile("line {0}", i);
    };
    // The threads join at the end of this block, so both have written their 50 lines before the
    // file is read.
    const std::jthread one(write), two(write);
  }
  EXPECT_THAT(SplitLines(*ReadFile(Log::GetLogPath())),
              AllOf(SizeIs(100), Each(MatchesRegex(R"(\[FILE\] [0-9:]{8}\.[0-9]{4}line [0-9]+)"))));
}

TEST(Log, ScriptsHearOtherThreadsOnTheMainOne) {
  SceneObject::Create("start").Add<MainThreadCall>();
  LuaState lua;
  lua.Run("id = Log.AddLogCallback(function(text) heard = text end) Log.Info('{0:F1}', 2)", "Log");
  EXPECT_THAT(lua.GetGlobal("heard").AsString(), EndsWith(")2.0"));
  // The script must not run on this thread, so the line waits for MainThreadCall and is heard in
  // the next frame.
  std::thread([] { Log::Warning("from afar"); }).join();
  test::RunFrames(1);
  EXPECT_THAT(lua.GetGlobal("heard").AsString(), EndsWith("mem:0MB)from afar"));
  lua.Run("Log.RemoveLogCallback(id)", "Log");
}

TEST(Log, KeepsTheDesktopLogAndTheCostFiles) {
  const test::TempApplication app;
  LogFileManager::Start();
  EngineLog::Info("kept");
  LogFileManager::Destory();
  EngineLog::Info("too late");
  EXPECT_THAT(LinesOfDataFile("log_"), ElementsAre("kept"));

  // Saving is still off here, so this line must not show up in the file below.
  LogFileRecorder::WriteLoadAbLog("unasked", 1);
  AppConfig::IsSaveCostToFile = true;
  LogFileRecorder::WriteLoadAbLog("ui/main", 0.12345f);
  EXPECT_THAT(LinesOfDataFile("profiler_loadab_"), ElementsAre("AB资源,耗时", "ui/main,0.123"));

  test::ExpectError("Cannot open");
  // A folder holds the wanted name, so the recorder reports the failed opening and goes on with
  // taken_0.txt.
  std::filesystem::create_directory(Application::DataFolder() / "taken.txt");
  LogFileRecorder(Application::DataFolder() / "taken.txt", LogFileRecorder::Mode::Create)
      .WriteLine("a");
  EXPECT_THAT(LinesOfDataFile("taken_0.txt"), ElementsAre("a"));
}

TEST(ZProfiler, ForgetsAWatchOnceItHasEnded) {
  const test::TempApplication app;
  ZProfiler::BeginWatch("open");
  ZProfiler::EndWatch("open");
  EXPECT_THAT(*ReadFile(Log::GetLogPath()), HasSubstr("[Watcher] open, CostTime: "));
  test::ExpectError("Not exist Stopwatch: open");
  // The first EndWatch removed the stopwatch, so a second one logs an error and returns a cost of
  // 0.
  EXPECT_EQ(ZProfiler::EndWatch("open").costTime, 0);
}

TEST(FpsWatcher, ShowsTheFrameRate) {
  FpsWatcher watcher(0.95f);
  for (int i = 0; i < 3; ++i) {
    // A sixteenth of a second is exact in binary, so the rate comes out as 16 without rounding
    // trouble.
    RunFrame(1.0 / 16);
    watcher.OnUIUpdate();
  }
  EXPECT_THAT(World::Find("FPSText")->Require<Text>().GetText(), StartsWith("FPS: 16 (mem:"));
}

}  // namespace
}  // namespace moonleaf
