// What the hero has learned in this run, the rules for learning more, and the draws of offers.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

// The kind of an offer, which selects the column of weights.
enum class RandSkillType { WakeUI, LevelWakeUI, HealthUI, AltarUI, SealUI };

class SkillBag : Collaborator {
 public:
  using Collaborator::Collaborator;

  // For the start of a run. The bag also gets the worn weapon's skill, which is never stored.
  void ReadSkillBag();
  void ReadNoodlesBookBag();
  void InitSkill();

  // The first learned skill with that id, or null.
  SkillPtr FindCurSkill(int id) const;

  // Stores and announces the skill. Learning also heals the maximum health that it adds.
  void AddSkill(const SkillPtr& skill);
  void LearnSkill(const SkillPtr& skill);
  void LearnNoodlesBook(const NoodlesBookPtr& book);

  // `tempbag` holds the cards already drawn for the same offer; `isDebug` logs why not.
  bool CheckCanStudy(const Skill& skill, std::span<const SkillPtr> tempbag, bool isDebug) const;
  std::vector<SkillPtr> GetCanStudyList(std::span<const SkillPtr> tempbag) const;
  // Every skill that a card of this run may show: the ordinary ones of its chapter, and seals.
  std::vector<SkillPtr> Showable() const;
  // How each rule stands for that skill, in colour-marked lines.
  std::string GetCheckSkillInfo(int id) const;

  int GetWeight(const Skill& skill, RandSkillType skillType) const;
  int GetTotalWeight(std::span<const SkillPtr> list, RandSkillType skillType) const;
  SkillPtr GetRandWeightSkill(std::span<const SkillPtr> list, RandSkillType skillType,
                              int totalWeight) const;
  // The cards of one offer; fewer than `count` when the pool runs dry.
  std::vector<SkillPtr> GetRandSkill(int count, RandSkillType skillType) const;

  std::vector<SkillPtr> curSkillBag;  // in the order learned
  std::vector<NoodlesBookPtr> curNoodlesBookBag;

 private:
  struct Standing;

  Standing StandingOf(const Skill& skill) const;
  void RealyWeaponSpecialEffect();
  // A skill of a stored run joins the bag again if the rules still allow it.
  void Readmit(const SkillPtr& skill, std::string_view refusal);
  void SaveSkillBag() const;
  void SaveNoodlesBookBag() const;
  // `note` is a format that takes the source and the amount.
  void HealGainedHealth(int attrId, float hpMaxBefore, std::string_view note,
                        std::string_view source = {}) const;

  std::vector<SkillPtr> allSkill_;
  SkillPtr weaponSkill_;
};

}  // namespace moonleaf
