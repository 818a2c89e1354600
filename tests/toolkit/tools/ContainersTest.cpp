// Stack, queue, unordered array, the vectors and the graph.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "toolkit/tools/Graph.h"
#include "toolkit/tools/Queue.h"
#include "toolkit/tools/Stack.h"
#include "toolkit/tools/UnorderedArray.h"
#include "toolkit/tools/Vector2d.h"
#include "toolkit/tools/Vector3d.h"

namespace {


// Copies the array into a plain vector, so that a whole order can be compared at once. Positions
// run from 1 to length().
std::vector<std::string> texts(const tools::UnorderedArray& a) {
    std::vector<std::string> out;
    for (size_t i = 1; i <= a.length(); ++i) out.push_back(a.at(i).asString());
    return out;
}

TEST(Containers, EmptyOnesGiveNothingAndStayEmpty) {
    tools::Stack s;
    EXPECT_TRUE(s.pop().isNil());
    EXPECT_TRUE(s.top().isNil());
    EXPECT_EQ(s.sizeOf(), 0u);
    tools::Queue q;
    EXPECT_TRUE(q.dequeue().isNil());
    EXPECT_TRUE(q.top().isNil());
    EXPECT_EQ(q.sizeOf(), 0u);

    s.push(Value());  // nil would end the list: not stored
    q.enqueue(Value());
    // Sizes are unsigned, so the sum is zero only if both containers stayed empty.
    EXPECT_EQ(s.sizeOf() + q.sizeOf(), 0u);
}

TEST(Containers, StackAndQueueOrder) {
    tools::Stack s;
    for (int v : {1, 2, 3}) s.push(v);
    EXPECT_EQ(s.top().asNumber(), 3);
    EXPECT_EQ(s.pop().asNumber(), 3);
    EXPECT_EQ(s.pop().asNumber(), 2);
    EXPECT_EQ(s.sizeOf(), 1u);
    s.clear();
    EXPECT_EQ(s.sizeOf(), 0u);

    tools::Queue q;
    q.enqueue(1);
    q.enqueue(2);
    // top() looks at the end where values are added, while dequeue() takes from the other end. The
    // two agree only when one value is left.
    EXPECT_EQ(q.top().asNumber(), 2);      // the newest
    EXPECT_EQ(q.dequeue().asNumber(), 1);  // the oldest
    EXPECT_EQ(q.sizeOf(), 1u);
    // Positions are counted from the current front, so 2 moves to position 1 once 1 has left.
    EXPECT_EQ(q.at(1).asNumber(), 2);
}

TEST(Containers, UnorderedRemovalMovesTheLastIntoTheGap) {
    tools::UnorderedArray a;
    for (const char* v : {"a", "b", "c", "d"}) a.add(v);
    // The argument is a position, not a value: b goes, d takes its place and c stays put.
    a.remove(2);
    EXPECT_EQ(texts(a), (std::vector<std::string>{"a", "d", "c"}));
    a.remove(3);  // the last: simply cleared
    EXPECT_EQ(texts(a), (std::vector<std::string>{"a", "d"}));
    // With two elements left, zero, negative numbers and positions past the end are ignored.
    for (long bad : {0L, -1L, 3L, 5L}) a.remove(bad);
    EXPECT_EQ(texts(a), (std::vector<std::string>{"a", "d"}));
    a.remove(1);
    // The first removal moves d into position 1, so the same call empties the array.
    a.remove(1);
    EXPECT_EQ(a.length(), 0u);
}

TEST(Vectors, TwoD) {
    tools::Vector2d v(3, 4);
    // 9 + 16 = 25, whose root is exactly 5, so plain equality is enough.
    EXPECT_EQ(v.len(), 5);
    EXPECT_EQ(v.len_sqr(), 25);
    v.normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);

    const tools::Vector2d scaled = 2 * tools::Vector2d(1, 2);
    EXPECT_EQ(scaled, tools::Vector2d(2, 4));
    // Each number is written with six decimals.
    EXPECT_EQ(scaled.toString(), "(2.000000,4.000000)");
    EXPECT_EQ(tools::Vector2d(), tools::Vector2d(0, 0));
    // A missing component counts as 0.
    EXPECT_EQ(tools::Vector2d(5, std::nullopt), tools::Vector2d(5, 0));
    EXPECT_EQ(tools::Vector2d(1, 2) + tools::Vector2d(3, 4), tools::Vector2d(4, 6));
    EXPECT_EQ(tools::Vector2d(1, 2) - tools::Vector2d(3, 5), tools::Vector2d(-2, -3));
    EXPECT_EQ(-tools::Vector2d(1, -2), tools::Vector2d(-1, 2));
    EXPECT_EQ(tools::Vector2d(4, 6) / 2, tools::Vector2d(2, 3));
    EXPECT_EQ(tools::Vector2d(1, 2).dot(tools::Vector2d(3, 4)), 11);

    tools::Vector2d w;
    w.set(tools::Vector2d(7, 8));
    w.translate(1, -1);
    // translate adds to the stored values: 7 + 1 and 8 - 1.
    EXPECT_EQ(w.get(), std::make_pair(8.0, 7.0));

    tools::Vector2d zero;
    // A zero length means 0 / 0 in both components, so callers that may hold a zero vector have to
    // check before normalizing.
    zero.normalize();
    EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y));
}

TEST(Vectors, ThreeD) {
    EXPECT_EQ(tools::Vector3d(1, 0, 0).cross(tools::Vector3d(0, 1, 0)), tools::Vector3d(0, 0, 1));
    // Swapping the operands flips the sign of the cross product.
    EXPECT_EQ(tools::Vector3d(0, 1, 0).cross(tools::Vector3d(1, 0, 0)), tools::Vector3d(0, 0, -1));
    // 4 + 9 + 36 = 49, again a whole root.
    EXPECT_EQ(tools::Vector3d(2, 3, 6).len(), 7);
    EXPECT_EQ((2 * tools::Vector3d(1, 2, 3)).toString(), "(2.000000,4.000000,6.000000)");
    EXPECT_EQ(tools::Vector3d(1, std::nullopt, std::nullopt), tools::Vector3d(1, 0, 0));
    EXPECT_FALSE(tools::Vector3d().canBeSerialized());
    EXPECT_TRUE(tools::Vector2d().canBeSerialized());
}

TEST(GraphTest, EdgesBothWaysAndReplacedNodes) {
    tools::Graph g;
    // addEdge creates the nodes it names, so no addNode is needed first.
    g.addEdge("a", "b", 2);
    g.addEdge("a", "c", 3);
    // An edge has no direction: naming it from b to a overwrites the 2 stored from a to b.
    g.addEdge("b", "a", 5);  // replaces the weight on both sides
    ASSERT_NE(g.getNode("a"), nullptr);
    EXPECT_EQ(g.getNode("a")->edges.at("b"), 5);
    EXPECT_EQ(g.getNode("b")->edges.at("a"), 5);
    EXPECT_EQ(g.getNode("c")->edges.at("a"), 3);
    EXPECT_EQ(g.getNode("missing"), nullptr);

    // Adding a name that exists replaces its node with an empty one. The neighbours are not told,
    // so from here on the edges exist on their side only.
    tools::Graph::Node& fresh = g.addNode("a");
    EXPECT_EQ(fresh.name, "a");
    EXPECT_TRUE(g.getNode("a")->edges.empty());
    EXPECT_EQ(g.getNode("b")->edges.count("a"), 1u);  // the others keep their edges to the name
    EXPECT_EQ(g.getNode("c")->edges.count("a"), 1u);
}

}  // namespace
