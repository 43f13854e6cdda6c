/*
 * Checks that the map iterates in order of insertion, not of keys.
 */
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

namespace moonleaf {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsOrderThroughRemovalAndReplacement) {
  OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
  EXPECT_TRUE(map.Remove(9));
  EXPECT_FALSE(map.Add(1, 'x'));
  // A removed key returns at the end, while Set on the present key 5 keeps its place.
  map[9] = 'd';
  map.Set(5, 'e');
  EXPECT_THAT(map, ElementsAre(Pair(1, 'b'), Pair(5, 'e'), Pair(9, 'd')));
}

}  // namespace
}  // namespace moonleaf
