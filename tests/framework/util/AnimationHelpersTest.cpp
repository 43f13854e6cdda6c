/*
 * Checks the timer, skeleton and sprite helpers against simulated time. Each test puts the
 * component on a new scene object, steps the game and compares which callbacks have run and when.
 * One test does the same from Lua, where optional arguments are left out.
 */
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/LuaState.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/SpriteAnimator.h"
#include "framework/util/Timer.h"
#include "support/Frames.h"
#include "support/Pictures.h"

namespace moonleaf {
namespace {

using Brimo::Timer;
using test::RunSeconds;

TEST(TimerTest, ElapsesOnTheRightStepsAndRemovesItself) {
  struct Case {
    float delay;
    bool jump;
    std::vector<int> steps;  // the completion's is negative
  };
  // An interval of 1 is 50 steps. Without `jump` the first tick comes after the delay or one
  // interval, whichever is longer: 0.5 still gives step 50, while 2 gives step 100. With `jump`
  // and no delay it comes on step 1. The completion follows one interval after the third tick, as
  // 200 follows 150.
  for (const Case& c :
       {Case{0, false, {50, 100, 150, -200}}, Case{0, true, {1, 51, 101, -151}},
        Case{0.5f, false, {50, 100, 150, -200}}, Case{2, false, {100, 150, 200, -250}}}) {
    const Ref<Timer> timer = SceneObject::Create("host").Add<Timer>();
    std::vector<int> steps;
    int step = 0;
    timer->Play(
        1, 3, [&](Timer&) { steps.push_back(step); }, [&](Timer&) { steps.push_back(-step); },
        c.delay, c.jump);
    while (++step < 300) test::RunSteps(1);
    EXPECT_EQ(steps, c.steps);
    EXPECT_FALSE(timer);
  }
}

TEST(TimerTest, WaitsToBePlayedAndSurvivesARestartFromItsCompletion) {
  const Ref<Timer> timer = SceneObject::Create("host").Add<Timer>();
  RunSeconds(3);
  EXPECT_EQ(timer->currentTime, 0);
  int ticks = 0;
  // The completion plays the same timer again, now with the count 0, which sets no limit. The
  // removal that otherwise follows a completion must not hit the restarted timer, or the ticks
  // would be missing and the Ref empty.
  timer->Play(0.5f, [&](Timer& self) {
    self.Play(
        1, 0, [&](Timer&) { ++ticks; }, nullptr);
  });
  RunSeconds(5.5);
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(timer);
}

TEST(SpineUtilTest, CallsBackOnceWhenThatAnimationCompletesOnThatTrack) {
  auto& skeleton = SceneObject::Create("body").Add<SkeletonRenderer>();
  const Value source = ParseJson(R"({"animations": {"a": {"duration": 1}, "b": {"duration": 1}}})");
  skeleton.SetData(std::make_shared<SkeletonData>("body", source, nullptr));
  int calls = 0;
  // "b" replaces this animation on track 0, and the "a" that completes on track 1 does not count
  // for it, so `calls` is still 0 after two seconds. The callback stays registered all the same.
  SpineUtil::PlayAni(skeleton, "a", [&] { ++calls; });
  SpineUtil::PlayAni(skeleton, "b");
  SpineUtil::PlayAni(skeleton, "a", {}, 1);
  RunSeconds(2);
  EXPECT_EQ(calls, 0);
  // Now "a" completes on track 0, within 0.9 s because the 4 speeds it up. The callback left from
  // before and this one each run once: 1 + 10 = 11.
  SpineUtil::PlayAni(
      skeleton, "a", [&] { calls += 10; }, 0, true, 4);
  RunSeconds(0.9);
  EXPECT_EQ(calls, 11);
  SpineUtil::ResetAni(skeleton);
  EXPECT_EQ(skeleton.Current(0), nullptr);
  // An empty Ref has to be accepted without a crash.
  SpineUtil::PlayAni(Ref<SkeletonRenderer>(), "a");
}

TEST(SpineUtilTest, ScriptsPlayTimersAndSkeletonsLeavingOutWhatTheyNeedNot) {
  auto& skeleton = SceneObject::Create("body").Add<SkeletonRenderer>();
  skeleton.SetData(std::make_shared<SkeletonData>(
      "body", ParseJson(R"({"animations": {"a": {"duration": 1}}})"), nullptr));
  LuaState lua;
  lua.Run(R"(
    counts = { interval = 0, complete = 0, once = 0, animation = 0 }
    local function count(name) return function() counts[name] = counts[name] + 1 end end
    SceneObject.Create("counted"):AddComponent("Timer"):Play(0.5, 2, count("interval"), count("complete"))
    SceneObject.Create("once"):AddComponent("Timer"):Play(1, count("once"))
    local body = World.Find("body"):GetComponent("SkeletonRenderer")
    assert(SpineUtil.IsHasAnimation(body, "a") and not SpineUtil.IsHasAnimation(body, "b"))
    SpineUtil.PlayAni(body, "a", count("animation"))
  )",
          "Helpers");
  // Two intervals of 0.5 and one more before the completion end at 1.5, so 1.75 is clear of the
  // last callback.
  RunSeconds(1.75);
  lua.Run("assert(counts.interval == 2 and counts.complete == 1 and counts.animation == 1)",
          "Helpers");
  RunSeconds(0.5);
  lua.Run("assert(counts.once == 1 and World.Find('counted'):GetComponent('Timer') == nil)",
          "Helpers");
}

TEST(SpriteAnimatorTest, StartsAtItsFrameAndWraps) {
  SceneObject& object = SceneObject::Create("flag");
  const auto& renderer = object.Add<SpriteRenderer>();
  auto& animator = object.Add<SpriteAnimator>();
  for (int i = 0; i < 3; ++i) animator.m_clips.push_back(test::SpriteOf(Picture(1, 1)));
  animator.frame = 1;
  // A clip lasts 0.1 s and is looked at halfway, at 0.05, 0.15, 0.25 and 0.35, so rounding at the
  // changes does not matter. Starting from frame 1, three clips give 1, 2, 0, 1.
  for (const int shown : {1, 2, 0, 1}) {
    RunSeconds(0.05);
    EXPECT_EQ(renderer.sprite, animator.m_clips[shown]);
    RunSeconds(0.05);
  }
}

}  // namespace
}  // namespace moonleaf
