/*
 * Lays a grid of resting spots over each piece of terrain, tries the moves from the free ones in
 * the hero model, and keeps the landings as links that cost seconds. The constructor does this
 * once; Aim then spreads the prices of the spots backwards along the links, and CostFrom looks up
 * the spot nearest to a foothold. Grids and terrain pieces share their indices, so the terrain has
 * to outlive the map, and a change to its pieces calls for a new one.
 */
#include "bot/RouteMap.h"

#include <queue>

namespace moonleaf::bot {
namespace {

constexpr float kSpacing = 0.25f;
constexpr float kWindRow = 0.5f;
constexpr float kAboveGround = 0.02f;
constexpr float kCaution = 0.96f;
constexpr int kPhases = 16;
constexpr float kBoardingReach = 5;

Abilities Cautious(Abilities abilities) {
  abilities.airSpeed *= kCaution;
  abilities.holdSpeed *= kCaution;
  return abilities;
}

// The first moment at which a moving piece is in the phase of that row.
float TimeOfRow(const Piece& piece, int row) {
  // The added whole turn keeps the time from being negative. With startPhase 0.25 and a period of
  // 4 s, row 8 comes at (0.5 + 1 - 0.25) * 4 = 5 s, where the phase is 1.5, that is 0.5. A still
  // piece has period 0 and gets 0.
  return (static_cast<float>(row) / kPhases + 1 - piece.startPhase) * piece.period;
}

}  // namespace

RouteMap::RouteMap(const Terrain& terrain, Abilities abilities)
    : terrain_(terrain), model_(terrain, Cautious(abilities)), speed_(abilities.airSpeed) {
  // All spots have to be there before the first link is made, since a move may end on any piece.
  for (const Piece& piece : terrain.pieces) AddSpots(piece);
  linksTo_.resize(spots_.size());
  costs_.resize(spots_.size());
  for (int i = 0; i < std::ssize(grids_); ++i) LinkPiece(i);
}

void RouteMap::AddSpots(const Piece& piece) {
  const bool isWind = piece.kind == Piece::Kind::Wind;
  // A piece 1.1 wide gets 4 + 1 = 5 columns, which span 1.0 and are centred on it.
  Grid grid{static_cast<int>(spots_.size()), FloorToInt(piece.home.Size().x / kSpacing) + 1};
  grid.left = piece.home.Center().x - (grid.columns - 1) * kSpacing / 2;
  grid.rows = isWind ? CeilToInt(piece.home.Size().y / kWindRow) : piece.Moves() ? kPhases : 1;
  grids_.push_back(grid);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      Vec2 feet{grid.left + column * kSpacing, 0};
      const Bounds across = model_.BodyAt(feet);
      // The top is read with the piece at home; the shift for the row's phase comes after.
      feet.y = kAboveGround + (isWind ? piece.home.min.y + row * kWindRow
                                      : piece.TopBetween(across.min.x, across.max.x));
      feet += piece.ShiftAt(TimeOfRow(piece, row));
      const bool isFree = terrain_.area.Contains(feet) && !terrain_.Blocks(model_.BodyAt(feet));
      // Blocked spots are stored too, or first + row * columns + column would miss its spot.
      spots_.push_back({feet, piece.kind, isFree});
    }
  }
}

void RouteMap::LinkPiece(int index) {
  const Piece& piece = terrain_.pieces[index];
  const Grid& grid = grids_[index];
  const int count = grid.rows * grid.columns;
  for (int i = 0; i < count; ++i) {
    const int from = grid.first + i;
    if (!spots_[from].isFree) continue;
    HeroState start{.feet = spots_[from].feet, .support = index};
    start.time = TimeOfRow(piece, i / grid.columns);
    LinkMoves(from, start, false);
    if (piece.Moves()) {
      // Riding along leads to the same column one phase later, and from the last row back to the
      // first.
      AddLink(from, grid.first + (i + grid.columns) % count, piece.period / kPhases);
      continue;
    }
    for (const Piece& raft : terrain_.pieces) {
      for (int row = 0; raft.Moves() && row < kPhases; row += 2) {
        // Sets the clock so that the raft is in this phase when the moves are tried; every second
        // phase is used, and those that leave it out of reach are passed over.
        start.time = TimeOfRow(raft, row);
        const Vec2 there = raft.home.Center() + raft.ShiftAt(start.time);
        if (Distance(there, start.feet) < kBoardingReach) LinkMoves(from, start, true);
      }
    }
  }
}

