#pragma once
// An undirected weighted graph of named nodes. Nodes are never removed.
#include <map>
#include <memory>
#include <string>

#include "frame/Object.h"

namespace tools {

class Graph : public Object {
public:
    struct Node {
        std::string name;
        std::map<std::string, double> edges;  // neighbour's name -> weight
    };

    const char* className() const override { return "Graph"; }

    // Sets the weight on both sides, making missing nodes; an earlier weight is replaced.
    void addEdge(const std::string& a, const std::string& b, double weight);
    // A node without edges under the name, replacing any node of that name; the other
    // nodes keep their edges to the name.
    Node& addNode(const std::string& name);
    // The node, or nullptr.
    Node* getNode(const std::string& name);

    std::map<std::string, std::unique_ptr<Node>> nodes;

private:
    Node& nodeFor(const std::string& name);
};

}  // namespace tools
