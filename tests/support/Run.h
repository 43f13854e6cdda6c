// A fixture that plays runs in the real battle scene, entered from the menu.
#pragma once

#include <gtest/gtest.h>

#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"

namespace moonleaf::test {

class RunFixture : public testing::Test {
 protected:
  RunFixture() { game_.Start(); }

  static GameScene& Scene() { return *Globals::gameScene; }
  static Player& Hero() { return *Scene().room.curPlayer; }

  // Back to the menu, if a battle is open, as a player does who closes the game.
  static void Leave() {
    if (!Globals::gameScene) return;
    Globals::OpenMainScene();
    ASSERT_TRUE(RunUntil([] { return !Globals::gameScene && HeadlessGame::IsReady(); }));
  }

  // Leaves the battle first.
  static void Enter(int chapter = 1) {
    Leave();
    Globals::baseInfo->chapterid = chapter;
    Globals::OpenGameScene();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Globals::gameScene); }));
    if (Scene().room.curPlayer) Hero().godTime = -1;
  }

  // Kills the monsters that have appeared.
  static void Slay() {
    for (const Ref<Monster> monster : std::vector(Scene().room.curMonsterList)) {
      const bool isThere =
          monster && monster->Owner().Active() && monster->attr && !monster->isDead;
      if (isThere) monster->SetHP(0, &Hero(), true);
    }
  }

  static void ClearRoom() {
    const auto slayAll = [] {
      Slay();
      return Scene().room.isPassClear;
    };
    ASSERT_TRUE(RunUntil(slayAll, 3000));
  }

  // Returns as the screen begins to fade.
  static void StepIntoPortal() {
    const int pass = Scene().run.pass;
    Hero().Owner().SetPosition(Scene().room.map->Find("outdoor/chuansongmen")->Position() + kUp);
    ASSERT_TRUE(RunUntil([pass] { return Scene().run.pass > pass; }));
  }

  static void FinishRoom() {
    ClearRoom();
    const Ref<SceneObject> left = Scene().room.map;
    StepIntoPortal();
    ASSERT_TRUE(RunUntil([left] { return !left; }));
    Hero().godTime = -1;
  }

  HeadlessGame game_;
};

}  // namespace moonleaf::test
