/*
 * Finds spots where a creature's box fits above the ground, and chains such spots into hops
 * towards a target. InitRoom has to run for each new map, since ScanGroundSite checks its spots
 * against the colliders gathered there. The spots it returns can be given to FindPath, which
 * drops, sorts and links them before GraphRouter picks the route.
 */
#include "battle/scene/GroundSites.h"

#include "battle/creature/Bio.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/PathGraph.h"
#include "battle/scene/Room.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/CameraAdapter.h"

namespace moonleaf {
namespace {

// Measured down from the top of the room's box, so floors far below that are not found.
constexpr float kScanDepth = 10;
constexpr int kMostFloors = 10;
// A site's centre lies this share of the creature's height, and a gap, above the ground.
constexpr float kLift = 0.75f;
constexpr float kGap = 0.02f;
// A hop may measure from 1.5 to 3 units, both included. The lower limit also keeps a site from
// being linked to itself.
constexpr float kShortestHop = 1.5f;
constexpr float kLongestHop = 3;

// The first and the last site are never linked, so a route has a stop between them.
std::vector<GraphNode> LinkHops(const std::vector<PosInfo>& sites) {
  const int count = static_cast<int>(sites.size());
  std::vector<GraphNode> nodes;
  std::vector<GraphEdge> edges;
  for (int from = 0; from < count; ++from) {
    edges.clear();
    for (int to = 0; to < count; ++to) {
      const float hop = Distance(sites[from].pos, sites[to].pos);
      if (hop < kShortestHop || hop > kLongestHop || std::abs(from - to) == count - 1) continue;
      edges.push_back({from, to, hop});
    }
    // A node's id is its index in `sites`, which lets FindPath turn the route back into positions.
    nodes.emplace_back(from).edgeList = edges;
  }
  return nodes;
}

}  // namespace

void GroundSites::InitRoom(const SceneObject& map) {
  selCollider2DList_.clear();
  for (Collider* collider : map.GetAllBelow<Collider>(true)) {
    if (scene_.room.sel.Has(collider->Owner().Layer())) selCollider2DList_.emplace_back(collider);
  }
}

std::vector<PosInfo> GroundSites::ScanGroundSite(const Bio& bio, int pixels) const {
  const LayerMask ground = scene_.room.sel;
  const Bounds area = scene_.room.box->GetBounds();
  const Vec2 size = bio.fsm->Box().Size();
  const auto isFree = [&](const Bounds& body) {
    const auto overlaps = [&](Ref<Collider> solid) {
      return solid && IsBoundsOverlap(body, solid->GetBounds());
    };
    // The list also holds colliders that are switched off, so a site inside one of those is
    // refused too.
    return std::ranges::none_of(selCollider2DList_, overlaps) &&
           !Physics::Overlaps(Shape::Box(body), ground);
  };

  std::vector<PosInfo> sites;
  std::array<RaycastHit, kMostFloors> hits;
  const float step = pixels / CameraAdapter::pixelsToUnits;
  for (int column = 0; column < Ratio(area.Size().x, step); ++column) {
    const Vec2 top{area.min.x + column * step, area.max.y};
    // One column can hit several floors, and each of them may give a site.
    for (const RaycastHit& hit :
         Physics::CastAll(Sweep::Circle(top, size.x, kDown, kScanDepth), ground, hits)) {
      const Vec2 site = hit.point + kUp * (kLift * size.y + kGap);
      if (isFree(Bounds::Around(site, size))) sites.push_back({site});
    }
  }
  return sites;
}

std::vector<PosInfo> GroundSites::FindPath(const Bio& fire, const Bio& target,
                                           std::vector<PosInfo> fireCanPoint) {
  const Vec2 goal = target.Owner().Position();
  const float reach = Distance(fire.Owner().Position(), goal);
  for (PosInfo& site : fireCanPoint) site.targetMag = Distance(site.pos, goal);
  // Sites as far from the target as `fire`, or farther, are dropped. With `fire` 10 away and sites
  // at 12, 9, 7 and 5, the last three remain.
  std::erase_if(fireCanPoint, [reach](const PosInfo& site) { return site.targetMag >= reach; });
  if (fireCanPoint.size() < 2) return {};
  // Puts the farthest site at index 0 and the nearest at the end, the two ends that Route is given
  // and that LinkHops keeps unlinked.
  std::ranges::stable_sort(fireCanPoint, std::greater(), &PosInfo::targetMag);

  std::vector<PosInfo> hops;
  const int nearest = static_cast<int>(fireCanPoint.size()) - 1;
  for (const int id : GraphRouter::Route(LinkHops(fireCanPoint), 0, nearest)) {
    hops.push_back(fireCanPoint[id]);
  }
  return hops;
}

bool GroundSites::IsBoundsOverlap(const Bounds& rect1, const Bounds& rect2) {
  return Overlap(Shape::Box(rect1), Shape::Box(rect2));
}

}  // namespace moonleaf
