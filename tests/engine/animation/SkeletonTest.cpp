/*
 * Tests skeleton loading and playback on one small puppet written as JSON. The fixture plays
 * animations on its tracks, reads the pose back from the drawn vertices, and gathers events and
 * completions in one string, so their order is checked too. The data tests cover merging and
 * inheritance of animations, and the messages for bad files.
 */
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Json.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pictures.h"

namespace moonleaf {
namespace {

using test::RunSeconds;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Positions are in pixels with y down and belong to the whole puppet, not to the parent bone: the
// arm lies at (0, 1) and the hand at (1, 1) in units, so the hand is 1 to the right of the arm.
// Children come before their parents here, so loading must not depend on the order.
constexpr char kPuppet[] = R"({
  "sheet": "puppet",
  "bones": {
    "hand": { "parent": "arm", "at": [100, -100] },
    "arm": { "parent": "body", "at": [0, -100], "aims": "mark", "limit": 45 },
    "body": {},
    "mark": { "at": [300, -100] }
  },
  "slots": { "hand": {}, "spark": { "sprite": "" } },
  "animations": {
    "walk": {
      "duration": 1,
      "bones": { "body": { "move": [[0, 0, 0], [1, 100, 0, "Linear"]] } },
      "events": [[0, "a"], [0.5, "b"]]
    },
    "swing": {
      "duration": 0.5,
      "bones": { "arm": { "rotate": [[0.25, 90]] } },
      "slots": { "spark": { "sprite": [[0.2, "spark"]] } }
    },
    "stand": { "extends": "walk", "bones": { "body": null }, "events": [] }
  }
})";

std::shared_ptr<SkeletonData> Load(std::string_view json) {
  return std::make_shared<SkeletonData>("puppet", ParseJson(json), [](const std::string& name) {
    // Lets a test ask for a missing sprite by its name; other names get a small picture.
    if (name.ends_with("lost")) throw ValueError("no sprite " + name);
    return test::SpriteOf(Picture(2, 2));
  });
}

// The tolerance leaves room for rounded figures such as 0.707 for the sine of 45 degrees.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return Distance(arg, Vec2(x, y)) < 0.02f;
}

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    puppet.SetData(Load(kPuppet));
    puppet.onEvent.Connect([this](std::string_view name) { notes += name; });
    // Events add their bare name and completions add a space, so "abwalk " reads as events a and
    // b, then the end of walk.
    puppet.onComplete.Connect([this](const TrackEntry& entry) { (notes += entry.Name()) += ' '; });
  }
  // Where the hand's bone lies: in the middle of its sprite, as drawn with y down.
  Vec2 Hand() {
    const DrawList list = Drawn();
    const Vec2 middle = (list.Vertices()[0].position + list.Vertices()[2].position) / 2.0f;
    return {middle.x, -middle.y};
  }
  std::size_t SpritesDrawn() { return Drawn().Vertices().size() / 6; }
  DrawList Drawn() {
    DrawList list;
    puppet.Draw(list);
    return list;
  }

  SkeletonRenderer& puppet = SceneObject::Create("puppet").Add<SkeletonRenderer>();
  std::string notes;
};

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyItsKeysAndFadesOut) {
  EXPECT_THAT(Hand(), IsAt(1, 1));
  puppet.SetAnimation(0, "walk", true);
  puppet.SetAnimation(1, "swing", false);
  RunSeconds(0.1);
  // The only rotation key is at 0.25 s but holds from the start: the arm already points down,
  // while the walk below has moved the body by 0.1.
  EXPECT_THAT(Hand(), IsAt(0.1, 0));
  EXPECT_EQ(SpritesDrawn(), 1);
  RunSeconds(1.2);
  // The walk has looped to 0.3, and the finished swing keeps its last pose, with the spark that
  // appeared at 0.2 s.
  EXPECT_THAT(Hand(), IsAt(0.3, 0));
  EXPECT_EQ(SpritesDrawn(), 2);
  puppet.SetEmptyAnimation(1, 0.2f);
  RunSeconds(0.1);
  // Halfway through the fade of 0.2 s the arm is back to 45 degrees, and the walk has gone on to
  // 0.4.
  EXPECT_THAT(Hand(), IsAt(0.4 + 0.707, 1 - 0.707));
  RunSeconds(0.2);
  EXPECT_THAT(Hand(), IsAt(1.6, 1));
  EXPECT_EQ(puppet.Current(1), nullptr);
}

TEST_F(SkeletonTest, AMixStartsFromWhatWasLastShown) {
  puppet.SetMix("swing", "stand", 1);
  puppet.SetAnimation(0, "swing", true);
  RunSeconds(0.1);
  // No frame runs between this and the next call, so the empty animation is never shown and the
  // mix still starts from the swing. Half of its one second leaves 45 degrees of the 90.
  puppet.SetEmptyAnimation(0, 0);
  puppet.SetAnimation(0, "stand", true);
  RunSeconds(0.5);
  EXPECT_THAT(Hand(), IsAt(0.707, 1 - 0.707));
  EXPECT_EQ(notes, "");
}

