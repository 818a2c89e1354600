#pragma once
// What the level rows are made with: the tables every level of one list shares, the usual
// timings of each fruit, and the cart. Every call makes new tables, so that play never
// changes the table of another list.
#include <optional>
#include <string>

#include "frame/Value.h"

namespace levels {

// The score table and the two damage tables of one list of levels: the creatures' points and
// strikes from their records, and what scores or strikes that is not a creature.
struct SharedTables {
    Value scores;
    Value damagesWithCreatures;     // creatures' strikes hurt
    Value damagesWithoutCreatures;  // only thrown objects and keyless strikes hurt
    static SharedTables make();
};

// A {minTime, maxTime} block, in ms.
struct Range {
    double minTime = 0, maxTime = 0;
};
Value range(const Range& r);

// A fruit look's usual timings on the creature levels (longer shows than the first level, so
// that worms have time to crawl out), each shortened by `pace` (1 = the gentlest) but the
// time hidden. Nothing for a look without them.
struct FruitTimings {
    double animSpeed;
    Range spawn, hide, hided, worm;
};
std::optional<FruitTimings> pacedFruit(const std::string& look, double pace);

// A cart that each tap on it rolls to its other place, and that no creature strikes through:
// a composite of its body and two wheels drawn in one sprite set, named <body>,
// <body>WheelBack and <body>WheelFront, standing first at (x1, y) and rolling to (x2, y).
struct Cart {
    std::string set, body;
    double x1 = 0, x2 = 0, y = 0;
};
Value cart(const Cart& c);

}  // namespace levels
