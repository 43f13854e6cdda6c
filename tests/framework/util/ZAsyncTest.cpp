/*
 * Checks chains of asynchronous steps and the queue that carries calls from worker threads to the
 * main thread. The tests build a chain or fill the queue, run single frames and read a trace
 * string to which each step adds a letter. Frames matter because waiting steps and queued calls
 * move on only while the game runs.
 */
#include "framework/util/ZAsync.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/LuaState.h"
#include "framework/util/MainThreadCall.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

TEST(ZAsync, RunsStepsInOrderAndIsFinishedOnlyWhenIdle) {
  std::string trace;
  const auto chain = ZAsync::Start([&] { trace += "a"; })->WaitForFrames(0);
  // The first action and a wait of zero frames are done within the call, before any frame has run.
  EXPECT_TRUE(chain->IsFinished());
  const TaskHandle finish = chain->WaitForFrames(2)->Then([&] { trace += "b"; })->WaitFinish();
  test::RunFrames(1);
  EXPECT_EQ(trace, "a");
  EXPECT_TRUE(finish.IsRunning());
  test::RunFrames(1);
  EXPECT_EQ(trace, "ab");
  test::RunFrames(1);
  EXPECT_FALSE(finish.IsRunning());
}

TEST(ZAsync, AConditionTimesOutOnGameTime) {
  const auto chain = ZAsync::Start()->When([] { return false; }, 1);
  // The time-out of one second must not advance while the scale is 0. Afterwards 0.9 s are too few
  // and 1.1 s enough; the chain then logs the error and ends instead of hanging.
  Time::SetScale(0);
  test::RunSeconds(2);
  Time::SetScale(1);
  test::RunSeconds(0.9);
  EXPECT_FALSE(chain->IsFinished());
  test::ExpectError("A WHEN Timeout");
  test::RunSeconds(0.2);
  EXPECT_TRUE(chain->IsFinished());
}

TEST(ZAsync, WorkersReportToTheMainThreadAndStopAtQuit) {
  std::latch reported(1);
  std::string trace;
  const auto note = [&] { trace += Application::IsMainThread() ? "m" : "w"; };
  // Calling next() moves the chain on, not the return of this function, which spins until the
  // quit. The latch is released after the worker's last write to `trace`, so the main thread can
  // read it without a race.
  const auto work = [&](Action next) {
    note();
    ZAsync::AddMainThreadCall(note);
    next();
    reported.count_down();
    while (!ZAsync::StopRequested()) std::this_thread::yield();
  };
  const auto chain = ZAsync::Start()->Thread(work)->Then(note)->WaitForFrames(1)->Then(note);
  reported.wait();
  test::RunFrames(1);
  EXPECT_EQ(trace, "wmm");
  // The chain still has a wait and a note ahead. After the shutdown neither may run, so the trace
  // stays as it was.
  Application::ShutDown();
  test::RunFrames(2);
  EXPECT_EQ(trace, "wmm");
}

TEST(ZAsync, ScriptsChooseTheKindOfStepByItsParameters) {
  LuaState lua;
  // The function given to Then takes a parameter, so the step lasts until go() calls it. The one
  // given to Thread takes two and gets "b" first, then next.
  lua.Run(R"(
    trace = ""
    chain = ZAsync.Start(function() trace = trace .. "a" end)
      :Then(function(next) go = next end)
      :Thread(function(param, next) trace = trace .. param; next() end, "b")
      :When(function() return trace:find("b") end, 1)
    assert(trace == "a" and not chain.IsFinished)
    go()
  )",
          "Chain");
  test::RunFrames(1);
  lua.Run("assert(trace == 'ab' and chain.IsFinished)", "Chain");
}

TEST(MainThreadCall, AnActionMayFailOrQueueAnother) {
  SceneObject::Create("start").Add<MainThreadCall>();
  std::string trace;
  test::ExpectError("broken");
  // The thread is joined before a frame runs, so the queue is complete and its order is fixed.
  std::thread([&] {
    MainThreadCall::AddCall([&] { MainThreadCall::AddCall([&] { trace += "b"; }); });
    MainThreadCall::AddCall([] { throw std::runtime_error("broken"); });
    MainThreadCall::AddCall(nullptr);
    MainThreadCall::SafeCallback([&] { trace += "a"; });
  }).join();
  // An action queued by a running action waits for a later frame, so "b" is still missing. The
  // exception of the second action is logged and does not keep "a" from running.
  test::RunFrames(1);
  EXPECT_EQ(trace, "a");
  test::RunFrames(2);
  EXPECT_EQ(trace, "ab");

  LuaState lua;
  lua.Run("MainThreadCall.SafeCallback(function() queued = true end)", "Queue");
  test::RunFrames(1);
  lua.Run("assert(queued)", "Queue");
}

}  // namespace
}  // namespace moonleaf
