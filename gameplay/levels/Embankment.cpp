// The embankment by the sea: wasps, and a steamer and a lighthouse to tap.
#include "gameplay/levels/Levels.h"

namespace levels {

namespace {

// The steamer toots at a tap, twice, then furls its sails for good.
Value ship() {
    return Value::table({
        {"spriteName", "aoEmbarkment"},
        {"name", "aoEMship"},
        {"x", 295},
        {"y", 168},
        {"backObjType", 2},
        {"finishAnimation", Value::list({"Action", "Action", "Done"})},
    });
}

// Now and then the lighthouse flashes until a tap catches a flash; then it turns on for good.
Value lighthouse() {
    return Value::table({
        {"spriteName", "aoEmbarkment"},
        {"name", "aoEMlighthouse"},
        {"x", 420},
        {"y", 104},
        {"idleTime", 8000},
        {"backObjType", 3},
        {"startAnimation", "Action"},
        {"finishAnimation", Value::list({"Done", "Start"})},
    });
}

Value scenery() { return Value::list({ship(), lighthouse()}); }

const Backdrop kEmbankment = {.bg = "Background3", .scenery = scenery};

}  // namespace

// The first wasps.
LevelRow embankmentWasps() {
    return {
        .backdrop = kEmbankment,
        .music = "Level7",
        .timeLimit = 60,
        .health = 900,
        .endScores = 22000,
        .endFruits = 16,
        .endEnemies = 16,
        .speed = 1.2,
        .animSpeed = 1.1,
        .bounds = {.top = 80, .bottom = 50, .left = 65, .right = 45},
        .enemies = Value::list({
            apples(40, 1.2),
            pears(30, 1.2),
            oranges(24, 1.2),
            worms(44, 3, 1.1, fromFruits(), every(2500, 4000)),
            flies(12, 2, 1.4, fromWorms(), every(3000, 4000)),
            biters("ao_Wasp", 10, 2, 1.5, fromWorms(), every(2500, 3500)),
            biters("aoMeenScrew", 8, 2, 1.1, fromWorms(), every(2500, 3500)),
        }),
    };
}

// Worms also come out of the ground, and flies take two taps.
LevelRow embankmentGroundWorms() {
    return {
        .backdrop = kEmbankment,
        .music = "Level8",
        .timeLimit = 65,
        .health = 900,
        .endScores = 28000,
        .endFruits = 18,
        .endEnemies = 20,
        .speed = 1.25,
        .animSpeed = 1.15,
        .bounds = {.top = 80, .bottom = 50, .left = 65, .right = 45},
        .enemies = Value::list({
            apples(40, 1.25),
            pears(30, 1.25),
            oranges(24, 1.25),
            bananas(10, 1.25),
            worms(50, 4, 1.1, every(2500, 4000), every(2500, 3800)),
            lives(flies(14, 2, 1.4, fromWorms(), every(2800, 3800)), 2),
            biters("ao_Wasp", 12, 2, 1.5, fromWorms(), every(2300, 3300)),
            biters("aoMeenScrew", 10, 2, 1.2, fromWorms(), every(2300, 3300)),
        }),
    };
}

// The clock stands; play on until the glass gives in.
LevelRow embankmentEndurance() {
    return {
        .backdrop = kEmbankment,
        .gameMode = HealthLimit,
        .music = "Level9",
        .health = 800,
        .endScores = 25000,
        .speed = 1.25,
        .animSpeed = 1.15,
        .bounds = {.top = 80, .bottom = 50, .left = 65, .right = 45},
        .help = {"survival2"},
        .enemies = Value::list({
            apples(60, 1.2),
            pears(40, 1.2),
            worms(40, 3, 1.1, fromFruits(), every(3000, 4000)),
            flies(20, 2, 1.4, fromWorms(), every(3500, 4500)),
            biters("ao_Wasp", 20, 2, 1.4, fromWorms(), every(3000, 4000)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(60, 1.3), pears(40, 1.3), worms(40, 4, 1.2, every(2500, 3500), every(2500, 3500)),
                         flies(20, 2, 1.5, fromWorms(), every(3000, 4000)),
                         biters("ao_Wasp", 20, 2, 1.5, fromWorms(), every(2500, 3500))}),
            Value::list({apples(60, 1.4), oranges(40, 1.4), worms(50, 4, 1.3, every(2000, 3000), every(2000, 3000)),
                         flies(30, 3, 1.6, every(4000, 5000), every(2500, 3500)),
                         biters("ao_Wasp", 20, 2, 1.6, fromWorms(), every(2200, 3000)),
                         biters("aoMeenScrew", 20, 2, 1.3, fromWorms(), every(2200, 3000))}),
            Value::list({apples(80, 1.5), pears(60, 1.5), bananas(30, 1.5),
                         worms(80, 5, 1.4, every(1500, 2500), every(1800, 2600)),
                         flies(60, 3, 1.7, every(3000, 4000), every(2000, 3000)),
                         biters("ao_Wasp", 40, 3, 1.7, every(4000, 5000), every(2000, 2800)),
                         biters("aoMeenScrew", 40, 2, 1.4, fromWorms(), every(2000, 2800))}),
        }),
    };
}

}  // namespace levels
