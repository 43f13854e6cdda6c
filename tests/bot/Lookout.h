// What the bot has noticed of the things that hurt. Like a person, it acts on what it saw a moment
// ago, takes everything to fly straight on, misjudges speeds, and overlooks a shot now and then.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace moonleaf {
class Bio;
class Random;
class Room;
class SceneObject;
}  // namespace moonleaf

namespace moonleaf::bot {

struct Threat {
  Bounds BoxIn(float seconds) const;

  Bounds box;
  Vec2 velocity;
  float gravity = 0;
  float stopsIn = kMaxFloat;  // seconds until it meets a wall
  bool isShot = false;        // which is the end of it
};

class Lookout {
 public:
  static constexpr int kFramesPerLook = 6;

  explicit Lookout(Random& dice) : dice_(dice) {}

  void Look(const Room& room);
  const std::vector<Threat>& Threats() const { return threats_; }

 private:
  struct Sighting {
    Ref<SceneObject> object;
    Threat threat;
    float misjudgement = 1;   // a factor of its speed
    bool isFollowed = false;  // seen twice, so that its speed is known
    bool isOverlooked = false;
  };

  void SeeShots(const Room& room);
  void SeeMonsters(const Room& room);
  void SeeAim(const Bio& monster, Vec2 hero);
  void See(SceneObject& object, const Threat& threat);
  void Recall(const Room& room);

  Random& dice_;
  std::deque<std::vector<Sighting>> looks_;  // the latest first
  std::vector<Threat> threats_;
};

// A monster that can be fought right now.
bool IsAbout(const Bio* monster);

}  // namespace moonleaf::bot
