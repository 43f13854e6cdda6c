// Steers the hero through one room. Ten times a second it imagines every move from where the hero
// is, and takes the one that best joins getting on with not getting hit.
#pragma once

#include <optional>

#include "bot/Errands.h"
#include "bot/Lookout.h"

namespace moonleaf::bot {

class Pilot {
 public:
  explicit Pilot(Random& dice) : dice_(dice), lookout_(dice) {}
  Pilot(const Pilot&) = delete;

  // For each frame in which the hero obeys the keys.
  Keys Steer(const Room& room);

 private:
  void Survey(const Room& room);
  void Rethink(const Room& room);
  void ChooseMove();
  float Judge(const Move& move, int frame);
  float DangerOfTrail() const;
  bool TrailTouches(const Bounds& box) const;
  bool IsMoveOver() const;

  Random& dice_;
  Lookout lookout_;
  Errands errands_;

  Terrain terrain_;
  Abilities abilities_;
  int colliderCount_ = 0;
  double surveyTime_ = 0;
  std::optional<HeroModel> model_;
  std::optional<RouteMap> routes_;

  HeroState hero_;
  const Move* move_ = &Move::All().front();
  int moveFrame_ = 0;
  bool isWhim_ = false;  // a move drawn by lot to get unstuck, which it sees through
  int frame_ = 0;
  std::vector<Vec2> trail_;  // of the move being judged
};

}  // namespace moonleaf::bot
