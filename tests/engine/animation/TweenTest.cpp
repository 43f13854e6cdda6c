/*
 * Tests tweens by stepping time and reading the object's position, with letters noted by callbacks
 * to show which ran and in what order. Slide is linear, so positions follow directly from the
 * elapsed time. The tests go from single tweens through sequences and loops to killing by target
 * or scene, failures inside callbacks, and the same interface used from Lua.
 */
#include "engine/animation/Tween.h"

#include <gmock/gmock.h>

#include "engine/core/Convert.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/script/LuaState.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using test::RunFrames;
using test::RunSeconds;

class TweenTest : public testing::Test {
 protected:
  Tween Slide(float x, float seconds) {
    return Tween::LocalMoveX(object, x, seconds).SetEase(Ease::Linear);
  }
  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  // Moves time on before reading, so successive calls in a test add up.
  float XAfter(double seconds) {
    RunSeconds(seconds);
    return object.LocalPosition().x;
  }

  SceneObject& object = SceneObject::Create("object");
  std::string notes;
};

TEST_F(TweenTest, EasesOutFromTheValueFoundAfterItsDelayAndCompletesOnce) {
  const Tween tween = Tween::Move(object, {6, 0}, 1).SetDelay(0.5f).OnComplete(Note('c'));
  RunSeconds(0.25);
  object.SetPosition({2, 0});
  // The start value is read when the delay ends, after the object was put at 2. Half a second into
  // the tween the default ease has covered 0.75 of the way: 2 + 4 * 0.75 = 5.
  EXPECT_NEAR(XAfter(0.75), 5, 1e-3);
  EXPECT_EQ(XAfter(0.5), 6);
  EXPECT_FALSE(tween.IsActive());
  // Calls on a finished tween must do nothing; the notes stay at one "c".
  tween.SetLoops(3).OnComplete(Note('x')).Kill();
  RunSeconds(1);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
  Time::SetScale(0);
  Slide(1, 1);
  // Double speed brings the one-second tween to its end within the half second below.
  Tween::Scale(object, {3, 3}, 1).SetUnscaled().SetTimeScale(2);
  EXPECT_EQ(XAfter(0.5), 0);
  EXPECT_EQ(object.LocalScale(), Vec2(3, 3));
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderEvenWithinOneFrame) {
  Tween::Sequence(object)
      .AppendCallback(Note('a'))
      .Append(Slide(4, 1))
      .Join(Tween::Rotate(object, 90, 0.5f).OnComplete(Note('b')))
      .AppendInterval(1)
      .AppendCallback(Note('c'))
      .Append(Slide(10, 0.001f))
      .AppendCallback(Note('d'))
      .Append(Slide(0, 1))
      .OnComplete(Note('e'));
  EXPECT_NEAR(XAfter(0.5), 2, 1e-3);
  EXPECT_EQ(notes, "ab");
  // At 2.5 s the last slide, begun at 2.001 s from 10, is about half done. The slide of 0.001 s
  // and the callbacks around it fit within one frame.
  EXPECT_NEAR(XAfter(2), 5, 0.02);
  EXPECT_EQ(XAfter(0.6), 0);
  EXPECT_EQ(notes, "abcde");
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  Slide(4, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
  // After 1.25 s the second loop has gone a quarter of the way back from 4.
  EXPECT_NEAR(XAfter(1.25), 3, 1e-3);
  EXPECT_EQ(XAfter(0.75), 0);
  const Tween loop = Tween::Sequence(object)
                         .AppendCallback(Note('a'))
                         .Append(Slide(4, 0.5f))
                         .Append(Slide(8, 0.5f))
                         .AppendCallback(Note('z'))
                         .SetLoops(Tween::kForever);
  // Two whole rounds note "azaz", and the third has noted its "a" and slid for 0.25 s from 0
  // again.
  EXPECT_NEAR(XAfter(2.25), 2, 1e-3);
  EXPECT_EQ(notes, "cazaza");
  loop.Kill();
  EXPECT_NEAR(XAfter(1), 2, 1e-3);
}

TEST_F(TweenTest, CallbacksMayKillTheirTweenOrDestroyItsTarget) {
  Tween rush;
  rush = Tween::Sequence(object).Append(Slide(4, 1)).AppendCallback(Note('x')).OnUpdate([&] {
    // The limit lies just under 2, so rounding in the frame at half a second cannot put the kill
    // off to the next frame.
    if (object.LocalPosition().x > 1.99f) rush.Kill();
  });
  EXPECT_NEAR(XAfter(2), 2, 1e-3);
  Tween::Sequence(object)
      .AppendCallback([&] { object.DestroyNow(); })
      .AppendCallback(Note('x'))
      .Append(Slide(0, 1))
      .OnComplete(Note('x'));
  // The object is destroyed during this run, so its position must not be read afterwards as XAfter
  // would do.
  RunSeconds(2);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, KillingByTargetReachesComponentsAndPartsOfSequences) {
  SceneObject& other = SceneObject::Create("other");
  Tween::Sequence(object.Add<Component>()).AppendInterval(1).OnComplete(Note('x'));
  Tween::Sequence(other).Append(Slide(4, 1)).OnComplete(Note('o'));
  // This ends the sequence that targets a component of the object, and the slide inside the other
  // object's sequence. That sequence itself still completes and notes "o".
  Tween::KillAll(object);
  EXPECT_EQ(XAfter(1), 0);
  EXPECT_EQ(notes, "o");
}

TEST_F(TweenTest, KillingByASceneSparesTheOtherScenes) {
  World::LoadScene(Template("Leaving/leaving.scene", ParseJson(R"({"children": {"a": {}}})"), {}));
  SceneObject& leaving = *World::Find("a");
  SceneObject& below = SceneObject::Create("below", &leaving);
  Slide(4, 1);
  Tween::Sequence(below.Add<Component>()).AppendInterval(1).OnComplete(Note('x'));
  Tween::Sequence(object).Append(Tween::LocalMoveX(leaving, 4, 1)).OnComplete(Note('o'));
  // Any object of the scene names it, here a child. The sequence on the object outside survives,
  // though its part that moves `leaving` is killed.
  Tween::KillAllInScene(below);
  EXPECT_EQ(XAfter(1), 4);
  EXPECT_EQ(leaving.LocalPosition().x, 0);
  EXPECT_EQ(notes, "o");
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsAtHome) {
  object.SetLocalPosition({10, 0});
  Tween::Shake(object, 1, {4, 4}, 20);
  float farthest = 0;
  for (int i = 0; i < test::kFramesPerSecond; ++i) {
    RunFrames(1);
    farthest = std::max(farthest, Distance(object.LocalPosition(), {10, 0}));
  }
  // The bound is on the distance, not on each axis: 4 on both axes at once would give about 5.66.
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(2), testing::Lt(4.01f)));
  EXPECT_EQ(object.LocalPosition(), Vec2(10, 0));
}

