// What shots, blows and hazards share when they touch a creature.
#pragma once

#include "battle/combat/CombatTypes.h"

namespace moonleaf {

class Collider;

// The creature whose display collider this is, unless it is on that team or teleporting; else null.
Bio* OpponentAt(const Collider& collider, TeamType team);

// Starts the flash of its body, if it has one.
void FlashHurt(const Bio& bio);

}  // namespace moonleaf
