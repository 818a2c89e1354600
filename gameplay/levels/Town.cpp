// The autumn town: the first biters, and a cart of apples to roll out of their way.
#include "gameplay/levels/Levels.h"

namespace levels {

namespace {

// The cart of apples on the cobbles: each tap on it rolls it to its other place, and no
// creature strikes through it. The wheels turn as far as the roll carries them (radius 16).
Value cart() {
    constexpr double x1 = 135, x2 = 335, y = 230, roll = 500;
    constexpr double wheelTurn = (x2 - x1) / 16 * 180 / 3.14159265358979;  // degrees
    auto part = [&](const char* name, double dx, double dy, double spin) {
        return Value::table({
            {"spriteName", "aoAutumnTown"},
            {"name", name},
            {"x", x1 + dx},
            {"y", y + dy},
            {"moving", Value::table({{"Idle1", moveTo(roll, x2 + dx, y + dy, spin)},
                                     {"Idle2", moveTo(roll, x1 + dx, y + dy, 0)}})},
        });
    };
    Value body = part("aoATCart", 0, 0, 0);
    body.set("BGObjclass", "CBackGroundObjCart");
    return Value::table({
        {"complicated", true},
        {"objects", Value::list({part("aoATCartWheelBack", -38, 32, wheelTurn),
                                 part("aoATCartWheelFront", 40, 32, wheelTurn), body})},
    });
}

Value scenery() { return Value::list({cart()}); }

const Backdrop kTown = {.bg = "Background2", .scenery = scenery};

}  // namespace

// The first biters.
LevelRow townBiters() {
    return {
        .backdrop = kTown,
        .music = "Level4",
        .timeLimit = 55,
        .health = 800,
        .endScores = 14000,
        .endFruits = 14,
        .endEnemies = 12,
        .speed = 1.1,
        .bounds = {.top = 80, .bottom = 50, .left = 65, .right = 45},
        .help = {"biter"},
        .enemies = Value::list({
            apples(40, 1.1),
            pears(30, 1.1),
            oranges(20, 1.1),
            worms(34, 3, 1, fromFruits(), every(3000, 4500)),
            flies(10, 2, 1.3, fromWorms(), every(3500, 5000)),
            biters("aoMeenScrew", 10, 2, 1, fromWorms(), every(2500, 3500)),
        }),
    };
}

// Some apples split in two, and bananas join.
LevelRow townSplits() {
    return {
        .backdrop = kTown,
        .music = "Level5",
        .timeLimit = 60,
        .health = 800,
        .endScores = 17000,
        .endFruits = 16,
        .endEnemies = 14,
        .speed = 1.15,
        .animSpeed = 1.05,
        .bounds = {.top = 80, .bottom = 50, .left = 65, .right = 45},
        .enemies = Value::list({
            splits(apples(40, 1.15), 4),
            pears(30, 1.15),
            oranges(20, 1.15),
            bananas(10, 1.15),
            worms(40, 3, 1, fromFruits(), every(2800, 4200)),
            flies(12, 2, 1.4, fromWorms(), every(3000, 4500)),
            biters("aoMeenScrew", 12, 3, 1.1, fromWorms(), every(2200, 3200)),
        }),
    };
}

// Hold out for a minute; health never runs out, strikes only cost points.
LevelRow townHoldOut() {
    return {
        .backdrop = kTown,
        .gameMode = TimeLimit,
        .music = "Level6",
        .timeLimit = 60,
        .health = 1000,
        .endScores = 20000,
        .speed = 1.2,
        .animSpeed = 1.1,
        .bounds = {.top = 80, .bottom = 50, .left = 65, .right = 45},
        .help = {"survival"},
        .enemies = Value::list({
            apples(60, 1.2),
            pears(40, 1.2),
            worms(40, 3, 1, fromFruits(), every(3000, 4000)),
            flies(20, 2, 1.3, fromWorms(), every(3500, 4500)),
            biters("aoMeenScrew", 20, 2, 1, fromWorms(), every(3000, 4000)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(60, 1.3), pears(40, 1.3), worms(40, 4, 1.1, every(2500, 3500), every(2500, 3500)),
                         flies(20, 2, 1.4, fromWorms(), every(3000, 4000)),
                         biters("aoMeenScrew", 20, 2, 1.1, fromWorms(), every(2500, 3500))}),
            Value::list({apples(60, 1.4), oranges(40, 1.4), worms(40, 4, 1.2, every(2000, 3000), every(2000, 3000)),
                         flies(30, 3, 1.5, every(4000, 5000), every(2500, 3500)),
                         biters("aoMeenScrew", 20, 2, 1.2, fromWorms(), every(2200, 3000))}),
            Value::list({apples(60, 1.5), pears(40, 1.5), bananas(20, 1.5),
                         worms(50, 5, 1.3, every(1500, 2500), every(1800, 2600)),
                         flies(30, 3, 1.6, every(3500, 4500), every(2200, 3200)),
                         biters("aoMeenScrew", 30, 3, 1.3, every(4000, 5000), every(2000, 2800))}),
        }),
    };
}

}  // namespace levels
