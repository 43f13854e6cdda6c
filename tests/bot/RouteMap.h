// The spots of a room where the hero can rest, and the moves that lead from one to another. Given
// what each spot is worth, it tells for any foothold how far off the best one is.
#pragma once

#include <functional>
#include <vector>

#include "bot/HeroModel.h"

namespace moonleaf::bot {

class RouteMap {
 public:
  // Costs are seconds.
  static constexpr float kHopeless = 1000;
  static constexpr float kJumpCost = 0.25f;  // on top of its time, so that it walks where it can

  struct Spot {
    Vec2 feet;
    Piece::Kind kind = Piece::Kind::Solid;
    bool isFree = false;
  };

  // It plans with a little less than the hero can do, so no route needs a perfect jump.
  RouteMap(const Terrain& terrain, Abilities abilities);

  // `price` is what it costs to end up at a spot.
  void Aim(const std::function<float(const Spot&)>& price);
  float CostFrom(const HeroState& state) const;

 private:
  // The spots of one piece. Its rows are the phases of a moving one, or the heights in a wind.
  struct Grid {
    int first = 0;
    int columns = 0;
    int rows = 1;
    float left = 0;
  };

  struct Link {
    int from;
    float cost;
  };

  struct Nearest {
    int spot = -1;
    float cost = 0;
  };

  void AddSpots(const Piece& piece);
  void LinkPiece(int index);
  void LinkMoves(int from, const HeroState& start, bool isBoarding);
  void AddLink(int from, int to, float cost);
  Nearest NearestTo(const HeroState& state) const;

  const Terrain& terrain_;
  HeroModel model_;
  float speed_;
  std::vector<Grid> grids_;  // one for each piece
  std::vector<Spot> spots_;
  std::vector<std::vector<Link>> linksTo_;
  std::vector<float> costs_;
};

}  // namespace moonleaf::bot
