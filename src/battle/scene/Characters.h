// The friendly characters of a room: what each offers, and that it does so once.
#pragma once

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"
#include "engine/core/Signal.h"

namespace moonleaf {

class Characters : Collaborator {
 public:
  using Collaborator::Collaborator;

  // The hero has touched a character that was not used yet.
  void Use(Bio& character);
  // Brings on the cat of a cleared room; `useOver` runs when it is done, or at once without one.
  void CheckLuckycat(Action useOver);

  Ref<Bio> curUseBio;
  NoodlesBookPtr curNoodlesBook;  // the one picked in the noodle shop's window
};

}  // namespace moonleaf
