// The ultimate skill that the hero holds, and its one use: a series of slashes, or a seal that
// turns monsters into frogs.
#pragma once

#include <vector>

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

class Image;
class SkeletonGraphic;
class Text;

class Ultimate : Collaborator {
 public:
  using Collaborator::Collaborator;

  void ReadUltSkill();
  // Stores one use of the skill, in place of the one held.
  void Grant(SkillPtr skill);
  // Gives the button the skill's picture; it shows while there is a use left.
  void ShowButton() const;

  void UseUltSkill();

  // Set in the scene.
  Ref<SceneObject> ultSkill;
  Ref<Image> ultSkillImage;
  Ref<SkeletonGraphic> ultShow;  // its announcement
  Ref<Text> ultName;
  Ref<SkeletonGraphic> skill_01;  // the slashes
  Ref<SkeletonGraphic> skill_02;  // the pattern of one frog seal

  SkillPtr curSealSkill;
  bool isUlting = false;

 private:
  void SetUsesLeft(int count);
  void Leap() const;
  void HandleUltSkill();
  std::vector<Ref<Monster>> ActiveMonsters() const;

  void Slash();
  void Cut(Monster& monster, float factor) const;

  void SealAll();
  void TurnIntoFrog(Monster& monster);
  void TurnBack(Monster& monster, Ref<Monster> frog);
  void Enlist(const std::vector<Ref<Bio>>& monsters, bool isListed) const;

  int curSealSkillNum_ = 0;
};

}  // namespace moonleaf
