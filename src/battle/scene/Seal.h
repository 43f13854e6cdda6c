// The seal scroll, which sells the hero an ultimate skill for jade or an advertisement.
#pragma once

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

class SkeletonGraphic;
class Text;

class Seal : Collaborator {
 public:
  using Collaborator::Collaborator;

  bool HoldsControl() const { return AnyShown({SealUI}); }

  void ShowSealUI();

  // Buttons.
  void PlayADSealUI();
  void BuySeal();
  void CloseAndLearnSealUI();
  void CloseSealUI();

  // Set in the scene.
  Ref<SceneObject> SealUI;
  Ref<SkeletonGraphic> SealUIAni;
  Ref<SceneObject> SealUIFree;
  Ref<SceneObject> SealUIBuy;
  Ref<SceneObject> SealUIClose;
  Ref<SceneObject> SealUILearn;
  Ref<SceneObject> SkillTip;
  Ref<Text> skillTitle;
  Ref<Text> skillDsc;
  Ref<Text> price;
  Ref<Text> sealJade;

 private:
  enum class State { Closed, Offered, Paying, Unveiled };

  void InitSeal(bool isInit) const;
  void ShowWaysToPay(bool isShown) const;
  void UpdateSealUI() const;
  void ReplaceadsCallback(int type);
  void PlaySealAni();

  State state_ = State::Closed;
  SkillPtr offered_;
  int itemSyn_ = 0;  // the panel's listener to changes of what the player owns
};

}  // namespace moonleaf
