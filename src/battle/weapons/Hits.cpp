/*
 * Finds the creatures that a physics query meets and hands them one by one to a caller's function.
 * A query fills a fixed buffer on the stack, cut to the caller's hit count, and Visit then maps
 * the colliders to creatures. Teams play no part in the queries, so a visit that should spare some
 * creatures has to ask IsOpponent itself.
 */
#include "battle/weapons/Hits.h"

#include <array>
#include <span>
#include <stdexcept>

#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/scene/Room.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics.h"

namespace moonleaf {
namespace {

template <class Hit>
using Hits = std::array<Hit, kMostHits>;

template <class Hit>
std::span<Hit> First(Hits<Hit>& buffer, int mostHits) {
  // Both bounds are checked before the cast to size_t, which would turn -1 into a huge count. 50
  // itself still passes.
  if (mostHits < 0 || mostHits > kMostHits) {
    throw std::out_of_range(Format(
        "A query over the creatures looks at no more than {0} hits, not {1}", kMostHits, mostHits));
  }
  return std::span(buffer).first(static_cast<std::size_t>(mostHits));
}

const Ref<Collider>& ColliderOf(const Ref<Collider>& collider) { return collider; }
const Ref<Collider>& ColliderOf(const RaycastHit& hit) { return hit.collider; }

// Each collider is looked at only when its turn comes, after what the visits before it did.
template <class Hit>
void Visit(std::span<Hit> hits, const CreatureVisit& visit) {
  for (const Hit& hit : hits) {
    const Ref<Collider>& collider = ColliderOf(hit);
    if (!collider) continue;
    // Nothing here drops duplicates: a creature that two hits lead to is visited twice.
    if (Bio* creature = Bio::OfDisplayCollider(*collider)) visit(*creature);
  }
}

}  // namespace

bool IsOpponent(const Bio& bio, TeamType team) { return bio.tt != team && !bio.isFlashing; }

Bio* OpponentAt(const Collider& collider, TeamType team) {
  Bio* bio = Bio::OfDisplayCollider(collider);
  return bio && IsOpponent(*bio, team) ? bio : nullptr;
}

void ForEachCreatureIn(const Shape& area, int mostHits, const CreatureVisit& visit) {
  Hits<Ref<Collider>> buffer;
  Visit(Physics::OverlapAll(area, CurRoom().bioLayer, First(buffer, mostHits)), visit);
}

void ForEachCreatureHit(const Sweep& sweep, int mostHits, const CreatureVisit& visit) {
  Hits<RaycastHit> buffer;
  Visit(Physics::CastAll(sweep, CurRoom().bioLayer, First(buffer, mostHits)), visit);
}

void FlashHurt(const Bio& bio) {
  if (bio.ani && bio.ani->spine) bio.ani->spine->PlayHurt();
}

}  // namespace moonleaf
