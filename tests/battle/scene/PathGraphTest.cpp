/*
 * Checks the routes that GraphRouter::Route finds over small hand-made graphs by comparing the
 * returned node ids with an expected list. A route holds the origin and the nodes on the way but
 * leaves out the destination. An empty answer therefore covers both an unreachable destination and
 * one that is the origin itself. A table of cases goes through Graph, while the other tests use
 * ids that differ from list positions or belong to no node.
 */
#include "battle/scene/PathGraph.h"

#include <gmock/gmock.h>

#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

struct Case {
  const char* name;
  std::vector<GraphEdge> edges;
  int destination;
  std::vector<int> before;  // the nodes on the way, origin first
};

// Nodes 0 to 3; the route always starts at 0.
std::vector<GraphNode> Graph(const std::vector<GraphEdge>& edges) {
  std::vector<GraphNode> nodes;
  for (int id = 0; id < 4; ++id) nodes.emplace_back(id);
  // Indexing by startID works only because ids 0 to 3 are also the positions here.
  for (const GraphEdge& edge : edges) nodes[edge.startID].edgeList.push_back(edge);
  return nodes;
}

TEST(PathGraph, FindsTheShortestRouteAndKeepsTheFirstOfEquals) {
  // In the first case 0-1-2 costs 2 + 2 = 4 against 5 for the direct edge, giving {0, 1}; in the
  // second it costs 2 + 4 = 6, so the direct edge wins and only the origin is left.
  const Case cases[] = {
      {"round about is shorter", {{0, 1, 2}, {1, 2, 2}, {0, 2, 5}}, 2, {0, 1}},
      {"straight is shorter", {{0, 1, 2}, {1, 2, 4}, {0, 2, 5}}, 2, {0}},
      {"out of reach", {{0, 1, 2}, {2, 3, 1}}, 3, {}},
      {"of two equals the first found", {{0, 1, 1}, {0, 2, 1}, {1, 3, 1}, {2, 3, 1}}, 3, {0, 1}},
      {"edges back into the origin", {{0, 1, 1}, {1, 0, 0}, {1, 2, 1}}, 2, {0, 1}},
      {"the origin itself", {{0, 1, 1}}, 0, {}},
      {"the shorter of two edges", {{0, 1, 1}, {0, 1, 3}, {0, 2, 3.5f}, {1, 2, 1}}, 2, {0, 1}},
      {"the shorter coming second", {{0, 1, 3}, {0, 1, 1}, {0, 2, 3.5f}, {1, 2, 1}}, 2, {0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(GraphRouter::Route(Graph(c.edges), 0, c.destination), ElementsAreArray(c.before))
        << c.name;
  }
}

// Nodes are known by their ids, which need not be their places in the list.
TEST(PathGraph, FindsNodesByTheirIdsAndSkipsEdgesToUnknownOnes) {
  std::vector nodes{GraphNode(0), GraphNode(1), GraphNode(7), GraphNode(2), GraphNode(9)};
  // Id 7 sits at index 2 and id 2 at index 3, so an id taken for an index would reach the wrong
  // node. The ways through 1 and 7 both cost 4, and the one through 1 is expected.
  nodes[0].edgeList = {{0, 2, 5}, {0, 1, 2}, {0, 7, 2}};
  nodes[1].edgeList = {{1, 2, 2}, {1, 0, 0}, {1, 404, 1}};
  nodes[2].edgeList = {{7, 2, 2}};
  EXPECT_THAT(GraphRouter::Route(nodes, 0, 2), ElementsAreArray({0, 1}));
  // Node 9 has no edge leading to it, 0 is the origin, and 404 is named by an edge but has no
  // node.
  for (const int unreachable : {9, 0, 404}) {
    EXPECT_THAT(GraphRouter::Route(nodes, 0, unreachable), IsEmpty());
  }
}

TEST(PathGraph, AnUnknownOriginIsAnErrorAndLeadsNowhere) {
  test::ExpectError("原点节点不存在！");
  EXPECT_TRUE(GraphRouter::Route(Graph({{0, 1, 1}}), 7, 1).empty());
}

}  // namespace
}  // namespace moonleaf
