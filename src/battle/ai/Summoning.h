// How the creatures of a summoning weapon enter the room. A cleared room gets none, for nothing
// could kill them there.
#pragma once

namespace moonleaf {

class RangedWeapon;

// A walker throws them out in front of it, one after another.
void ThrowMinions(const RangedWeapon& weapon);
// A flyer lets them down on threads, from its own height.
void DropMinions(const RangedWeapon& weapon);

}  // namespace moonleaf
