/*
 * Follows the hero's health through a battle and reports the state of the game as a map of values.
 * Watch has to be called regularly, since it adds up the losses between one call and the next;
 * Report reads the rest from the scene at the time of asking, but health and damage are as of the
 * last Watch.
 */
#include "driver/BattleWatch.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "engine/core/Convert.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::test {
namespace {

int LivingMonsters(const Room& room) {
  // References to monsters that are gone may still be in the list, so they are tested before
  // isDead is read.
  return static_cast<int>(std::ranges::count_if(
      room.curMonsterList,
      [](const Ref<Monster>& monster) { return monster && !monster->isDead; }));
}

// Where the hero aims, and whether it sees that spot; nil while it aims at nothing.
Value TargetOf(const Player& hero) {
  if (!hero.target) return {};
  return Value(
      ValueMap{{"place", ToValue(hero.target->GetPos())}, {"isSeen", ToValue(hero.visibleTarget)}});
}

}  // namespace

void BattleWatch::Watch() {
  // Another scene, or none, starts the count afresh.
  if (Globals::gameScene != scene_) *this = {};
  scene_ = Globals::gameScene;
  if (!scene_) return;
  const float health = scene_->run.curPlayerAttr->curHp;
  // Gains count as 0 and do not offset losses: health going 100, 70, 90, 60 makes 30 + 0 + 30 =
  // 60.
  damage_ += std::max(0.0f, std::exchange(health_, health) - health);
}

Value BattleWatch::Report() const {
  // Nil until Watch has met a scene, and while the room has no hero.
  if (!scene_ || !scene_->room.curPlayer) return {};
  const Room& room = scene_->room;
  return Value(ValueMap{
      {"chapter", ToValue(scene_->run.chapter)},
      {"room", ToValue(scene_->run.pass)},
      {"map", ToValue(room.map->Name())},
      {"place", ToValue(room.curPlayer->GetPos())},
      {"health", ToValue(RoundToInt(health_))},
      {"damage", ToValue(RoundToInt(damage_))},
      {"monsters", ToValue(LivingMonsters(room))},
      {"target", TargetOf(*room.curPlayer)},
      {"isDead", ToValue(room.curPlayer->isDead)},
      {"isCleared", ToValue(room.isPassClear)},
      {"isLeaving", ToValue(room.curPlayer->isOpenDooring)},
      {"isOver", ToValue(scene_->results.isFinished)},
  });
}

}  // namespace moonleaf::test
