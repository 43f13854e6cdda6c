/*
 * Samples a room into cells, numbers the connected free areas, and finds routes between points.
 * FindRoute first snaps both ends to free cells of one region, which guarantees that the search
 * between them ends. Search yields a chain of neighbouring cells, Bends reduces it to its turning
 * points, and SpaceOut fills the stretches with way points. The constructor does all the writing,
 * so a finished grid is only read.
 */
#include "engine/navigation/NavGrid.h"

#include <queue>
#include <utility>

namespace moonleaf {
namespace {

// Whole numbers in the ratio 1 to root 2 keep ties exact.
constexpr int kStraightCost = 70;
constexpr int kDiagonalCost = 99;

struct Move {
  int x, y, cost;
};
constexpr Move kMoves[] = {{1, 0, kStraightCost},  {-1, 0, kStraightCost}, {0, 1, kStraightCost},
                           {0, -1, kStraightCost}, {1, 1, kDiagonalCost},  {-1, 1, kDiagonalCost},
                           {1, -1, kDiagonalCost}, {-1, -1, kDiagonalCost}};

// The cheapest cost if nothing were in the way: diagonal steps as far as they go, then straight
// ones. For 3 across and 1 up that is 99 + 2 * 70 = 239. It never exceeds the true cost, which A*
// needs to find the cheapest chain.
int CostInTheOpen(int x, int y) {
  const int diagonal = std::min(std::abs(x), std::abs(y));
  return diagonal * kDiagonalCost + (std::abs(x) + std::abs(y) - 2 * diagonal) * kStraightCost;
}

std::vector<Vec2> SpaceOut(Vec2 from, std::span<const Vec2> bends) {
  std::vector<Vec2> points;
  for (const Vec2& to : bends) {
    // Rounding down makes the gaps at least as wide as the spacing: 1.7 is cut into 3 parts of
    // about 0.57. A stretch shorter than two spacings adds just its end.
    const int count = FloorToInt(Distance(from, to) / NavGrid::kWayPointSpacing);
    for (int i = 1; i < count; ++i) points.push_back(Lerp(from, to, static_cast<float>(i) / count));
    points.push_back(to);
    from = to;
  }
  return points;
}

}  // namespace

NavGrid::NavGrid(const Bounds& area, float cellSize, const std::function<bool(Vec2)>& isFree)
    : corner_(area.min - cellSize),
      cellSize_(cellSize),
      columns_(CeilToInt(area.Size().x / cellSize) + 2),
      rows_(CeilToInt(area.Size().y / cellSize) + 2),
      regions_(columns_ * rows_, kBlocked) {
  // The loops leave out the outermost rows and columns, which stay blocked. The two extra of each
  // make room for them: an area 10 wide with cells of 0.25 gets 42 columns.
  for (int row = 1; row < rows_ - 1; ++row) {
    for (Cell cell = row * columns_ + 1; cell < (row + 1) * columns_ - 1; ++cell) {
      if (isFree(CenterOf(cell))) regions_[cell] = kAnyRegion;
    }
  }
  NumberRegions();
}

std::vector<Vec2> NavGrid::FindRoute(Vec2 start, Vec2 goal) const {
  const auto first = NearestFree(start, kAnyRegion);
  // The goal must snap into the region of the start, even if a free cell of another region is
  // nearer.
  const auto last = first ? NearestFree(goal, regions_[*first]) : std::nullopt;
  if (!last) return {};
  std::vector<Vec2> bends;
  if (!InSight(*first, *last)) bends = Bends(Search(*first, *last));
  // A goal outside the cell that was found, say in a blocked one, is approached through the centre
  // of that cell.
  if (*last != CellAt(goal)) bends.push_back(CenterOf(*last));
  // The goal is added even when it is in plain sight, so an empty result can only mean that there
  // is no way.
  bends.push_back(goal);
  return SpaceOut(start, bends);
}

NavGrid::Cell NavGrid::CellAt(Vec2 point) const {
  const Vec2 place = (point - corner_) / cellSize_;
  // Points beyond the grid land on its rim, which is blocked, so the index stays in range.
  return std::clamp(FloorToInt(place.y), 0, rows_ - 1) * columns_ +
         std::clamp(FloorToInt(place.x), 0, columns_ - 1);
}

Vec2 NavGrid::CenterOf(Cell cell) const {
  return corner_ + (Vec2(cell % columns_, cell / columns_) + 0.5f) * cellSize_;
}

void NavGrid::NumberRegions() {
  int region = kBlocked;
  std::vector<Cell> open;
  // During numbering, kAnyRegion marks a free cell not yet reached. A cell gets its number before
  // it is queued, so it is queued only once.
  const auto reach = [&](Cell cell) {
    if (regions_[cell] != kAnyRegion) return;
    regions_[cell] = region;
    open.push_back(cell);
  };
  for (Cell seed = 0; seed < std::ssize(regions_); ++seed) {
    if (regions_[seed] != kAnyRegion) continue;
    // The first region becomes 1, since 0 stands for blocked.
    ++region;
    reach(seed);
    while (!open.empty()) {
      const Cell cell = open.back();
      open.pop_back();
      // Four directions are enough, because Search takes a diagonal step only where both cells
      // beside it are free.
      for (const int step : {1, -1, columns_, -columns_}) reach(cell + step);
    }
  }
}

std::optional<NavGrid::Cell> NavGrid::NearestFree(Vec2 point, int region) const {
  const Cell low = CellAt(point - kSnapDistance), high = CellAt(point + kSnapDistance);
  std::optional<Cell> nearest;
  float least = kSnapDistance;
  for (int row = low / columns_; row <= high / columns_; ++row) {
    for (int column = low % columns_; column <= high % columns_; ++column) {
      const Cell cell = row * columns_ + column;
      if (!IsFree(cell) || (region != kAnyRegion && regions_[cell] != region)) continue;
      const float distance = Distance(point, CenterOf(cell));
      // The box of cells is cut down to a circle here: a centre must be nearer than kSnapDistance,
      // and of equal ones the first is kept.
      if (distance < least) nearest = cell, least = distance;
    }
  }
  return nearest;
}

// Walks the cells that the line between two centres passes.
bool NavGrid::InSight(Cell from, Cell to) const {
  const int x = to % columns_ - from % columns_, y = to / columns_ - from / columns_;
  const int sideways = x < 0 ? -1 : 1, upwards = y < 0 ? -columns_ : columns_;
  // The sign of `lean` tells which side neighbour is closer to the line. For 2 right and 1 up it
  // runs 1, -1, 3, so the walk goes right, up, right. There are no diagonal steps, and `from`
  // itself is not checked.
  int lean = std::abs(x) - std::abs(y);
  for (Cell cell = from; cell != to;) {
    if (lean > 0) {
      cell += sideways, lean -= 2 * std::abs(y);
    } else {
      cell += upwards, lean += 2 * std::abs(x);
    }
    if (!IsFree(cell)) return false;
  }
  return true;
}

// A*, between two cells of one region. It runs from the goal, so that the links lead toward it.
std::vector<NavGrid::Cell> NavGrid::Search(Cell start, Cell goal) const {
  struct Visit {
    int cost = kMaxInt;
    Cell next = 0;
    bool done = false;
  };
  using Candidate = std::pair<int, Cell>;  // estimated cost of the whole route
  std::vector<Visit> visits(regions_.size());
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  visits[goal].cost = 0;
  open.push({0, goal});

  // Both cells must be in one region; otherwise the queue would run empty before the start is
  // reached, and top() needs an entry.
  while (!visits[start].done) {
    const Cell cell = open.top().second;
    open.pop();
    // A cell is queued again whenever a cheaper way to it turns up. The cheapest entry comes out
    // first, and later ones are skipped.
    if (std::exchange(visits[cell].done, true)) continue;
    const int x = cell % columns_ - start % columns_, y = cell / columns_ - start / columns_;
    for (const Move& move : kMoves) {
      const Cell other = cell + move.x + move.y * columns_;
      const int cost = visits[cell].cost + move.cost;
      // On a diagonal step these are the two cells beside it, and both must be free. On a straight
      // step they are just `cell` and `other`.
      const bool cutsCorner = !IsFree(cell + move.x) || !IsFree(other - move.x);
      if (cost >= visits[other].cost || !IsFree(other) || cutsCorner) continue;
      visits[other] = {cost, cell};
      open.push({cost + CostInTheOpen(x + move.x, y + move.y), other});
    }
  }

  std::vector<Cell> cells{start};
  while (cells.back() != goal) cells.push_back(visits[cells.back()].next);
  return cells;
}

// Pulls a chain of cells taut, and keeps the places between its ends where it turns.
std::vector<Vec2> NavGrid::Bends(std::span<const Cell> cells) const {
  std::vector<Vec2> bends;
  Cell anchor = cells[0];
  // Starts at 2 because neighbours in the chain see each other. When cell i is out of sight, the
  // one before it was the last in view and becomes the new anchor.
  for (std::size_t i = 2; i < cells.size(); ++i) {
    if (InSight(anchor, cells[i])) continue;
    anchor = cells[i - 1];
    bends.push_back(CenterOf(anchor));
  }
  return bends;
}

}  // namespace moonleaf
