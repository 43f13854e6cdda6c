// What shots, blows and hazards share when they touch a creature.
#pragma once

#include <algorithm>
#include <functional>

#include "battle/combat/CombatTypes.h"

namespace moonleaf {

class Collider;
struct Shape;
struct Sweep;

// How many hits a query over the creatures looks at.
inline constexpr int kMostMeleeHits = 50;
inline constexpr int kMostAreaHits = 20;  // of a bullet's blast, field or ray
inline constexpr int kMostHits = std::max(kMostMeleeHits, kMostAreaHits);

// Not on that team, and not out of reach while it teleports.
bool IsOpponent(const Bio& bio, TeamType team);

// The creature whose display collider this is, if it is an opponent of the team; else null.
Bio* OpponentAt(const Collider& collider, TeamType team);

// Visits the creatures whose display colliders a query over the room's creature layers meets, in
// the order in which physics reports them, among its first `mostHits` hits. A count below 0 or
// above `kMostHits` is refused with std::out_of_range.
using CreatureVisit = std::function<void(Bio&)>;
void ForEachCreatureIn(const Shape& area, int mostHits, const CreatureVisit& visit);
void ForEachCreatureHit(const Sweep& sweep, int mostHits, const CreatureVisit& visit);

// Starts the flash of its body, if it has one.
void FlashHurt(const Bio& bio);

}  // namespace moonleaf
