#include "bot/Move.h"

#include <vector>

namespace moonleaf::bot {
namespace {

constexpr int kMoment = 6;
constexpr int kTap = 3;
constexpr int kFullHold = 18;
constexpr int kAtPeak = 28;
constexpr int kOnWayDown = 44;

void AddWalks(std::vector<Move>& moves, int way) {
  for (const int frames : {2, kMoment, 14, 30}) moves.push_back({frames, way, frames, 0});
  moves.push_back({14, way, 14, way});   // on over an edge
  moves.push_back({14, way, 14, -way});  // and back in below it
}

void AddJumps(std::vector<Move>& moves, int hold, int repeat) {
  const auto add = [&](int before, int turn, int after) {
    moves.push_back({kMoment, before, turn, after, 0, hold, repeat});
  };
  add(0, 0, 0);
  for (const int way : {-1, 1}) {
    add(way, 0, way);
    add(way, 14, 0);
    add(way, 30, 0);
    if (hold == kTap) continue;
    add(0, 16, way);
    add(-way, 14, way);  // round an overhang
    if (repeat == 0) continue;
    add(way, 55, 0);
    add(-way, 32, way);
  }
}

std::vector<Move> MakeAll() {
  std::vector<Move> moves{{kMoment}};
  for (const int way : {-1, 1}) AddWalks(moves, way);
  for (const int way : {-1, 0, 1}) moves.push_back({kMoment, 0, kMoment, way, -1});
  for (const int vertical : {-1, 1}) moves.push_back({24, 0, 24, 0, vertical});  // in the wind
  AddJumps(moves, kTap, 0);
  for (const int repeat : {0, kAtPeak, kOnWayDown}) AddJumps(moves, kFullHold, repeat);
  return moves;
}

}  // namespace

std::span<const Move> Move::All() {
  static const std::vector<Move> moves = MakeAll();
  return moves;
}

// The jump key is up in the first frame, so that there is a press whatever went before.
Keys Move::KeysAt(int frame) const {
  const int sincePress = repeat > 0 ? frame % repeat : frame;
  return {frame < turn ? before : after, frame < turn ? vertical : 0,
          sincePress >= 1 && sincePress <= hold};
}

}  // namespace moonleaf::bot
