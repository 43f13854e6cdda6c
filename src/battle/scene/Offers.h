// The panels of skill cards: at the awakening, at a level-up and at the healer. The cards of the
// first two are stored, so that a restart shows them again. An offer grants once.
#pragma once

#include <vector>

#include "battle/scene/SkillBag.h"
#include "engine/core/Signal.h"

namespace moonleaf {

class BigSkillItem;
class Template;

class Offers : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores the cards of a pending offer, and its re-rolls.
  void ReadCurTryWakeList();
  // Loads the pictures that the cards may show, while the battle loads, so that no offer waits for
  // them.
  void PreloadCards() const;
  bool HoldsControl() const { return AnyShown({AwardUI, WakeUI, LevelWakeUI, HealthUI, BoxUI}); }

  bool IsCanShowWakeUI() const { return IsLevelUpDue() || IsAwakeningDue(); }
  // Opens the offer that is due, if any.
  void TryShowWakeUI();
  void ShowHealthUI();

  // Buttons.
  void ChangeAllByAD();
  void AllWantByAD();
  void LookAll();
  void OnHealthCure();

  // Set in the scene.
  Ref<SceneObject> AwardUI;
  Ref<SceneObject> WakeUI;
  Ref<SceneObject> LevelWakeUI;
  Ref<SceneObject> HealthUI;
  Ref<SceneObject> BoxUI;
  std::shared_ptr<Template> bigSkillItem;

  Action wakeCloseCallback;  // runs once, when the next offer closes

 private:
  bool IsLevelUpDue() const;
  bool IsAwakeningDue() const;
  // On screen, and no card has been chosen yet.
  bool IsOpen() const;

  void ShowWakeUI();
  void ShowLevelWakeUI();
  // False, with nothing shown, when no card could be drawn.
  bool ShowRolledOffer(Ref<SceneObject> panel, RandSkillType type);
  void InitBigSkillPanel(int num);
  void ShowButtons(bool isShown) const;
  void RemoveCards() const;

  void Choose(BigSkillItem& card);
  void ChangeAll();
  void AllWant();
  void CloseWakeUI();

  void SetChangeNum(int count);
  void SaveCurTryWakeList() const;

  std::vector<SkillPtr> curWaitSkill_;  // on screen, or restored and still to be shown
  Ref<SceneObject> curBigSkillPanel_;
  RandSkillType skillPanelType_ = RandSkillType::WakeUI;
  int changeNum_ = 1;  // re-rolls left
  int cardsRolling_ = 0;
  bool isChosen_ = false;
};

}  // namespace moonleaf
