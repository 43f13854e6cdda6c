// The hero's death, and the ways back from it.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Text;

class Revive : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores the revives left and a pending death.
  void Restore();
  // Stores that the run has no revive left, before it is restored.
  void ForgoRevives() const;
  // Each frame of a loaded room.
  void ReviveUIUpdate();
  bool HoldsControl() const { return AnyShown({ReviveUI}); }

  // At the moment of death, so that a restart cannot undo it.
  void NoteDeath();
  // At the end of the death animation: offers a revive, or ends the run.
  void HandleDeath();
  // The server's answer to a paid revive.
  void Answer(bool isSucc);

  // Buttons. They do nothing while an advertisement or a request is under way.
  void RevivePlayerByAD();
  void RevivePlayerByBuy();
  void RevivePlayerByReviveCoin();
  void CloseReviveUI();

  // Set in the scene.
  Ref<SceneObject> ReviveUI;
  Ref<Text> revivejadecost;
  Ref<Text> reviveCoincost;
  Ref<Text> revivejadenum;
  Ref<Text> reviveCoinnum;

  int reviveNum = 1;
  bool isHasDead = false;  // the run was resumed with the hero dead

 private:
  // As the server numbers them.
  enum class Payment { Advertisement = 1, ReviveCoins = 2, Jade = 3 };

  void ShowReviveUI(bool isDebug);
  void UpdateReviveUI() const;
  void HidePanel();
  // Whether a button may act; it then clicks.
  bool AcceptPress() const;
  void Request(Payment payment);
  void CoolTimeRevivePlayer();
  void RevivePlayer();

  float reviveTime_ = 0;
  bool isLookADing_ = false;  // the countdown waits for an advertisement or an answer
  bool isReviveUIDebug_ = false;
  int itemSyn_ = 0;  // the panel's listener to changes of what the player owns
};

}  // namespace moonleaf
