// The ultimate skill that the hero holds, and its use.
#pragma once

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

class Ultimate : Collaborator {
 public:
  using Collaborator::Collaborator;

  void ReadUltSkill();

  void UseUltSkill();

  SkillPtr curSealSkill;
  bool isUlting = false;
};

}  // namespace moonleaf
