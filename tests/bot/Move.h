// The bot's repertoire: short, fixed ways to work the keys. A move is over once it has lasted its
// length and the hero has a foothold.
#pragma once

#include <span>

namespace moonleaf::bot {

inline constexpr float kFrame = 1.0f / 60;

struct Keys {
  int horizontal = 0;
  int vertical = 0;
  bool jump = false;
};

// Its times are frames.
struct Move {
  // Standing still comes first.
  static std::span<const Move> All();

  Keys KeysAt(int frame) const;
  bool Jumps() const { return hold > 0; }

  int length = 0;
  int before = 0;  // the direction until `turn`, and from then on
  int turn = 0;
  int after = 0;
  int vertical = 0;  // held until `turn`
  int hold = 0;      // of the jump key
  int repeat = 0;    // from one press of it to the next; 0 presses once
};

}  // namespace moonleaf::bot