TEST_F(TweenTest, AFailingTweenEndsAloneAndBadPartsAreRefused) {
  test::ExpectError("broken");
  Tween::Progress(object, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(4, 1);
  EXPECT_EQ(XAfter(1), 4);
  EXPECT_EQ(test::CountLogged("broken"), 1);
  const Tween sequence = Tween::Sequence(object);
  // A sequence cannot contain itself, nor a part that loops forever, since nothing after that part
  // would ever get its turn.
  EXPECT_THROW(sequence.Append(sequence), std::logic_error);
  EXPECT_THROW(sequence.Append(Slide(1, 1).SetLoops(Tween::kForever)), std::logic_error);
}

TEST_F(TweenTest, ScriptsBuildSequencesOfInterfaceTweens) {
  LuaState lua;
  lua.SetGlobal("panel", ToValue(object));
  lua.Run(R"(
    image = panel:AddComponent("Image")
    tween = Tween.Sequence(panel):SetUnscaled()
      :Append(Tween.Scale(image, 2, 0.5):SetEase("OutBack"))
      :Join(Tween.Fade(panel, 0.5, 0.5))
      :Append(Tween.Fade(image, 0.25, 0.5):SetLoops(3, true))
      :Join(Tween.Number(panel, 0, 7, 1, function(n) coins = n end))
      :OnComplete(function() done = true end)
    assert(not pcall(Tween.Move, nil, {1, 1}, 1))
    assert(not pcall(Tween.Slide, panel, 1, 1))
    assert(not pcall(tween.SetEase, tween, "Wobbly")))",
          "start");
  // The scripted sequence lasts 0.5 s plus three fades of 0.5 s, so 2 s complete it, and being
  // unscaled it runs in the pause. Three swings end at the target, which leaves the image's alpha
  // at 0.25.
  Time::SetScale(0);
  RunSeconds(2);
  lua.Run(R"(
    assert(done and coins == 7 and not tween:IsActive())
    assert(panel.localScale.y == 2 and image.color.a == 0.25)
    assert(panel:GetComponent("CanvasGroup").alpha == 0.5))",
          "check");
}

}  // namespace
}  // namespace moonleaf
