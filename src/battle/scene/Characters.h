// The friendly characters of a room: what each offers, and that it does so once.
#pragma once

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"
#include "engine/core/Signal.h"

namespace moonleaf {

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

  Ref<Bio> curUseBio;
  NoodlesBookPtr curNoodlesBook;  // the one picked in the noodle shop's window
  bool isRealyCatAni = false;     // the cat is on its way in
};

}  // namespace moonleaf
