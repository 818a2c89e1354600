/*
 * Stores an edge in the maps of both its ends, so the weight can be read from either node.
 */
#include "toolkit/tools/Graph.h"

namespace tools {

void Graph::addEdge(const std::string& a, const std::string& b, double weight) {
    nodeFor(a).edges[b] = weight;
    nodeFor(b).edges[a] = weight;
}

// A replaced node is destroyed, so pointers and references to it go stale.
Graph::Node& Graph::addNode(const std::string& name) {
    auto& slot = nodes[name];
    slot = std::make_unique<Node>();
    slot->name = name;
    return *slot;
}

Graph::Node* Graph::getNode(const std::string& name) {
    auto it = nodes.find(name);
    return it == nodes.end() ? nullptr : it->second.get();
}

Graph::Node& Graph::nodeFor(const std::string& name) {
    if (Node* n = getNode(name)) return *n;
    return addNode(name);
}

}  // namespace tools
