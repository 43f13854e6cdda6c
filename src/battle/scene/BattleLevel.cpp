/*
 * Turns collected experience into bar movement and level-ups. AddExp only adds and stores;
 * UpdatePlayerBar then slides the bar to the value or, if the level is complete, fills it and goes
 * on to LevelUp. When the offer closes, CloseLevelUp stores, heals and calls UpdatePlayerBar
 * again, so a large gain is worked off one level at a time.
 */
#include "battle/scene/BattleLevel.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Player.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/Offers.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/UiTween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"
#include "framework/util/SpineUtil.h"

namespace moonleaf {

void BattleLevel::Restore() {
  curBattleExp_ = RunSave::CurBattleExp.Get();
  curBattleLevel = RunSave::CurBattleLevel.Get();
  curBattleLevelOld = RunSave::CurBattleLevelOld.Get();
  // Beyond the table's last level, the bar keeps the last level's length.
  const auto* row = BattleLevelSettings::Get(curBattleLevel);
  if (!row && !BattleLevelSettings::GetAll().empty()) row = &BattleLevelSettings::GetAll().back();
  if (row) curBattleExpMax_ = row->Exp;
  levelBar->SetMaxValue(static_cast<float>(curBattleExpMax_));
  levelBar->SetValue(static_cast<float>(curBattleExp_));
  ShowLevel();
}

void BattleLevel::AddExp(int amount) {
  curBattleExp_ += amount;
  RunSave::CurBattleExp.Set(curBattleExp_);
}

void BattleLevel::UpdateTexts() {
  // While the bar slides the two texts differ: exp follows the bar, expData shows the real
  // numbers.
  if (exp) exp->SetText(Format("{0} / {1}", levelBar->GetValue(), levelBar->MaxValue()));
  if (expData) expData->SetText(Format("{0} / {1}", curBattleExp_, curBattleExpMax_));
}

bool BattleLevel::IsBarFull() const { return curBattleExpMax_ <= curBattleExp_; }

void BattleLevel::UpdatePlayerBar() {
  // Experience that arrives during a level-up is not lost: it stays in curBattleExp_ for the next
  // pass.
  if (isUpdateBarPlaying_ || scene_.room.curPlayer->isDead || scene_.results.isFinished) return;
  const BattleLevelSetting* row = BattleLevelSettings::Get(curBattleLevel);
  if (!row) {
    Log::Warning("BattleLevel table not found confug by level： {0}", curBattleLevel);
    return;
  }
  // The check of isUpdateBarPlaying_ above ensures that no level-up fill is stopped here, which
  // would lose its LevelUp call.
  Tween::KillAll(*levelBar);
  if (levelBar->GetValue() == levelBar->MaxValue()) levelBar->SetValue(0);
  curBattleExpMax_ = row->Exp;
  levelBar->SetMaxValue(static_cast<float>(row->Exp));
  if (!IsBarFull()) {
    Save();
    UiTween::Slide(*levelBar, static_cast<float>(curBattleExp_), 0.2f);
    return;
  }
  isUpdateBarPlaying_ = true;
  // The surplus carries over: 250 experience at a cost of 100 leaves 150, which the next pass
  // measures against the next level's row.
  curBattleExp_ -= row->Exp;
  UiTween::Slide(*levelBar, levelBar->MaxValue(), 0.5f).OnComplete([this] { LevelUp(); });
}

void BattleLevel::LevelUp() {
  if (scene_.results.isFinished) return;
  ++curBattleLevel;
  ShowLevel();
  scene_.room.curPlayer->PlayLevelUpAni({});
  // The callback has to be in place before TryShowWakeUI below. Without an offer nothing would
  // call it, so the bar is released at once.
  if (scene_.offers.IsCanShowWakeUI()) {
    scene_.offers.wakeCloseCallback = [this] { CloseLevelUp(); };
  } else {
    isUpdateBarPlaying_ = false;
  }
  scene_.offers.TryShowWakeUI();
}

void BattleLevel::CloseLevelUp() {
  // Must be cleared before UpdatePlayerBar at the end, which would otherwise return at once.
  isUpdateBarPlaying_ = false;
  Save();
  RunSave::CurBattleLevelOld.Set(curBattleLevelOld);
  Player& hero = *scene_.room.curPlayer;
  const float amount = scene_.run.curPlayerAttr->UpgradeHeal.Val() + Calc::GetLevelUpCureHp(hero);
  auto heal = Calc::HurtInfo::ForcedHeal(&hero, hero, amount);
  heal.battlefield = Format("战斗升级恢复 {0}", heal.value);
  hero.TransformHP(heal);
  UpdatePlayerBar();
}

void BattleLevel::PlayLevelBarAni() { SpineUtil::ShowOnce(levelSgAni, "zengjia"); }

void BattleLevel::ShowLevel() const { level->SetText(Format("Lv.{0}", curBattleLevel)); }

void BattleLevel::Save() const {
  RunSave::CurBattleExp.Set(curBattleExp_);
  RunSave::CurBattleLevel.Set(curBattleLevel);
}

}  // namespace moonleaf
