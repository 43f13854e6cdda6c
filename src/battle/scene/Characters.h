// The friendly characters of a room: what each offers, and that it does so once.
#pragma once

#include <string>
#include <vector>

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"
#include "engine/core/Signal.h"

namespace moonleaf {

class Value;

class Characters : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores who was used in this room, and the mystery man's count.
  void Restore();
  // Prepares the characters that stand beside the hero of a new map, forgetting the last room's
  // cat.
  void InitRoom(SceneObject& playerParent);
  // At the portal: empties and stores the list of those used.
  void ForgetUsed();
  bool HoldsControl() const;

  // The hero has touched a character that was not used yet.
  void Use(Bio& character);
  // Brings on the cat of a cleared room; `useOver` runs when it is done, or at once without one.
  void CheckLuckycat(Action useOver);
  // Uses up the character in use, if there is one.
  void KillUseBio();
  // The healer's or the cat's cure, which uses that character up.
  void Cure();
  // The reward picked in the cat's window.
  void HanderCat(int id, int count);

  // The share by which one use of the mystery man raises the arena score.
  static float MysteryBonus();

  Ref<Bio> curUseBio;
  NoodlesBookPtr curNoodlesBook;  // the one picked in the noodle shop's window
  bool isRealyCatAni = false;     // the cat is on its way in
  int MysteryUsedNum = 0;

 private:
  // What the touch of a character of that name offers, and the script window that it opens, if any.
  struct Service {
    std::string character;
    void (Characters::*use)();
    std::string window;
  };
  static const Service kServices[];

  // Decodes the templates of the windows of the characters in the room, while it loads.
  static void PrepareWindows(const SceneObject& playerParent);
  void RetireUsed(const SceneObject& playerParent, int bioId);

  void ShowHealer();
  void ShowSeal();
  void TouchCat();
  void OpenCat(Action useOver);
  void OpenAltar();
  void OpenNoodlesShop();
  void OpenMystery();
  void ThrowShuriken();
  // A script window's way to answer. Only its first answer counts, and only within the run.
  template <class... Args>
  Value Reply(std::function<void(Args...)> answer);

  void GiveSkill(int id);
  void GiveItem(int id, int count);
  // Its pick-up comes out of the character in use, if there is one.
  void ShowReward(int id, int count) const;

  std::vector<int> curUseBioList_;
  Ref<Bio> curLuckycat_;  // while it still waits for the room to be cleared
};

}  // namespace moonleaf
