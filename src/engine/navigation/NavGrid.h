// The free space of a room as a grid of square cells, and the search for short routes through it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace moonleaf {

class NavGrid {
 public:
  static constexpr float kWayPointSpacing = 0.5f;
  // How far from free space a route may begin or end; feet on the ground are not in it.
  static constexpr float kSnapDistance = 1.5f;

  // `isFree` is asked once for the centre of each cell.
  NavGrid(const Bounds& area, float cellSize, const std::function<bool(Vec2)>& isFree);

  // Way points up to the goal itself, evenly spaced along each straight stretch. The start is not
  // among them, so a follower that asks again and again still gets ahead. Empty if there is no way.
  std::vector<Vec2> FindRoute(Vec2 start, Vec2 goal) const;

 private:
  using Cell = int;
  static constexpr int kBlocked = 0;
  static constexpr int kAnyRegion = -1;

  Cell CellAt(Vec2 point) const;
  Vec2 CenterOf(Cell cell) const;
  bool IsFree(Cell cell) const { return regions_[cell] != kBlocked; }
  void NumberRegions();
  std::optional<Cell> NearestFree(Vec2 point, int region) const;
  bool InSight(Cell from, Cell to) const;
  std::vector<Cell> Search(Cell start, Cell goal) const;
  std::vector<Vec2> Bends(std::span<const Cell> cells) const;

  // A blocked rim runs around the area, so that every free cell has eight neighbours.
  Vec2 corner_;
  float cellSize_;
  int columns_;
  int rows_;
  std::vector<int> regions_;  // cells that can reach each other have the same number
};

}  // namespace moonleaf
