/*
 * Checks how ParticleManager plays effects by name, either at a fixed place or following a node,
 * and how it cleans up after them. Init prepares the templates in preloadList, so the list has to
 * be filled first. What is played appears below the screen's particleParent, where the tests count
 * and find it. One-shots report their end through a callback, and loops are told apart by effect
 * and key.
 */
#include "battle/hud/ParticleManager.h"

#include <gtest/gtest.h>

#include "battle/globals/Globals.h"
#include "battle/scene/BattleScreen.h"
#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using test::RunSeconds;

class ParticleManagerTest : public testing::Test {
 protected:
  ParticleManagerTest() {
    SceneObject& controller = SceneObject::Create("controller");
    controller.SetActive(false);  // so that it sets up no run
    Globals::gameScene = controller.Add<GameScene>();
    Globals::gameScene->screen.particleParent = effects;
    // The effect loops by itself and its particles live for 1 s, so a one-shot has to be ended by
    // the manager.
    const Value puff = ParseJson(
        R"({"components": {"ParticleSystem": {"burst": 1, "lifetime": [1, 1], "looping": true}}})");
    // The folder and the ending are left out when it is played: this one is asked for as "puff".
    manager.preloadList = {std::make_shared<Template>("Effect/puff.prefab", puff, nullptr)};
    manager.Init();
  }

  // Members are initialised before the constructor's body runs, which is why the body can already
  // use the effects node and the manager.
  SceneObject& effects = SceneObject::Create("effects");
  SceneObject& node = SceneObject::Create("node");
  ParticleManager& manager = SceneObject::Create("manager").Add<ParticleManager>();
  int calls = 0;
  const Action count = [this] { ++calls; };
};

TEST_F(ParticleManagerTest, AnEffectPlaysOnceCallsBackAndGoes) {
  manager.PlayPE("puff", {3, 4}, count);
  RunSeconds(0.9);
  EXPECT_EQ(effects.Child(0).Position(), Vec2(3, 4));
  EXPECT_EQ(calls, 0);
  RunSeconds(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(effects.ChildCount(), 0);
}

TEST_F(ParticleManagerTest, AnUnknownEffectWarnsAndStillCallsBack) {
  manager.PlayPE("poof", {}, count);
  manager.PlayFollowPE("poof", "key", node, count);
  // No frame has run, so both callbacks came from within the calls. Whoever waits for an unknown
  // effect is not left waiting.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(test::CountLogged("Not Find poof in ParticleManager"), 2);
}

TEST_F(ParticleManagerTest, OneShotsFollowTheirNodeInHoldersThatGoWithThem) {
  manager.PlayFollowPE("puff", "key", node, count);
  // One-shots with the same key do not replace each other, so both call back.
  manager.PlayFollowPE("puff", "key", node, count);
  node.SetPosition({5, 1});
  RunSeconds(0.1);
  // The holder's name joins effect and key with "_ ", and the effect itself lies below it.
  EXPECT_EQ(effects.Find("puff_ key/puff")->Position(), Vec2(5, 1));
  // Losing the node midway must not swallow the callbacks or leave holders behind.
  node.Destroy();
  RunSeconds(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(effects.ChildCount(), 0);
}

TEST_F(ParticleManagerTest, ALoopPlaysOncePerKeyUntilStoppedOrWithoutItsCreature) {
  // The second "oni" finds its loop already playing, so three calls make two holders.
  for (const char* key : {"oni", "oni", "bat"}) manager.PlayFollowPE("puff", key, node, {}, true);
  EXPECT_EQ(effects.ChildCount(), 2);
  manager.StopFollowPE("puff", "oni");
  // Playing the loop again right after the stop takes the stop back, as the check after 0.5 s
  // shows.
  manager.PlayFollowPE("puff", "oni", node, {}, true);
  manager.StopAllPeByKey("bat");
  RunSeconds(0.5);
  EXPECT_TRUE(effects.Find("puff_ oni")->Active());
  // A stopped loop is hidden first and destroyed later, so its holder can still be found here.
  EXPECT_FALSE(effects.Find("puff_ bat")->Active());
  RunSeconds(1);
  // Nobody stopped this one. It ends by itself because its node is no creature.
  EXPECT_EQ(effects.Find("puff_ oni"), nullptr);
  RunSeconds(0.6);
  EXPECT_EQ(effects.ChildCount(), 0);
}

}  // namespace
}  // namespace moonleaf
