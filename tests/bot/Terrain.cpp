/*
 * Turns the colliders of a map into pieces with a flat or sloping top, and tells where each is at
 * a given time. Terrain::Of takes the picture at one moment, and PieceOf reckons a shuttling
 * platform back to its home, so that later places follow from the time alone. The index of a piece
 * serves as its name in HeroState and RouteMap, so the order has to stay as built.
 */
#include "bot/Terrain.h"

#include "battle/movement/MovementAreas.h"
#include "battle/movement/MovingPlatform.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bot {
namespace {

float HighestCornerAt(const Shape& shape, float x) {
  // Without edges, the shape is taken to have a flat top. A ramp with corners (0,0), (4,0) and
  // (4,2) gives 0 at its left end and 2 at its right.
  if (shape.edges.empty()) return shape.bounds.max.y;
  float top = shape.bounds.min.y;
  for (const Edge& edge : shape.edges) {
    if (std::abs(edge.start.x - x) < 0.01f) top = std::max(top, edge.start.y);
  }
  return top;
}

Piece PieceOf(Piece::Kind kind, const Shape& shape, const PlatformShuttle* shuttle) {
  Piece piece{kind, shape.bounds, HighestCornerAt(shape, shape.bounds.min.x),
              HighestCornerAt(shape, shape.bounds.max.x)};
  if (!shuttle) return piece;
  piece.travel = shuttle->travel;
  piece.period = shuttle->period;
  piece.startPhase = shuttle->Phase();
  // Needs travel, period and startPhase set. A platform now 1 unit right of home, seen at x 3 to
  // 5, gets a home of 2 to 4.
  const Vec2 shift = piece.ShiftAt(0);
  piece.home = {piece.home.min - shift, piece.home.max - shift};
  piece.leftTop = piece.rightTop = piece.home.max.y;
  return piece;
}

}  // namespace

float Piece::TopBetween(float left, float right) const {
  if (!IsSlope()) return leftTop;
  // A body rests on its uphill side: on a ramp rising from 0 to 2 over x 0 to 4, one from 1 to 2
  // stands at height 1.
  const float x = leftTop > rightTop ? left : right;
  return Lerp(leftTop, rightTop, Clamp01((x - home.min.x) / home.Size().x));
}

// Divides by the period, so it is meant for pieces that move.
float Piece::PhaseAt(float time) const { return std::fmod(startPhase + time / period, 1.0f); }

float Piece::ShareAt(float time) const {
  return PlatformShuttle::ShareAt(startPhase + time / period);
}

Terrain Terrain::Of(const SceneObject& map, LayerMask ground) {
  using enum Piece::Kind;
  Terrain terrain{map.Require<PolygonCollider>().GetBounds()};
  for (const Collider* collider : map.GetAllBelow<Collider>()) {
    const SceneObject& object = collider->Owner();
    const bool isWind = object.Get<WindStartArea>();
    // Wind counts although it may be a trigger or on another layer.
    if (!isWind && (collider->isTrigger || !ground.Has(object.Layer()))) continue;
    const Piece::Kind kind = isWind ? Wind : collider->oneWay ? Plank : Solid;
    for (const Shape& shape : collider->Pieces()) {
      terrain.pieces.push_back(PieceOf(kind, shape, object.Get<PlatformShuttle>()));
    }
  }
  return terrain;
}

int Terrain::CountColliders(LayerMask ground) {
  int count = 0;
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if (ground.Has(layer)) count += std::ssize(ColliderIndex::OnLayer(layer));
  }
  return count;
}

bool Terrain::Blocks(const Bounds& body) const {
  return std::ranges::any_of(pieces, [&](const Piece& piece) {
    // The box of a slope also covers the air above it, hence the second test against its top.
    return piece.kind == Piece::Kind::Solid && !piece.Moves() && piece.home.Overlaps(body) &&
           body.min.y < piece.TopBetween(body.min.x, body.max.x);
  });
}

}  // namespace moonleaf::bot
