// A battle without a run around it: the real tables and packed content, a controller that leaves
// the room to the test, and an area without any ground yet.
//
// Creatures start in the next frame, so a test can still change them and their rows until then.
#pragma once

#include <deque>

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/Room.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"
#include "support/HeadlessGame.h"

namespace moonleaf::test {

class Battle {
 public:
  static constexpr float kStanding = 0.5f;  // the height of the centre of a creature on y = 0

  explicit Battle(const Bounds& area);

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

 public:
  GameScene& scene;
};

}  // namespace moonleaf::test
