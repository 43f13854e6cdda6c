/*
 * Compares the fast searches of the collider index with a plain scan over the entries of a layer,
 * which serves as the truth. One test matches two layers against each other with NearPairs and
 * compares sets, so order is free there; the other searches an area by layer mask and compares
 * lists, so order counts. Each also checks how much was found, since two empty results would agree
 * as well.
 */
#include "engine/physics/ColliderIndex.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "support/Frames.h"
#include "support/Level.h"

namespace moonleaf {
namespace {

using namespace test;
using Pairs = std::set<std::pair<const Collider*, const Collider*>>;

constexpr int kFewLayer = 9, kManyLayer = 10;

Pairs ByScan(std::span<const ColliderIndex::Entry> few,
             std::span<const ColliderIndex::Entry> many) {
  Pairs found;
  for (const ColliderIndex::Entry& entry : few) {
    ColliderIndex::Near(entry.bounds, many,
                        [&](Collider& other) { found.emplace(entry.collider, &other); });
  }
  return found;
}

Pairs ByPairs(std::span<const ColliderIndex::Entry> few,
              std::span<const ColliderIndex::Entry> many) {
  Pairs found;
  ColliderIndex::NearPairs(few, many, [&](Collider& a, Collider& b) {
    // A set would hide a repeated pair, so it is caught while inserting.
    EXPECT_TRUE(found.emplace(&a, &b).second) << "a pair came twice";
  });
  return found;
}

// Boxes whose edges meet exactly, boxes far wider than the rest, and a crowd far from the origin,
// where rounding is coarse.
TEST(ColliderIndex, PairsFoundAcrossAreThoseThatAFullScanFinds) {
  Random dice(3);
  const auto scatter = [&](int layer, int count, Vec2 origin, float spread, float largest) {
    for (int i = 0; i < count; ++i) {
      // Around 12,345 neighbouring floats are about 0.001 apart, so the corners there fall on a
      // coarse grid.
      const Vec2 corner = origin + Vec2(dice.Range(0.0f, spread), dice.Range(0.0f, spread));
      AddBlock({corner, corner + Vec2(dice.Range(0.01f, largest), dice.Range(0.01f, largest))},
               layer);
    }
  };
  for (const Vec2& origin : {Vec2(-20, -20), Vec2(12'345, -6'789)}) {
    scatter(kFewLayer, 30, origin, 20, 2);
    scatter(kManyLayer, 600, origin, 20, 0.5f);
  }
  // This block starts far to the left of the crowd it overlaps, so a search that looks only at
  // nearby starting edges would miss it.
  AddBlock({{-100, 0}, {100, 0.5f}}, kFewLayer);
  for (float x = 0; x < 4; ++x) {
    AddBlock({{x, 30}, {x + 1, 31}}, kFewLayer);
    // Touching counts: the block meets the first one diagonally at {x + 1, 31} and, except for the
    // last x, shares a whole edge with the next.
    AddBlock({{x + 1, 31}, {x + 2, 32}}, kManyLayer);
  }

  const auto few = ColliderIndex::OnLayer(kFewLayer), many = ColliderIndex::OnLayer(kManyLayer);
  const Pairs expected = ByScan(few, many);
  EXPECT_GT(expected.size(), 100u);
  EXPECT_EQ(ByPairs(few, many), expected);
  // With either side empty there is nothing to pair and nothing to read.
  EXPECT_THAT(ByPairs(few, {}), testing::IsEmpty());
  EXPECT_THAT(ByPairs({}, many), testing::IsEmpty());
}

std::vector<const Collider*> NearByMask(const Bounds& area) {
  std::vector<const Collider*> found;
  ColliderIndex::Near(area, LayerMask::Of(kFewLayer),
                      [&](Collider& collider) { found.push_back(&collider); });
  return found;
}

std::vector<const Collider*> NearByScan(const Bounds& area) {
  std::vector<const Collider*> found;
  ColliderIndex::Near(area, ColliderIndex::OnLayer(kFewLayer),
                      [&](Collider& collider) { found.push_back(&collider); });
  return found;
}

// Seven blocks in a row fill the lanes unevenly; one that leaves, one that moves and an area
// without end must each be seen as a full scan sees them, in the same order.
TEST(ColliderIndex, SearchesByLayerFindWhatAScanFindsInItsOrder) {
  std::vector<BoxCollider*> blocks;
  for (float x = 0; x < 7; ++x) blocks.push_back(&AddBlock({{x, 0}, {x + 0.5f, 1}}, kFewLayer));
  const Bounds everything{{-kMaxFloat, -kMaxFloat}, {kMaxFloat, kMaxFloat}};
  // From 1.6 to 4.2 it reaches the blocks that start at 2, 3 and 4 and misses the one that ends at
  // 1.5.
  const Bounds middle{{1.6f, 0.5f}, {4.2f, 0.6f}};
  const auto same = [&](const Bounds& area, std::size_t count) {
    EXPECT_EQ(NearByMask(area), NearByScan(area));
    // The count is worked out by hand, in case both searches miss the same block.
    EXPECT_EQ(NearByMask(area).size(), count);
  };
  same(everything, 7);
  same(middle, 3);

  blocks[2]->Owner().Destroy();
  // The frame lets the destruction take effect before the next search.
  RunFrames(1);
  same(everything, 6);
  same(middle, 2);

  // The last block moves into the gap that the third one left. No frame runs in between, so the
  // search has to notice the move by itself.
  blocks[6]->Owner().SetPosition({2.25f, 0.5f});
  same(middle, 3);
}

}  // namespace
}  // namespace moonleaf
