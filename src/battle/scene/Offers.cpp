/*
 * Runs an offer of skill cards from roll to grant. TryShowWakeUI or ShowHealthUI picks the panel,
 * InitBigSkillPanel fills it from curWaitSkill_, and Choose, AllWant or OnHealthCure grants.
 * curBigSkillPanel_, curWaitSkill_ and isChosen_ are the shared state, and IsOpen reads it to turn
 * away late or repeated presses. ReadCurTryWakeList should come before the first offer, because a
 * full restored list is shown instead of a new roll. CloseWakeUI ends a card offer and only then
 * runs the waiting callback.
 */
#include "battle/scene/Offers.h"

#include "battle/combat/Attributes.h"
#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Panels.h"
#include "battle/scene/PauseMenu.h"
#include "battle/scene/Results.h"
#include "battle/scene/RunState.h"
#include "engine/core/Parse.h"
#include "engine/scene/Template.h"
#include "framework/log/Log.h"
#include "framework/ui/I18N.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/Marquee.h"
#include "interface/widgets/SkillCards.h"

namespace moonleaf {
namespace {

constexpr int kCardCount = 3;
// Each panel needs a part at this path, since PartOf throws without it.
constexpr std::string_view kCards = "layout/Content";

}  // namespace

void Offers::ReadCurTryWakeList() {
  changeNum_ = RunSave::SkillChangeNum.Get();
  curWaitSkill_.clear();
  for (const std::string& entry : Split(RunSave::CurTryWakeList.Get(), '|', EmptyPieces::Drop)) {
    const SkillPtr skill = Skill::FromId(ParseInt(entry).value_or(0));
    // One card that cannot be read or studied discards the whole stored offer, so that a full set
    // is rolled later. The emptied list is then written back.
    if (!skill || !scene_.skills.CheckCanStudy(*skill, {}, true)) {
      curWaitSkill_.clear();
      break;
    }
    curWaitSkill_.push_back(skill);
  }
  if (curWaitSkill_.empty()) SaveCurTryWakeList();
}

void Offers::SaveCurTryWakeList() const {
  std::vector<int> ids;
  for (const SkillPtr& skill : curWaitSkill_) ids.push_back(skill->Id());
  RunSave::CurTryWakeList.Set(Join(ids, "|"));
}

void Offers::SetChangeNum(int count) {
  changeNum_ = count;
  RunSave::SkillChangeNum.Set(count);
}

bool Offers::IsLevelUpDue() const {
  const BattleLevel& level = scene_.level;
  return level.curBattleLevel > 1 && level.curBattleLevelOld < level.curBattleLevel &&
         !IsActive(LevelWakeUI);
}

bool Offers::IsAwakeningDue() const {
  return scene_.run.pass == 0 && Globals::AttrExt.contains(AttrId::Awakening) && !IsActive(WakeUI);
}

// The chosen card's animation plays while the panel is still active, so isChosen_ is what blocks
// the other buttons meanwhile.
bool Offers::IsOpen() const { return IsActive(curBigSkillPanel_) && !isChosen_; }

void Offers::TryShowWakeUI() {
  if (scene_.results.isFinished) return;
  // A level-up goes before the awakening, so at most one panel opens in a call.
  if (IsLevelUpDue()) {
    ShowLevelWakeUI();
  } else if (IsAwakeningDue()) {
    ShowWakeUI();
  } else if (scene_.level.IsBarFull() && !IsActive(LevelWakeUI)) {
    scene_.level.UpdatePlayerBar();
  }
}

void Offers::PreloadCards() const {
  for (const SkillPtr& skill : scene_.skills.Showable()) LoadCardPictures(skill->config);
}

void Offers::ShowWakeUI() {
  const auto isOrdinary = [](const SkillPtr& skill) {
    return skill->config.Type == Skill::kOrdinary;
  };
  // The awakening is offered only until the bag holds an ordinary skill.
  if (std::ranges::any_of(scene_.skills.curSkillBag, isOrdinary)) return;
  ShowRolledOffer(WakeUI, RandSkillType::WakeUI);
}

void Offers::ShowLevelWakeUI() {
  BattleLevel& level = scene_.level;
  // Marks all levels so far as served: going from 3 to 5 before the panel opens gives one offer,
  // not two.
  level.curBattleLevelOld = level.curBattleLevel;
  SetTextOf(*LevelWakeUI, "layout/title/bg/Text", I18N::Get("battleevent_5", level.curBattleLevel));
  if (ShowRolledOffer(LevelWakeUI, RandSkillType::LevelWakeUI)) return;
  Log::Warning("No skill by learn");
  // Closing also runs wakeCloseCallback, so whoever waits for the offer goes on even when there
  // was no card.
  CloseWakeUI();
}

bool Offers::ShowRolledOffer(Ref<SceneObject> panel, RandSkillType type) {
  // An empty list means a new offer, which gets one re-roll. A restored offer keeps its stored
  // count, so a restart does not renew a spent one.
  if (curWaitSkill_.empty()) SetChangeNum(1);
  curBigSkillPanel_ = panel;
  skillPanelType_ = type;
  InitBigSkillPanel(kCardCount);
  // Stored after the cards are settled, so that a restart finds this very roll.
  SaveCurTryWakeList();
  panel->SetActive(!curWaitSkill_.empty());
  return panel->Active();
}

void Offers::ShowHealthUI() {
  curBigSkillPanel_ = HealthUI;
  skillPanelType_ = RandSkillType::HealthUI;
  InitBigSkillPanel(1);
  // The cure has to be added after InitBigSkillPanel, which removes all children of the card
  // parent. It is shown even when no skill could be drawn.
  SceneObject& cure = PartOf(*HealthUI, "CureItem").Copy(&PartOf(*HealthUI, kCards));
  cure.SetActive(true);
  if (const PropsSetting* row = PropsSettings::Get(ItemId::kCure)) {
    SetTextOf(cure, "title", I18N::Get(row->Name));
    SetTextOf(cure, "dsc", I18N::Get(row->Description));
  }
  HealthUI->SetActive(true);
}

void Offers::InitBigSkillPanel(int num) {
  // Three restored cards match a count of 3 and are kept; any other number leads to a new roll.
  if (std::ssize(curWaitSkill_) != num) {
    curWaitSkill_ = scene_.skills.GetRandSkill(num, skillPanelType_);
  }
  RemoveCards();
  ShowButtons(false);
  isChosen_ = false;
  cardsRolling_ = static_cast<int>(curWaitSkill_.size());

  const bool isRolled = skillPanelType_ != RandSkillType::HealthUI;
  // Runs once for each rolling card. With three cards the count goes 2, 1, 0, and only the last
  // brings up the buttons. The healer's cards do not roll, so its buttons stay hidden.
  const Action rollOver = [this] { ShowButtons(--cardsRolling_ == 0); };
  SceneObject& parent = PartOf(*curBigSkillPanel_, kCards);
  for (int index = 0; const SkillPtr& skill : curWaitSkill_) {
    auto& card = bigSkillItem->Instantiate(&parent).Require<BigSkillItem>();
    const auto choose = [this, &card](const SkillPtr&) { Choose(card); };
    SetActive(card.marquee, isRolled);
    card.Init(index++, skill, choose, isRolled ? rollOver : Action());
  }
}

void Offers::ShowButtons(bool isShown) const {
  const SceneObject& buttons = PartOf(*curBigSkillPanel_, "layout/btnGroup");
  SetActiveX(buttons.Find("look"), isShown && curBigSkillPanel_ == LevelWakeUI);
  SetActiveX(buttons.Find("change"), isShown && changeNum_ > 0);
}

void Offers::RemoveCards() const {
  if (!curBigSkillPanel_) return;
  for (SceneObject* card : PartOf(*curBigSkillPanel_, kCards).Children()) card->DestroyNow();
}

void Offers::Choose(BigSkillItem& card) {
  isChosen_ = true;
  // Takes the click from all the cards before the animation starts, so that a second one cannot be
  // chosen while it plays.
  for (BigSkillItem* each : card.Owner().Parent()->GetAllBelow<BigSkillItem>()) {
    each->clickCallback = nullptr;
  }
  // The skill is captured by itself because closing the panel destroys the card. If the battle has
  // finished by the end of the animation, nothing is learned.
  card.PlayAni([this, skill = card.skill] {
    if (scene_.results.isFinished) return;
    scene_.skills.LearnSkill(skill);
    scene_.characters.KillUseBio();
    CloseWakeUI();
  });
}

void Offers::CloseWakeUI() {
  for (const auto panel : {WakeUI, LevelWakeUI, HealthUI}) SetActiveX(panel, false);
  // Must come before the panel is reset, since RemoveCards finds the cards through it.
  RemoveCards();
  curBigSkillPanel_ = nullptr;
  curWaitSkill_.clear();
  SaveCurTryWakeList();
  // Taken out before it runs, and run last, so the callback may open another offer and set a new
  // callback without either being wiped.
  Invoke(std::exchange(wakeCloseCallback, nullptr));
}

void Offers::ChangeAllByAD() {
  if (!IsOpen()) return;
  Globals::PlayClick();
  const auto reroll = [this] {
    Globals::DelayAction(
        scene_, [this] { ChangeAll(); }, 0);
  };
  // ChangeAll tests IsOpen again, because the offer may have ended while the advertisement ran.
  AdReward{AdMob::AD_ID::SKILL_CHANGE, "watch_replace_reward", reroll}.Request(scene_);
}

void Offers::ChangeAll() {
  if (!IsOpen() || curWaitSkill_.empty() || changeNum_ <= 0) return;
  SetChangeNum(changeNum_ - 1);
  // The exchange empties the list and passes on its old size. Two cards thus become a request for
  // 2 against a list of 0, which forces a roll.
  InitBigSkillPanel(static_cast<int>(std::exchange(curWaitSkill_, {}).size()));
  SaveCurTryWakeList();
}

void Offers::AllWantByAD() {
  if (!IsOpen()) return;
  const auto takeAll = [this] { AllWant(); };
  AdReward{AdMob::AD_ID::SKILL_HEALTH_NINJA, "watch_female_reward", takeAll}.Request(scene_);
}

void Offers::AllWant() {
  if (!IsOpen()) return;
  Globals::PlayClick();
  for (const SkillPtr& skill : curWaitSkill_) scene_.skills.LearnSkill(skill);
  if (curBigSkillPanel_ == HealthUI) {
    scene_.characters.Cure();
  } else {
    scene_.characters.KillUseBio();
  }
  CloseWakeUI();
}

void Offers::OnHealthCure() {
  if (!IsOpen() || curBigSkillPanel_ != HealthUI) return;
  // Hiding the panel makes IsOpen false, so a second press cures nothing.
  HealthUI->SetActive(false);
  curWaitSkill_.clear();
  scene_.characters.Cure();
}

void Offers::LookAll() {
  // CanPause is asked before the panel is hidden; otherwise a refused pause would leave the offer
  // out of sight with nothing to bring it back.
  if (!IsOpen() || curBigSkillPanel_ != LevelWakeUI || !scene_.pause.CanPause()) return;
  Globals::PlayClick();
  LevelWakeUI->SetActive(false);
  scene_.pause.Pause();
  // The cards and the current panel are untouched by the pause, so showing the panel again resumes
  // the same offer.
  scene_.pause.pauseCloseCallback = [this] { LevelWakeUI->SetActive(true); };
}

}  // namespace moonleaf
