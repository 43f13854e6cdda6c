/*
 * Update polls the room's monster list and, on the first frame with nobody left alive, runs Clear,
 * which heals, opens the portal and banks the rewards. The cat's callback then sets isShowCatEd_,
 * and from there Update calls Loot::Gather on every frame until the results are finished.
 */
#include "battle/scene/Clearing.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Ids.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Portal.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

// The bonus is a share on top of the amount, rounded down: 10 with a bonus of 0.25 gives 12.
int WithBonus(int amount, const AttrType& bonus) {
  return FloorToInt((bonus.Val() + 1) * static_cast<float>(amount));
}

}  // namespace

void Clearing::Update() {
  const auto isDead = [](Ref<Monster> monster) { return !monster || monster->isDead; };
  const Room& room = scene_.room;
  if (scene_.results.isFinished) return;
  // An empty list counts as all dead, so a room without monsters clears at once.
  if (!room.isPassClear && std::ranges::all_of(room.curMonsterList, isDead)) Clear();
  if (isShowCatEd_) scene_.loot.Gather();
}

void Clearing::Clear() {
  if (scene_.run.pass != 0 && scene_.room.Type() != RoomType::Rest) BindSkill(false);
  // Stops Update from clearing the room, and paying for it, a second time.
  scene_.room.isPassClear = true;
  scene_.portal.OpenAirDoor();
  BankRewards();
  scene_.characters.CheckLuckycat([this] {
    scene_.level.UpdatePlayerBar();
    isShowCatEd_ = true;
  });
}

void Clearing::BankRewards() {
  RunState& run = scene_.run;
  const AttrTypeGroup& hero = *run.curPlayerAttr;
  run.AddCoins(WithBonus(std::exchange(scene_.loot.curPassDropCoin, 0), hero.CoinDrop2));
  scene_.level.AddExp(WithBonus(scene_.room.curGameLevelConfig->BattleExp, hero.BattleExp));
  // The tutorial still credits coins and experience but stores nothing here.
  if (run.chapter == RunState::kTutorial) return;
  RunSave::IsClearCurPass.Set(1);
  scene_.loot.SavedDropList();
}

void Clearing::BindSkill(bool isLearnFirst) {
  Player& hero = *scene_.room.curPlayer;
  auto heal = Calc::HurtInfo::ForcedHeal(&hero, hero, Calc::GetClearPassCureHp(hero));
  heal.battlefield = isLearnFirst ? "首次学习时的治疗效果" : "清空房间后治疗效果";
  if (hero.FindSkillMax(AttrId::RoomHealPercent)) heal.flyName = "BandAir";
  hero.TransformHP(heal);
}

}  // namespace moonleaf
