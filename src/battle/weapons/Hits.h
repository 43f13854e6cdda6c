// What shots, blows and hazards share when they touch a creature.
#pragma once

#include <functional>

#include "battle/combat/CombatTypes.h"

namespace moonleaf {

class Collider;
struct Shape;
struct Sweep;

// How many hits a query over the creatures looks at.
inline constexpr int kMostMeleeHits = 50;
inline constexpr int kMostAreaHits = 20;  // of a bullet's blast, field or ray

// Not on that team, and not out of reach while it teleports.
bool IsOpponent(const Bio& bio, TeamType team);

// The creature whose display collider this is, if it is an opponent of the team; else null.
Bio* OpponentAt(const Collider& collider, TeamType team);

// Visits the creatures whose display colliders a query over the room's creature layers meets, in
// the order in which physics reports them, among its first `mostHits` hits.
using CreatureVisit = std::function<void(Bio&)>;
void ForEachCreatureIn(const Shape& area, int mostHits, const CreatureVisit& visit);
void ForEachCreatureHit(const Sweep& sweep, int mostHits, const CreatureVisit& visit);

// Starts the flash of its body, if it has one.
void FlashHurt(const Bio& bio);

}  // namespace moonleaf
