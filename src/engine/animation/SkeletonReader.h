#pragma once

#include "engine/animation/SkeletonData.h"

namespace moonleaf {

// Fills an empty skeleton from flat JSON. Throws a ValueError for anything that is amiss.
void ReadSkeleton(const Value& source, const SkeletonData::SpriteFinder& findSprite,
                  SkeletonData& data);

}  // namespace moonleaf
