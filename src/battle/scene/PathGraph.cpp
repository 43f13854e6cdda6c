/*
 * Finds the shortest route between two nodes with Dijkstra's algorithm, scanning all nodes for the
 * nearest at each step. Route settles nodes outwards from the origin, and GetResult then walks the
 * previous links back. Edge lengths must not be negative, since a settled node counts as final.
 */
#include "battle/scene/PathGraph.h"

#include <unordered_map>

#include "engine/core/Math.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

// The best route to a node that is known so far.
struct GraphPath {
  const GraphNode* node = nullptr;
  bool isProcessed = false;  // it can get no shorter
  float dist = kMaxFloat;
  const GraphPath* previous = nullptr;
};

class GraphAllPath {
 public:
  explicit GraphAllPath(const std::vector<GraphNode>& nodeList) {
    // byId_ and previous point into this vector, so it must never grow beyond the reserved room.
    // If an ID occurs twice, the later node is the one found.
    paths_.reserve(nodeList.size());
    for (const GraphNode& node : nodeList) byId_[node.ID] = &paths_.emplace_back(&node);
  }

  GraphPath* Find(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
  }

  // The nearest that is reached but not yet settled; of equals, the first.
  GraphPath* GetMinDistNode() {
    GraphPath* nearest = nullptr;
    float least = kMaxFloat;
    for (GraphPath& path : paths_) {
      if (path.isProcessed || path.dist >= least) continue;
      nearest = &path;
      least = path.dist;
    }
    return nearest;
  }

  void Settle(GraphPath& from) {
    from.isProcessed = true;
    for (const GraphEdge& edge : from.node->edgeList) {
      GraphPath* to = Find(edge.endID);
      // Edges to unknown nodes are skipped. A node at 9 drops to 7 when reached from 3 over an
      // edge of 4; an equal length keeps the earlier route.
      if (!to || to->dist <= from.dist + edge.dist) continue;
      to->dist = from.dist + edge.dist;
      to->previous = &from;
    }
  }

 private:
  std::vector<GraphPath> paths_;
  std::unordered_map<int, GraphPath*> byId_;
};

std::vector<int> GetResult(const GraphPath& destination) {
  std::vector<int> ids;
  // Begins before the destination, so 1 to 2 to 3 gives {1, 2}. An unreachable destination, or one
  // equal to the origin, gives an empty list.
  for (const GraphPath* path = destination.previous; path; path = path->previous) {
    ids.push_back(path->node->ID);
  }
  std::ranges::reverse(ids);
  return ids;
}

}  // namespace

std::vector<int> GraphRouter::Route(const std::vector<GraphNode>& nodeList, int originID,
                                    int destID) {
  GraphAllPath all(nodeList);
  GraphPath* next = all.Find(originID);
  const GraphPath* destination = all.Find(destID);
  if (!next) Log::Error("原点节点不存在！");
  if (!next || !destination) return {};
  // Stops once the destination is the nearest, as its distance is then final, or when nothing more
  // can be reached.
  for (next->dist = 0; next && next != destination; next = all.GetMinDistNode()) all.Settle(*next);
  return GetResult(*destination);
}

}  // namespace moonleaf