// From firm ground, a moving piece has to be waited for.
void RouteMap::LinkMoves(int from, const HeroState& start, bool isBoarding) {
  const bool rides = terrain_.pieces[start.support].Moves();
  for (const Move& move : Move::All()) {
    const HeroState end = model_.Play(start, move, 0);
    const Nearest to = NearestTo(end);
    // Has to come before the lookup of end.support, which is -1 for an end in the air.
    if (to.spot < 0) continue;
    // Half a period stands for the wait: 2 s for a period of 4 s. Landings on still pieces have
    // none, and a boarding try drops them because the plain pass has already linked them.
    const float wait = rides ? 0 : terrain_.pieces[end.support].period / 2;
    if (isBoarding && wait == 0) continue;
    AddLink(from, to.spot, end.time - start.time + to.cost + wait + (move.Jumps() ? kJumpCost : 0));
  }
}

// All links from one spot are added in a row, so an earlier one between the two is the last.
void RouteMap::AddLink(int from, int to, float cost) {
  // Filed under the spot it leads to, as Aim searches backwards.
  std::vector<Link>& links = linksTo_[to];
  if (links.empty() || links.back().from != from) links.push_back({from, cost});
  links.back().cost = std::min(links.back().cost, cost);
}

RouteMap::Nearest RouteMap::NearestTo(const HeroState& state) const {
  if (state.support == HeroState::kAirborne) return {};
  const Piece& piece = terrain_.pieces[state.support];
  const Grid& grid = grids_[state.support];
  // A phase of 0.98 rounds to row 16, which wraps round to row 0.
  const int row = piece.Moves() ? RoundToInt(piece.PhaseAt(state.time) * kPhases) % kPhases
                                : RoundToInt((state.feet.y - piece.home.min.y) / kWindRow);
  const int first = grid.first + std::clamp(row, 0, grid.rows - 1) * grid.columns;
  const float place = (state.feet.x - piece.ShiftAt(state.time).x - grid.left) / kSpacing;
  const int column = std::clamp(RoundToInt(place), 0, grid.columns - 1);
  // A neighbour will do if the nearest column is blocked. At place 3.4, column 3 is 0.4 * 0.25 =
  // 0.1 units off, charged as the time to cross it.
  for (const int each : {column, column - 1, column + 1}) {
    if (each < 0 || each >= grid.columns || !spots_[first + each].isFree) continue;
    return {first + each, std::abs(place - each) * kSpacing / speed_};
  }
  return {};
}

// Dijkstra's search, started from all free spots at once. If a spot priced 10 has a link of 1.5 to
// one priced 2, it comes down to 3.5. This relies on links that cost nothing below 0.
void RouteMap::Aim(const std::function<float(const Spot&)>& price) {
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (int i = 0; i < std::ssize(spots_); ++i) {
    costs_[i] = spots_[i].isFree ? price(spots_[i]) : kHopeless;
    if (spots_[i].isFree) open.emplace(costs_[i], i);
  }
  while (!open.empty()) {
    const auto [cost, to] = open.top();
    open.pop();
    // A spot is queued again whenever it gets cheaper; its older, dearer entries are dropped here.
    if (cost > costs_[to]) continue;
    for (const Link& link : linksTo_[to]) {
      if (cost + link.cost >= costs_[link.from]) continue;
      costs_[link.from] = cost + link.cost;
      open.emplace(costs_[link.from], link.from);
    }
  }
}

float RouteMap::CostFrom(const HeroState& state) const {
  const Nearest nearest = NearestTo(state);
  return nearest.spot < 0 ? kHopeless : costs_[nearest.spot] + nearest.cost;
}

}  // namespace moonleaf::bot
