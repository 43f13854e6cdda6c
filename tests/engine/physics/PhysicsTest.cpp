/*
 * Builds small scenes of blocks and balls, runs physics for a few steps or seconds, and compares
 * the resulting places, speeds and contacts with values worked out by hand. A Witness turns the
 * callbacks its object receives into strings such as "enter ball", which a test then takes out in
 * one go. Contacts are reported while steps run, so a test has to run steps before it looks at a
 * Witness, whereas casts and bounds answer at once.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/RigidBody.h"
#include "support/Frames.h"
#include "support/Level.h"

namespace moonleaf {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOtherLayer = 9;

struct Witness : Component {
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& collision) override { Note("bump", *collision.collider); }

  void Note(const std::string& what, Collider& other) {
    // Recorded before reacting, because react may destroy the other collider's owner, whose name
    // is read here, or this very component.
    seen.push_back(what + " " + other.Owner().Name());
    if (react) react(other);
  }
  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  std::function<void(Collider&)> react;
};

SceneObject& AddBall(std::string name, Vec2 position, bool isTrigger) {
  SceneObject& ball = ObjectAt(position, kOtherLayer, std::move(name));
  auto& circle = ball.Add<CircleCollider>();
  circle.SetRadius(0.25f);
  circle.isTrigger = isTrigger;
  ball.Add<RigidBody>().gravityScale = isTrigger ? 0 : 1;
  return ball;
}

TEST(Physics, QueriesSeeEveryChangeAtOnce) {
  SceneObject& parent = SceneObject::Create("parent");
  BoxCollider& block = AddBlock({{1, -1}, {3, 1}});
  block.Owner().SetParent(&parent);
  const auto distance = [](Vec2 way) {
    const RaycastHit hit = Physics::Cast(Sweep::Ray({}, way, kMaxFloat), kGround);
    return hit ? hit.distance : -1;
  };
  EXPECT_EQ(distance(kRight), 1);
  parent.Move({1, 0});
  EXPECT_EQ(distance(kRight), 2);
  // The block lies 1 to 3 units right of its parent. With the parent at x = 1, mirrored and
  // doubled, it spans 1 - 2 * 1 = -1 to 1 - 2 * 3 = -5, so its near face is 1 to the left.
  parent.SetLocalScale({-2, 1});
  EXPECT_EQ(distance(kLeft), 1);
  block.SetSize({1, 1});
  EXPECT_EQ(distance(kLeft), 2);
  block.Owner().SetLayer(kOtherLayer);
  EXPECT_EQ(distance(kLeft), -1);
  block.Owner().SetLayer(kGroundLayer);
  parent.SetActive(false);
  EXPECT_EQ(distance(kLeft), -1);
  // Bounds keep following the parent even while the block is inactive and casts miss it.
  EXPECT_EQ(block.GetBounds().max.x, -2);
  parent.Move({-1, 0});
  EXPECT_EQ(block.GetBounds().max.x, -3);
  parent.SetActive(true);
  EXPECT_EQ(distance(kLeft), 3);
  block.oneWay = true;
  EXPECT_FALSE(Physics::CastThroughPlatforms(Sweep::Line({}, {-9, 0}), kGround));
}

TEST(Physics, TriggersEnterStayAndExitOnBothSides) {
  auto& gate = AddBlock({{1, -1}, {1.5f, 1}}).Owner().Add<Witness>();
  // With a radius of 0.25 the ball overlaps the gate while its centre is between 0.75 and 1.75, so
  // it starts outside.
  SceneObject& ball = AddBall("ball", {0.6f, 0}, true);
  ball.Require<RigidBody>().isKinematic = true;
  ball.Require<RigidBody>().velocity = {20, 0};
  auto& rider = ball.Add<Witness>();
  RunSteps(4);
  EXPECT_THAT(gate.Take(), ElementsAre("enter ball", "stay ball", "exit ball"));
  EXPECT_THAT(rider.Take(), ElementsAre("enter land", "stay land", "exit land"));

  // Taken back into a pool and out again on the spot, it is a new contact.
  ball.SetActive(false);
  ball.SetPosition({1, 0});
  for (int i = 0; i < 2; ++i) {
    ball.SetActive(true);
    RunSteps(1);
    ball.SetActive(false);
  }
  // An exit is reported by a later step, not inside SetActive(false). The last deactivation has no
  // step after it, so the list ends with an enter.
  EXPECT_THAT(gate.Take(), ElementsAre("enter ball", "exit ball", "enter ball"));
}

TEST(Physics, TriggersNeedABodyAndLayersThatMeet) {
  BoxCollider& area = AddBlock({{-1, -1}, {1, 1}});
  area.isTrigger = true;
  auto& witness = area.Owner().Add<Witness>();
  AddBlock({{-1, -1}, {1, 1}});
  Physics::SetLayersMet(kOtherLayer, {});
  SceneObject& ball = AddBall("ball", {5, 0}, true);
  ball.Require<RigidBody>().isKinematic = true;
  SceneObject& arm = ObjectAt({}, kOtherLayer, "arm");
  arm.SetParent(&ball);
  arm.Add<BoxCollider>().SetSize({10, 1});
  auto& body = ball.Add<Witness>();
  RunSteps(1);
  EXPECT_THAT(witness.Take(), IsEmpty());
  // The arm reaches from -5 to 5 and overlaps the area; IsTouching says so even while the layers
  // are kept from meeting.
  EXPECT_TRUE(area.IsTouching(arm.Require<Collider>()));

  // A body hears of the colliders below it, which never meet each other.
  Physics::SetLayersMet(kOtherLayer, LayerMask::All());
  RunSteps(1);
  EXPECT_THAT(witness.Take(), ElementsAre("enter arm"));
  EXPECT_THAT(body.Take(), ElementsAre("enter land"));
}

TEST(Physics, ACallbackMayEndAnythingThatTakesPart) {
  const std::function<void(SceneObject&)> endings[] = {
      [](SceneObject& object) { object.DestroyNow(); },
      [](SceneObject& object) { object.SetActive(false); },
      [](SceneObject& object) { object.Require<Collider>().RemoveNow(); }};
  for (int i = 0; i < 3; ++i) AddBlock({{-1, -1}, {1, 1}});
  for (const auto& end : endings) {
    int contacts = 0;
    SceneObject& ball = AddBall("ball", {}, true);
    // Three blocks overlap the ball, so ending it in the first callback must also drop the
    // contacts with the other two.
    ball.Add<Witness>().react = [&](Collider&) {
      ++contacts;
      end(ball);
    };
    RunSteps(3);
    EXPECT_EQ(contacts, 1);
  }

  auto& sweeper = AddBall("ball", {}, true).Add<Witness>();
  sweeper.react = [](Collider& other) { other.Owner().DestroyNow(); };
  RunSteps(3);
  EXPECT_EQ(sweeper.seen.size(), 3u);
}

TEST(RigidBody, BouncesLandsAndComesToRest) {
  AddBlock({{-9, -0.01f}, {9, 0}});
  SceneObject& coin = AddBall("coin", {0, 2}, false);
  auto& body = coin.Require<RigidBody>();
  body.velocity = {1, 0};
  body.bounciness = 0.5f;
  auto& witness = coin.Add<Witness>();
  ASSERT_TRUE(RunUntil([&] { return !witness.seen.empty(); }));
  // The centre falls from 2 to 0.25, so the coin lands at sqrt(2 * 9.81 * 1.75), about 5.86, and
  // leaves with half of that.
  EXPECT_NEAR(body.velocity.y, std::sqrt(2 * 9.81f * 1.75f) / 2, 0.1);
  RunSeconds(3);
  EXPECT_EQ(body.velocity, Vec2{});
  EXPECT_NEAR(coin.Position().y, 0.25f, 0.002);
  EXPECT_THAT(witness.Take(), testing::Each("bump land"));
  RunSeconds(1);
  EXPECT_THAT(witness.Take(), IsEmpty());

  // However fast it is, and even from inside the floor.
  body.bounciness = 0;
  for (const float height : {1.0f, 0.1f}) {
    coin.SetPosition({0, height});
    // At this speed a thousandth of a second covers 0.5, fifty times the floor's thickness. From
    // height 0.1 the coin also starts 0.15 deep.
    body.velocity = {0, -500};
    RunSteps(2);
    EXPECT_NEAR(coin.Position().y, 0.25f, 0.002);
  }
  coin.Require<Collider>().isTrigger = true;
  RunSeconds(1);
  EXPECT_LT(coin.Position().y, -4);
}

TEST(RigidBody, PassesAPlankFromBelowAndRestsOnIt) {
  AddPlank(-1, 1, 1);
  SceneObject& coin = AddBall("coin", {}, false);
  // This carries the centre up to 36 / 19.62 = 1.83, high enough for the whole coin to clear the
  // plank's top at 1.
  coin.Require<RigidBody>().velocity = {0, 6};
  RunSeconds(2);
  EXPECT_NEAR(coin.Position().y, 1.25f, 0.002);
}

TEST(RigidBody, IsDrawnMovingEvenlyButNeverBetweenTheEndsOfATeleport) {
  SceneObject& ball = AddBall("ball", {}, true);
  ball.Require<RigidBody>().velocity = {6, 0};
  RunFrames(3);
  for (int i = 0; i < 12; ++i) {
    const float before = ball.ToDrawn().origin.x;
    RunFrames(1);
    EXPECT_NEAR(ball.ToDrawn().origin.x - before, 0.1f, 1e-4);
  }
  ball.SetPosition({50, 0});
  RunFrames(1);
  // A blend with the old place, near x = 1.5, would be drawn far short of 50.
  EXPECT_NEAR(ball.ToDrawn().origin.x, 50, 0.13);
}

}  // namespace
}  // namespace moonleaf
