// What a creature can leave behind.
#pragma once

#include <vector>

namespace moonleaf {

// One drop of items: a candidate in a room's table, a monster's share, or an entry of the run's
// loot.
struct DropGroup {
  std::vector<int> idList;  // the candidate items
  int weight = 0;           // including weightEx
  int weightEx = 0;         // the hero's treasure bonus
  int num = 0;
  int selectID = 0;  // the item drawn; 0 is nothing
};

// The heart that creatures of one row may drop.
struct DropLoveInfo {
  int id = 0;
  float prob = 0;
  float hpRecover = 0;  // a share of the hero's maximum health
};

// What killing one kind of monster brings in the current room.
struct KillYield {
  // A draw excludes max, unless it equals min.
  struct Range {
    int min = 0;
    int max = 0;
  };

  Range coins;        // credited
  Range coinsShown;   // as pick-ups
  Range scoresShown;  // as pick-ups, in the arena
};

}  // namespace moonleaf
