#pragma once
// The pieces a level is made of: the tables every level of one list shares, the builders of
// spawn entries (what may appear, how many and when) and of scenery parts. Every call makes
// new tables, so that play never changes the table of another list.
#include "frame/Value.h"

namespace levels {

// The score table and the two damage tables of one list of levels.
struct SharedTables {
    Value scores;
    Value damagesWithCreatures;     // creatures' strikes hurt
    Value damagesWithoutCreatures;  // only thrown objects and keyless strikes hurt
    static SharedTables make();
};

// A {minTime, maxTime} block, in ms.
Value range(double minTime, double maxTime);

// Spawn blocks: made by the spawner's own timer every minTime..maxTime ms, or only when a
// fruit lets a worm out, or only when a worm turns.
Value every(double minTime, double maxTime);
Value fromFruits();
Value fromWorms();

// A fruit of one look: shown for `hide`, hidden for `hided`, and letting a worm out every
// `worm` while it is shown (only the minTime of hide and hided counts).
struct Fruit {
    const char* look;
    int quMax;           // made in all
    int quOnScreen = 1;  // alive at once
    double animSpeed;
    Value spawn, hide, hided, worm;
};
Value fruit(const Fruit& f);

// The fruit sets of the creature levels: longer shows than the first level, so that worms
// have time to crawl out; `pace` shortens every timing (1 = the gentlest).
Value apples(int quMax, double pace, int quOnScreen = 1);
Value pears(int quMax, double pace, int quOnScreen = 1);
Value oranges(int quMax, double pace, int quOnScreen = 1);
Value bananas(int quMax, double pace, int quOnScreen = 1);

// Creatures: how many in all, how many at once, their path speed, when they come, and when
// a worm turns or a fly or biter strikes.
Value worms(int quMax, int quOnScreen, double speed, Value spawn, Value transform);
Value flies(int quMax, int quOnScreen, double speed, Value spawn, Value attack);
// One look of the biter; its key is also its damage key and a worm's target.
Value biters(const char* look, int quMax, int quOnScreen, double speed, Value spawn, Value attack);

// Modifiers of a spawn entry; each returns the entry, so they nest.
Value lives(Value entry, int life);                 // taps to squash
Value puff(Value entry);                            // plays the death overlay
Value splits(Value entry, int quMax, int copies = 2);  // that many split in `copies` when squashed
Value onlyIn(Value entry, const char* difficulty);  // "easy" or "hard" only

// A scenery part's move, started together with a sequence: to (x, y) and a rotation in
// degrees over `time` ms.
Value moveTo(double time, double x, double y, double rotation);

// A cart that each tap on it rolls to its other place, and that no creature strikes through:
// a composite of its body and two wheels drawn in one sprite set, named <body>,
// <body>WheelBack and <body>WheelFront, standing first at (x1, y) and rolling to (x2, y).
struct Cart {
    const char* set;
    const char* body;
    double x1, x2, y;
};
Value cart(const Cart& c);

}  // namespace levels
