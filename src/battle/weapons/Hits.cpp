#include "battle/weapons/Hits.h"

#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"

namespace moonleaf {

Bio* OpponentAt(const Collider& collider, TeamType team) {
  Bio* bio = Bio::OfDisplayCollider(collider);
  return bio && bio->tt != team && !bio->isFlashing ? bio : nullptr;
}

void FlashHurt(const Bio& bio) {
  if (bio.ani && bio.ani->spine) bio.ani->spine->PlayHurt();
}

}  // namespace moonleaf
