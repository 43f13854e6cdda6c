// What the bot expects of the hero under given keys. It is rough and quick, and takes its figures
// from the real hero; the bot looks again often enough for the errors not to matter.
#pragma once

#include <vector>

#include "bot/Move.h"
#include "bot/Terrain.h"

namespace moonleaf {
class Player;
}

namespace moonleaf::bot {

struct Abilities {
  static Abilities Of(const Player& hero);
  bool operator==(const Abilities&) const = default;

  Vec2 size;
  float groundSpeed = 0;
  float airSpeed = 0;
  float floatSpeed = 0;
  float acceleration = 0;
  float gravity = 0;
  float fallSpeed = 0;
  float tapSpeed = 0;
  float tapTime = 0;
  float holdSpeed = 0;
  float pushTime = 0;  // the longest that a jump is pushed
  int jumps = 0;
};

struct HeroState {
  static constexpr int kAirborne = -1;

  Vec2 feet;
  Vec2 velocity;
  float time = 0;           // on the terrain's clock
  int support = kAirborne;  // the piece that it stands on or floats in
  int jumpsUsed = 0;
  float pushed = 0;  // seconds of this jump
  bool isJumpKeyDown = false;
  bool isJumpLocked = false;
};

class HeroModel {
 public:
  HeroModel(const Terrain& terrain, const Abilities& abilities)
      : terrain_(terrain), can_(abilities) {}

  Bounds BodyAt(Vec2 feet) const;
  // Takes over what can be seen of the real hero, and keeps what only its keys tell.
  void Observe(const Player& hero, HeroState& state) const;
  // One frame.
  void Step(HeroState& state, Keys keys) const;
  // Plays the move from that frame to its end, noting the feet after each frame if there is a
  // trail.
  HeroState Play(HeroState state, const Move& move, int frame,
                 std::vector<Vec2>* trail = nullptr) const;

 private:
  bool PushJump(HeroState& state, bool isKeyDown) const;
  void Steer(HeroState& state, Keys keys) const;
  void MoveAcross(HeroState& state) const;
  void Rise(HeroState& state) const;
  void Sink(HeroState& state, float depth, float lift) const;
  int WindAt(Vec2 feet) const;
  bool IsOn(const HeroState& state, Piece::Kind kind) const;

  const Terrain& terrain_;
  Abilities can_;
};

}  // namespace moonleaf::bot
