// What the bot wants next in a room: to fight, to meet the friendly characters, to wait for the
// loot, to pass the tutorial's marks and to leave, in that order.
#pragma once

#include <optional>
#include <vector>

#include "bot/RouteMap.h"
#include "engine/core/Object.h"

namespace moonleaf {
class Collider;
class Room;
}  // namespace moonleaf

namespace moonleaf::bot {

class Errands {
 public:
  // Looks at the room again, so many seconds after the last time.
  void Review(const Room& room, Vec2 feet, float seconds);

  // What it costs to end up at the spot with a body like that.
  float Price(const RouteMap::Spot& spot, const Bounds& body) const;
  // What the hero is to touch, and what it is to keep off for now.
  std::optional<Bounds> Target() const;
  std::optional<Bounds> Shunned() const { return shunned_; }
  // Nothing has come of its efforts for a while.
  bool IsStuck() const { return isStuck_; }

 private:
  struct Foe {
    Bounds box;
    bool summons;
  };

  void FindFoes(const Room& room);
  Collider* ChooseTarget(const Room& room) const;
  Collider* FindFriend(const Room& room) const;
  void NoteProgress(Vec2 feet, float seconds);
  float PriceOfPost(Vec2 eye) const;

  LayerMask walls_;
  std::vector<Foe> foes_;
  bool hasSummoner_ = false;
  float foesHealth_ = 0;
  Ref<Collider> target_;
  std::optional<Bounds> shunned_;
  std::vector<Vec2> poorPosts_;  // from which its shots did nothing
  std::vector<Ref<Collider>> givenUp_;
  float clearedFor_ = 0;
  float idleFor_ = 0;
  int setbacks_ = 0;  // on the way to this target
  bool isStuck_ = false;
};

}  // namespace moonleaf::bot
