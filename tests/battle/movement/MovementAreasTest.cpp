/*
 * Checks the zones that take over a creature's movement: a wind that catches and carries it, a box
 * that limits it while it floats, and the release after it has left. The fixture builds the wind
 * from a JSON template, so reading the areas' settings is tested along with them. The creature
 * enters either by jumping into the start area or, with that switched off, through
 * FreedomStateEnter. The last test reads movement tunables from a template in the same way.
 */
#include "battle/movement/MovementAreas.h"

#include "battle/movement/MovementScene.h"
#include "engine/core/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

// A column of wind from height 2 to 10, caught at its foot, whose sides hold a floating creature.
constexpr std::string_view kWind = R"({
  "position": [0, 6],
  "components": {
    "BoxCollider": { "size": [4, 8], "isTrigger": true },
    "SpriteRenderer": { "size": [4, 8] },
    "WindArea": { "restrictedArea": "box", "topHeight": 1, "bottomHeight": 1 }
  },
  "children": {
    "box": { "components": { "SpriteRenderer": { "size": [2, 8] } } },
    "start": {
      "position": [0, -3],
      "components": {
        "BoxCollider": { "size": [4, 2], "isTrigger": true },
        "SpriteRenderer": {},
        "WindStartArea": { "debug": true, "triggerColor": "#ff0000" }
      }
    },
    "sides": {
      "components": {
        "BoxCollider": { "size": [4, 8], "isTrigger": true },
        "RestrictedArea": { "RestrictedAreaOnStay": "EnableRestrictedAreaIfFreemode" }
      }
    }
  }
})";

class Areas : public MovementScene {
 protected:
  // The wind below is made before this body runs, so the step already includes its areas.
  Areas() { RunSteps(1); }

  SceneObject& wind = Template("wind.prefab", ParseJson(kWind), nullptr).Instantiate();
};

TEST_F(Areas, WindCatchesAJumpAtItsTopAndLetsTheCreatureSteer) {
  const auto& startSprite = wind.Find("start")->Require<SpriteRenderer>();
  EXPECT_FALSE(wind.Require<SpriteRenderer>().Enabled());
  fsm.Jump();
  // The start area reaches from height 2 to 4, and a jump of 3 has its top inside it.
  StepsUntil(State::FreedomState);
  RunSteps(20);
  EXPECT_NEAR(Feet().y, 3, 0.2);
  EXPECT_TRUE(fsm.IsOnLadder());
  // The trigger colour is pure red, so green drops to 0 while the creature is caught and returns
  // to 1 once it has left.
  EXPECT_EQ(startSprite.color.g, 0);

  const Vec2 from = Feet();
  fsm.normalizedXMovement = 0.6f;
  fsm.normalizedYMovement = -0.2f;
  RunSteps(10);
  // In 0.2 s full steering would cover 1 unit, so 0.6 and -0.2 give just these distances.
  EXPECT_LT(Distance(Feet(), from + Vec2{0.6f, -0.2f}), 1e-3);

  StepsUntil(State::Falling);
  EXPECT_FALSE(fsm.IsOnFreedomArea());
  EXPECT_EQ(startSprite.color.g, 1);
}

TEST_F(Areas, ARestrictedBoxHoldsTheSidesButNotTheTop) {
  // Without the start area nothing but FreedomStateEnter makes the creature float.
  wind.Find("start")->SetActive(false);
  creature.SetPosition({0, 5});
  fsm.EnableRestrictedArea();
  // The restriction is merely asked for here. It takes hold when the creature begins to float.
  EXPECT_FALSE(fsm.IsRestricted());
  fsm.FreedomStateEnter();
  fsm.normalizedXMovement = fsm.normalizedYMovement = 1;
  RunSteps(25);
  // Half a second of full steering would carry it much farther, but the box is 2 wide around 0 and
  // stops it at exactly 1. Upward it goes on and leaves through the top.
  EXPECT_EQ(Feet().x, 1);
  EXPECT_EQ(fsm.ladderZone(), Fsm2d::LadderZone::Middle);
  StepsUntil(State::Falling);
  EXPECT_GT(Feet().y, 10);
  EXPECT_EQ(fsm.ladderZone(), Fsm2d::LadderZone::Top);
  EXPECT_FALSE(fsm.IsRestricted());
}

TEST_F(Areas, WindReleasesWhoStillFloatsAMomentAfterLeavingUnlessBack) {
  wind.Find("start")->SetActive(false);
  for (const bool comesBack : {true, false}) {
    PutAt({0, 6});
    // Passing in and out again starts the wait for the release, which the return in the first
    // round calls off.
    PutAt({9, 6});
    if (comesBack) creature.SetPosition({0, 6});
    fsm.FreedomStateEnter();
    RunSeconds(0.4);
    EXPECT_EQ(fsm.IsUserHandled(), comesBack);
    // The release writes this line. The first round adds none, so the count over both rounds is 1.
    EXPECT_EQ(CountLogged("-----------------"), comesBack ? 0 : 1);
  }
}

TEST_F(Areas, ATemplateSetsTheTunables) {
  // Layers are given as a list of names and the curve by its name, and both have to arrive as the
  // values the code uses.
  const Template pattern("hero.prefab", ParseJson(R"({"components": {"Fsm2d": {
      "staticEnvLayerMask": ["Static Environment"], "dashEasingFunction": "EaseOutBack"}}})"),
                         nullptr);
  const auto& copy = pattern.Instantiate().Require<Fsm2d>();
  EXPECT_EQ(copy.staticEnvLayerMask, kGround);
  EXPECT_EQ(copy.dashEasingFunction, Ease::EaseOutBack);
}

}  // namespace
}  // namespace moonleaf::test
