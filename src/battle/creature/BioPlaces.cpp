// Where a creature can be put, and what lies in its way.
#include "battle/combat/Ids.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/GroundSites.h"
#include "battle/scene/Room.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

// A ground creature is placed on a scanned standing site whose distance from the wanted point lies
// within a ring. Others, and those for which no site fits, get random points tried one after
// another until the body fits there and the hero can be seen. These tries and the looks before a
// jump test against the current room's obstacle mask, which is empty without a game scene.
constexpr int kScanPixels = 10;
constexpr int kMostRetries = 999;
constexpr float kSightRadius = 0.045f;
constexpr float kLookDownJumps = 1.5f;  // in jump heights

// Distances from a point, without its two ends unless told otherwise.
struct Ring {
  float min;
  float max;
  bool hasEnds = false;

  bool Holds(Vec2 center, Vec2 point) const {
    const float distance = Distance(center, point);
    return hasEnds ? min <= distance && distance <= max : min < distance && distance < max;
  }
};

constexpr Ring kDefaultRing{0.75f, 2.75f};
constexpr Ring kRetryRing{2, 3.5f, /*hasEnds=*/true};

LayerMask Obstacles() { return Globals::gameScene ? CurRoom().sel : LayerMask{}; }

// The table holds hundredths of a unit: 75 and 275 give the same ring as the default, which serves
// when the row is missing.
Ring PlacementRing() {
  const ComConfigSetting* row = ComConfigSettings::Get(ConfigId::kCopies);
  return row ? Ring{row->Param1 / 100.0f, row->Param2 / 100.0f} : kDefaultRing;
}

// Needs a game scene, which GetSafePos checks. With no earlier places it picks a site at random;
// otherwise it takes the first in scan order that also lies within the ring of at least one
// earlier place. An empty result sends the caller to random points.
std::optional<Vec2> FindStandingPlace(const Bio& bio, Vec2 pos, Ring ring,
                                      std::span<const Vec2> earlier) {
  std::vector<Vec2> places;
  for (const PosInfo& site : Globals::gameScene->sites.ScanGroundSite(bio, kScanPixels)) {
    if (ring.Holds(pos, site.pos)) places.push_back(site.pos);
  }
  if (places.empty()) return std::nullopt;
  if (earlier.empty()) return places[Random::Game().Range(0, static_cast<int>(places.size()))];
  for (const Vec2& place : places) {
    if (std::ranges::any_of(earlier, std::bind_front(&Ring::Holds, ring, place))) return place;
  }
  return std::nullopt;
}

// Picks from a square, not a circle: with r at 2 a corner lies about 2.83 from the center.
Vec2 PointNear(Vec2 center, float r) {
  return center + Vec2{Random::Game().Range(-r, r), Random::Game().Range(-r, r)};
}

// From the middle of the box's top or bottom edge.
RaycastHit SweepFromEdge(const Bounds& box, Vec2 direction, float distance) {
  // A vertical direction cancels the x extent: straight up with extents {0.3, 0.5} shifts the
  // origin by {0, 0.5}.
  const Vec2 origin = box.Center() + direction * box.Extents();
  return Physics::Cast(Sweep::Circle(origin, box.Size().x, direction, distance), Obstacles());
}

}  // namespace

Vec2 Bio::GetSafePos(const Bio& bio, Vec2 pos, std::span<const Vec2> extPosList) const {
  const Ring ring = PlacementRing();
  if (bio.pt == PlatformType::ground && Globals::gameScene) {
    if (const auto place = FindStandingPlace(bio, pos, ring, extPosList)) return *place;
  }
  return GetPoint(pos, Random::Game().Range(ring));
}

Vec2 Bio::GetPoint(Vec2 center, float r) const {
  const Vec2 size = fsm->Box().Size();
  for (int retry = 0; retry <= kMostRetries; ++retry) {
    const Vec2 point = PointNear(center, r);
    // The first try may fall at any distance that PointNear gives. Later ones have to keep within
    // the retry ring and are dropped before the costlier physics tests.
    if (retry > 0 && !kRetryRing.Holds(center, point)) continue;
    const bool isFree = !Physics::Overlaps(Shape::Box(Bounds::Around(point, size)), Obstacles());
    if (isFree && LookMonster(point)) return point;
  }
  // Reached after 1000 failed tries, and also when there is no hero, since no point then passes
  // LookMonster.
  return GetPos();
}

// Sweeps a thin circle from the point to the hero; an obstacle on the way, or no hero, makes it
// false.
bool Bio::LookMonster(Vec2 begin) {
  const Player* hero = CurHero();
  return hero && CheckCircle(begin, hero->GetPos(), kSightRadius, Distance(begin, hero->GetPos()));
}

bool Bio::CheckCircle(Vec2 begin, Vec2 end, float radius, float dis) {
  return !Physics::CastThroughPlatforms(Sweep::Circle(begin, radius, end - begin, dis),
                                        Obstacles());
}

bool Bio::CheckCanJumpUpOver() const { return !SweepFromEdge(fsm->Box(), kUp, fsm->jumpHeight); }

// True if nothing lies within reach below: a jump height of 2 looks 3 units down. As a side effect
// it notes whether the thing hit is water; when nothing is hit, isWaterSurface keeps its last
// value.
bool Bio::CheckCanJumpDownOver() {
  const RaycastHit hit = SweepFromEdge(fsm->Box(), kDown, kLookDownJumps * fsm->jumpHeight);
  if (hit) isWaterSurface = hit.collider->Owner().Tag() == "WaterSurface";
  return !hit;
}

}  // namespace moonleaf
