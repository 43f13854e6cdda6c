// A battle without a run around it: the real tables and packed content, a controller that leaves
// the room to the test, and a closed room the size of the view. The floor is at y = 0.
//
// Creatures start in the next frame, so a test can still change them and their rows until then.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/Room.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"

namespace moonleaf::test {

class BattleFixture : public testing::Test {
 protected:
  static constexpr Bounds kRoom{{-5.5f, 0}, {5.5f, 6}};
  static constexpr float kStanding = 0.5f;  // the height of the centre of a creature on the floor

  BattleFixture();

  // The game's own hero, past its entrance. Only an armed one shoots.
  Player& AddHero(Vec2 pos = {0, kStanding});
  Player& AddArmedHero(Vec2 pos = {0, kStanding});
  // A row outside the table: a walker with 100 health and 10 attack.
  BioSetting& NewRow(BioType kind = BioType::normal);
  // An enemy without AI or weapons, in the hero's body: 0.5 wide and 0.96 high.
  Monster& AddMonster(Vec2 pos, const BioSetting& row);
  Monster& AddMonster(Vec2 pos) { return AddMonster(pos, NewRow()); }

  SkillPtr Learn(int skillId);
  // A forced hit of exactly that much.
  static void Hurt(Bio& victim, float amount, Bio* attacker = nullptr);
  // Every draw of the game's dice gives this, from 0 to 1.
  static void RigDice(float draw);

 private:
  HeadlessGame game_;
  std::deque<BioSetting> rows_;

 protected:
  GameScene& scene;
};

}  // namespace moonleaf::test
