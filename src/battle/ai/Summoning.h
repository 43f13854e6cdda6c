// How the creatures of a summoning weapon enter the room. A cleared room gets none, for nothing
// could kill them there.
#pragma once

#include "engine/core/Math.h"

namespace moonleaf {

class Bio;
class RangedWeapon;

// A walker throws them out in front of it, one after another.
void ThrowMinions(const RangedWeapon& weapon);
// A flyer lets them down on threads, from its own height.
void DropMinions(const RangedWeapon& weapon);

// Where a thrown one lands: a place at a drawn distance along the line from begin through mid from
// which it can see the hero. Failing that, a free place near the first such place drawn.
Vec2 FindLinePos(Vec2 begin, Vec2 mid, const RangedWeapon& rw, const Bio& cur);

}  // namespace moonleaf
