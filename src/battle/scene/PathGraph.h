// Shortest routes through a directed graph of numbered nodes.
#pragma once

#include <vector>

namespace moonleaf {

struct GraphEdge {
  int startID = 0;
  int endID = 0;
  float dist = 0;  // not negative
};

struct GraphNode {
  explicit GraphNode(int id) : ID(id) {}

  int ID;
  std::vector<GraphEdge> edgeList;  // outgoing
};

class GraphRouter {
 public:
  // The nodes before the destination, origin first. Empty if the destination cannot be reached, is
  // unknown or is the origin. Of equally short routes the one found first stays.
  static std::vector<int> Route(const std::vector<GraphNode>& nodeList, int originID, int destID);
};

}  // namespace moonleaf