TEST_F(SkeletonTest, ReportsEventsAndEndsAndGoesOnWithTheQueue) {
  puppet.SetAnimation(0, "swing", false).timeScale = 2;
  puppet.AddAnimation(0, "walk", true);
  puppet.AddAnimation(0, "stand", false, 2.2f);
  RunSeconds(0.3);
  // At double speed the swing takes 0.25 s, so the walk has begun and reported its event at 0.
  EXPECT_EQ(notes, "swing a");
  puppet.timeScale = 0;
  RunSeconds(1);
  puppet.timeScale = 1;
  RunSeconds(5);
  // The stand starts 2.2 s into the walk: two full rounds, then the a at 2.0, but not the b due at
  // 2.5. The paused second adds nothing.
  EXPECT_EQ(notes, "swing abwalk abwalk astand ");
  EXPECT_TRUE(puppet.Current(0)->IsComplete());
}

TEST_F(SkeletonTest, ACompletionMayReplaceTheTrackAndItsQueue) {
  puppet.SetAnimation(1, "swing", false);
  puppet.AddAnimation(1, "walk", true);
  puppet.WhenComplete(1, "swing", [&] { puppet.SetEmptyAnimation(1, 0); });
  RunSeconds(2);
  // No "a" follows, so the queued walk never started once the handler had replaced the track.
  EXPECT_EQ(notes, "swing ");
  EXPECT_EQ(puppet.Current(1), nullptr);
}

TEST_F(SkeletonTest, AimsAtAMovedBoneWithinItsLimit) {
  const int mark = *puppet.FindBone("mark");
  puppet.SetBonePosition(mark, {4, -2});
  // From the arm at (0, 1) the mark lies along (4, -3), of length 5, which puts the hand at (0.8,
  // 1 - 0.6). The next mark is straight up, 90 degrees away, and the limit stops the arm at 45.
  EXPECT_THAT(Hand(), IsAt(0.8, 0.4));
  puppet.SetBonePosition(mark, {0, 9});
  EXPECT_THAT(Hand(), IsAt(0.707, 1.707));
  puppet.SetToSetupPose();
  EXPECT_THAT(Hand(), IsAt(1, 1));
}

TEST(SkeletonDataTest, AnimationsExtendOthersAfterTheFilesHaveMerged) {
  const Value source = ParseJson(R"({"extends": "rig", "animations": {
    "walk": { "duration": 3 }, "swing": null, "hop": { "extends": "walk", "events": null } }})");
  const auto data =
      Load(ToJson(SkeletonData::Flatten(source, [](auto&) { return ParseJson(kPuppet); })));
  EXPECT_EQ(data->FindAnimation("swing"), nullptr);
  // The stand inherits from the merged walk, so it gets the new duration of 3 although its own
  // file says 1. Its null body drops the inherited move.
  EXPECT_EQ(data->FindAnimation("stand")->duration, 3);
  EXPECT_TRUE(data->FindAnimation("stand")->moves.empty());
  EXPECT_EQ(data->FindAnimation("hop")->moves.size(), 1);
  EXPECT_TRUE(data->FindAnimation("hop")->events.empty());
}

TEST(SkeletonDataTest, RefusesBadFilesNamingTheField) {
  const auto keys = [](std::string channel) {
    return R"({"animations": {"a": {"duration": 1, "bones": {"root": {)" + channel + "}}}}}";
  };
  // Each case holds the file, the field the message must name, and a part of the reason.
  const std::string cases[][3] = {
      {R"({"bones": {"a": {"parent": "b"}}})", "bones", "no bone b"},
      {R"({"bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "bones", "own ancestor"},
      {R"({"slots": {"lost": {}}})", "slots", "no sprite"},
      {R"({"slots": {"a": {"alfa": 1}}})", "alfa", "not one of"},
      {R"({"animations": {"a": {"extends": "a"}}})", "animations", "extends itself"},
      {R"({"animations": {"a": {}}})", "duration", "number"},
      {keys(R"("move": [[0, 1]])"), "move", "2 value"},
      {keys(R"("rotate": [[1, 0], [0, 1]])"), "rotate", "order of time"},
      {keys(R"("rotate": [[0, 1, "Wobbly"]])"), "rotate", "an ease"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Load(bad[0]); },
                ThrowsMessage<ValueError>(
                    testing::AllOf(HasSubstr("puppet"), HasSubstr(bad[1]), HasSubstr(bad[2]))));
  }
}

}  // namespace
}  // namespace moonleaf
