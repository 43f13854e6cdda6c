// What the hero has learned in this run, the rules for learning more, and the draws of offers.
#pragma once

#include <span>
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

  // `tempbag` holds the cards already drawn for the same offer; `isDebug` logs why not.
  bool CheckCanStudy(const Skill& skill, std::span<const SkillPtr> tempbag, bool isDebug) const;
  std::vector<SkillPtr> GetCanStudyList(std::span<const SkillPtr> tempbag) const;
  std::vector<SkillPtr> GetRandSkill(int count, RandSkillType skillType) const;

  std::vector<SkillPtr> curSkillBag;  // in the order learned
  std::vector<NoodlesBookPtr> curNoodlesBookBag;
};

}  // namespace moonleaf
