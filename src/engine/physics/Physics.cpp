/*
 * Answers casts and overlap queries, finds ways out for stuck shapes and runs the physics step.
 * Queries share one path: ColliderIndex::Near narrows the colliders down by layer and bounds, then
 * each candidate is tested exactly. WayOut is built on Cast, with TryWayOut judging one direction
 * and distance at a time. The layer table is kept symmetric, so either layer of a pair gives the
 * same answer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"

namespace moonleaf {
namespace {

// The search for a way out widens in rings. Up comes first, so that a tie sets things on the
// ground.
constexpr float kFirstRing = 0.02f;
// Rings run 0.02, 0.025, 0.03125 and so on: 23 of them, the last at about 2.71.
constexpr float kRingGrowth = 1.25f;
constexpr float kLastRing = 3;
constexpr Vec2 kWaysOut[] = {kUp, kLeft, kRight, kDown, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// Holds the layers that each one ignores, the reverse of what LayersMet returns.
constinit std::array<LayerMask, Layers::kCount> layersIgnored;
constinit LayerMask solidLayers = LayerMask::All();

RaycastHit MakeHit(const Sweep& sweep, Collider& collider, const Impact& impact) {
  return {impact, collider, sweep.origin + sweep.direction * impact.distance,
          Ratio(impact.distance, sweep.distance)};
}

// The move to the near end of the free space that lies so far away, if there is any.
std::optional<Vec2> TryWayOut(const Sweep& stuck, Vec2 direction, float distance, LayerMask mask,
                              float gap, const HitFilter& accepts) {
  // Sweeps from the far end back towards the stuck place, so the first hit is the surface to rest
  // against.
  Sweep back{stuck.origin + direction * distance, -direction, distance, stuck.extents,
             stuck.radius};
  const RaycastHit surface = Physics::Cast(back, mask, accepts);
  // The far end is itself blocked.
  if (surface && surface.distance == 0) return std::nullopt;
  const RaycastHit wall =
      Physics::Cast(Sweep::Ray(stuck.origin, direction, distance), mask, accepts);
  // A wall met further along means that the way leads through something else. A hit at distance 0
  // is what the origin is already inside.
  if (wall && wall.distance > 0) return std::nullopt;
  // With a distance of 0.5, a surface 0.3 back and a gap of 0.01, the move is 0.5 - 0.29 = 0.21. A
  // surface nearer than the gap leaves the full distance.
  return direction * (distance - std::max(0.0f, surface.distance - gap));
}

}  // namespace

RaycastHit Physics::Cast(const Sweep& sweep, LayerMask mask, const HitFilter& accepts) {
  RaycastHit nearest;
  float least = std::numeric_limits<float>::infinity();
  ColliderIndex::Near(sweep.Reach(), mask, [&](Collider& collider) {
    const auto impact = collider.FindImpact(sweep);
    // The filter comes last, so it is asked only about hits nearer than the best so far. On a tie
    // the first one found stays.
    if (!impact || impact->distance >= least || !accepts(collider, *impact)) return;
    nearest = MakeHit(sweep, collider, *impact);
    least = impact->distance;
  });
  return nearest;
}

RaycastHit Physics::CastThroughPlatforms(const Sweep& sweep, LayerMask mask) {
  return Cast(sweep, mask,
              [](const Collider& collider, const Impact&) { return !collider.oneWay; });
}

std::span<RaycastHit> Physics::CastAll(const Sweep& sweep, LayerMask mask,
                                       std::span<RaycastHit> buffer) {
  auto end = buffer.begin();
  ColliderIndex::Near(sweep.Reach(), mask, [&](Collider& collider) {
    const auto impact = collider.FindImpact(sweep);
    if (!impact) return;
    // Keeps the buffer sorted by distance, with equal hits in the order they were found.
    const auto place =
        std::ranges::upper_bound(buffer.begin(), end, impact->distance, {}, &RaycastHit::distance);
    // The buffer is full of hits at least as near, or has no room at all.
    if (place == buffer.end()) return;
    if (end != buffer.end()) ++end;
    // When full, the farthest hit drops out: adding 2 to {1, 4, 6} leaves {1, 2, 4}.
    std::shift_right(place, end, 1);
    *place = MakeHit(sweep, collider, *impact);
  });
  return {buffer.begin(), end};
}

bool Physics::Overlaps(const Shape& shape, LayerMask mask) {
  Ref<Collider> any[1];
  return !OverlapAll(shape, mask, any).empty();
}

std::span<Ref<Collider>> Physics::OverlapAll(const Shape& shape, LayerMask mask,
                                             std::span<Ref<Collider>> buffer) {
  std::size_t count = 0;
  ColliderIndex::Near(shape.bounds, mask, [&](Collider& collider) {
    // Testing the count first spares the exact test once the buffer is full.
    if (count < buffer.size() && collider.Overlaps(shape)) buffer[count++] = collider;
  });
  return buffer.first(count);
}

Vec2 Physics::WayOut(const Sweep& stuck, LayerMask mask, float gap, const HitFilter& accepts) {
  // A cast of no length finds what the shape overlaps where it stands; if nothing, there is no
  // need to move.
  if (!Cast({stuck.origin, {}, 0, stuck.extents, stuck.radius}, mask, accepts)) return {};
  for (float ring = kFirstRing; ring <= kLastRing; ring *= kRingGrowth) {
    for (const Vec2& way : kWaysOut) {
      if (const auto move = TryWayOut(stuck, Normalized(way), ring, mask, gap, accepts))
        return *move;
    }
  }
  return {};
}

void Physics::SetLayersMet(int layer, LayerMask others) {
  // Throws for a layer out of range, before anything has changed.
  layersIgnored.at(layer) = ~others;
  for (int other = 0; other < Layers::kCount; ++other) {
    std::uint32_t& bits = layersIgnored[other].bits;
    // Mirrors the choice into every other row: if layer 2 is to meet only layer 3, row 3 clears
    // bit 2 and the others set it.
    bits = others.Has(other) ? bits & ~LayerMask::Of(layer).bits : bits | LayerMask::Of(layer).bits;
  }
}

LayerMask Physics::LayersMet(int layer) { return ~layersIgnored.at(layer); }

void Physics::SetSolidLayers(LayerMask layers) { solidLayers = layers; }

LayerMask Physics::SolidLayers() { return solidLayers; }

void Physics::Step() {
  // Bodies move first, so that Report looks for trigger pairs at the places where this step leaves
  // them.
  RigidBody::MoveAll();
  Contacts::Report();
}

void Physics::Interpolate() { RigidBody::InterpolateAll(); }

}  // namespace moonleaf
