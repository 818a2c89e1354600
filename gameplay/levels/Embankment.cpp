// The embankment by the sea, the third chapter: wasps, and a steamer and a lighthouse to tap.
#include "gameplay/levels/Levels.h"

namespace levels {

namespace {

// The steamer toots at a tap, twice, then furls its sails for good.
Value ship() {
    // Shares its sprite set with the lighthouse and is told apart by name. The two "Action"
    // entries are the two toots and "Done" is the furling, so the length of this list decides how
    // often it toots.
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
    // Starts with "Action", the flash, while the finish list holds what follows a tap that catches
    // it. The set's name is spelled as in ship(), and both must go on matching the sprite set.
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

// A tappable object has to be in this list to be part of the backdrop; the ship comes before the
// lighthouse.
Value scenery() { return Value::list({ship(), lighthouse()}); }

// The function itself is stored, not its result, so the tables are built when scenery is called
// and not while the program's globals are being set up. All six rows below use this backdrop.
const Backdrop kEmbankment = {.bg = "Background3", .scenery = scenery};
// Shared by all six rows, so a change here moves the playing area of the whole chapter.
constexpr Bounds kBankBounds = {.top = 80, .bottom = 50, .left = 65, .right = 45};

}  // namespace

// The first wasps.
LevelRow embankmentWasps() {
    // Only the wasps among the biters come at their own intervals; flies and "aoMeenScrew" are
    // marked fromWorms(), so they depend on worms being left to turn. The counts come to 44 + 12 +
    // 16 + 8 = 80 creatures against an endEnemies of 24, and cutting them eats into that room. The
    // fruits' 1.2 repeats the row's speed, so the two are changed together.
    return {
        .backdrop = kEmbankment,
        .music = "Level13",
        .timeLimit = 60,
        .health = 900,
        .endScores = 60000,
        .endFruits = 16,
        .endEnemies = 24,
        .speed = 1.2,
        .animSpeed = 1.1,
        .bounds = kBankBounds,
        .help = {"wasp"},
        .enemies = Value::list({
            apples(150, 1.2),
            pears(30, 1.2),
            oranges(24, 1.2),
            worms(44, 3, 1.1, every(1800, 2600), every(2500, 4000)),
            flies(12, 2, 1.4, fromWorms(), every(3000, 4000)),
            biters("ao_Wasp", 16, 2, 1.5, every(4000, 5000), every(2500, 3500)),
            biters("aoMeenScrew", 8, 2, 1.1, fromWorms(), every(2500, 3500)),
        }),
    };
}

// Worms four at a time, and flies take two taps.
LevelRow embankmentGroundWorms() {
    // Flies now come at their own interval, every 3500 to 4500, and no longer wait for worms;
    // lives() wraps the finished flies entry to give them their two taps. "aoMeenScrew" still
    // comes from worms. The fields must stay in the order LevelRow declares them, as C++ requires
    // of designated initialisers, and those left out, such as help here, keep their defaults.
    return {
        .backdrop = kEmbankment,
        .music = "Level14",
        .timeLimit = 65,
        .health = 900,
        .endScores = 87000,
        .endFruits = 18,
        .endEnemies = 40,
        .speed = 1.25,
        .animSpeed = 1.15,
        .bounds = kBankBounds,
        .enemies = Value::list({
            apples(150, 1.25),
            pears(30, 1.25),
            oranges(24, 1.25),
            bananas(10, 1.25),
            worms(56, 4, 1.1, every(1600, 2200), every(2500, 3800)),
            lives(flies(20, 2, 1.4, every(3500, 4500), every(2200, 3200)), 2),
            biters("ao_Wasp", 16, 2, 1.5, every(3500, 4500), every(2300, 3300)),
            biters("aoMeenScrew", 10, 2, 1.2, fromWorms(), every(2300, 3300)),
        }),
    };
}

// The clock stands; play on until the glass gives in.
LevelRow embankmentEndurance() {
    // HealthLimit goes with a row that sets no timeLimit, endFruits or endEnemies. The crowd grows
    // from the opening enemies through the four survival lists: worms at a time go 3, 4, 4, 5, 8
    // and their speed climbs from 1.1 to 1.5 in steps of 0.1. The last list jumps from 80 worms to
    // 3000, which keeps creatures coming while the health lasts, so its counts should stay far
    // above the others. There too flies take four taps and wasps three.
    return {
        .backdrop = kEmbankment,
        .gameMode = HealthLimit,
        .music = "Level15",
        .health = 800,
        .endScores = 93000,
        .speed = 1.25,
        .animSpeed = 1.15,
        .bounds = kBankBounds,
        .enemies = Value::list({
            apples(150, 1.2),
            pears(40, 1.2),
            worms(40, 3, 1.1, every(2500, 3500), every(3000, 4000)),
            flies(20, 2, 1.4, fromWorms(), every(3500, 4500)),
            biters("ao_Wasp", 20, 2, 1.4, fromWorms(), every(3000, 4000)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.3), pears(40, 1.3), worms(40, 4, 1.2, every(2500, 3500), every(2500, 3500)),
                         flies(20, 2, 1.5, fromWorms(), every(3000, 4000)),
                         biters("ao_Wasp", 20, 2, 1.5, fromWorms(), every(2500, 3500))}),
            Value::list({apples(150, 1.4), oranges(40, 1.4), worms(50, 4, 1.3, every(2000, 3000), every(2000, 3000)),
                         flies(30, 3, 1.6, every(4000, 5000), every(2500, 3500)),
                         biters("ao_Wasp", 20, 2, 1.6, fromWorms(), every(2200, 3000)),
                         biters("aoMeenScrew", 20, 2, 1.3, fromWorms(), every(2200, 3000))}),
            Value::list({apples(150, 1.5), pears(60, 1.5), bananas(30, 1.5),
                         worms(80, 5, 1.4, every(1500, 2500), every(1800, 2600)),
                         flies(60, 3, 1.7, every(3000, 4000), every(2000, 3000)),
                         biters("ao_Wasp", 40, 3, 1.7, every(4000, 5000), every(2000, 2800)),
                         biters("aoMeenScrew", 40, 2, 1.4, fromWorms(), every(2000, 2800))}),
            // The storm: more than any finger keeps up with, for as long as it takes.
            Value::list({apples(2000, 1.6), worms(3000, 8, 1.5, every(600, 900), every(1200, 1800)),
                         lives(flies(3000, 8, 1.8, every(350, 500), every(1500, 2300)), 4),
                         lives(biters("ao_Wasp", 3000, 6, 1.8, every(450, 650), every(1400, 2000)), 3)}),
        }),
    };
}

// Stings from all sides: wasps and beetles three at a time.
LevelRow embankmentStings() {
    // Wasps and "aoMeenScrew" have the same count, 28, and the same three at a time, but only the
    // latter are wrapped in lives() and take two taps. Both come at their own intervals, which
    // leaves the flies as the one entry fed by worms: 12 of them against 56 worms.
    return {
        .backdrop = kEmbankment,
        .music = "Level16",
        .timeLimit = 65,
        .health = 1000,
        .endScores = 90000,
        .endFruits = 18,
        .endEnemies = 49,
        .speed = 1.3,
        .animSpeed = 1.15,
        .bounds = kBankBounds,
        .enemies = Value::list({
            apples(150, 1.3),
            pears(40, 1.3),
            oranges(24, 1.3),
            worms(56, 4, 1.15, every(1400, 2000), every(2300, 3400)),
            flies(12, 2, 1.5, fromWorms(), every(2800, 3800)),
            biters("ao_Wasp", 28, 3, 1.6, every(2400, 3200), every(2000, 2800)),
            lives(biters("aoMeenScrew", 28, 3, 1.2, every(2600, 3400), every(2000, 2800)), 2),
        }),
    };
}

// Worms that split in two, and wasps that fly in on their own.
LevelRow embankmentSplitWorms() {
    // No entry here uses fromWorms(), so clearing worms early does not hold back the flies or
    // biters. splits() wraps the worms entry alone; flies and "aoMeenScrew" take two taps, wasps
    // one. The counts come to 56 + 24 + 28 + 20 = 128, twice the endEnemies of 64.
    return {
        .backdrop = kEmbankment,
        .music = "Level17",
        .timeLimit = 70,
        .health = 1000,
        .endScores = 125000,
        .endFruits = 20,
        .endEnemies = 64,
        .speed = 1.35,
        .animSpeed = 1.2,
        .bounds = kBankBounds,
        .help = {"split2"},
        .enemies = Value::list({
            apples(150, 1.35),
            pears(40, 1.35),
            bananas(12, 1.35),
            splits(worms(56, 4, 1.2, every(1600, 2200), every(2200, 3200)), 6),
            lives(flies(24, 2, 1.5, every(2800, 3600), every(2000, 2800)), 2),
            biters("ao_Wasp", 28, 3, 1.7, every(2400, 3200), every(1900, 2700)),
            lives(biters("aoMeenScrew", 20, 2, 1.25, every(4000, 5000), every(2100, 2900)), 2),
        }),
    };
}

// A gale off the sea: hold out for seventy-five seconds.
LevelRow embankmentGale() {
    // TimeLimit pairs with a timeLimit of 75 and, as in the endurance row, no endFruits or
    // endEnemies. Worms at a time go 3, 4, 5, 6, 7 from the opening enemies through the four
    // lists. Flies take one tap at first and two in each survival list, and worms split only in
    // the last two. The last list is finite, 100 worms and not thousands, since the clock ends
    // this level.
    return {
        .backdrop = kEmbankment,
        .gameMode = TimeLimit,
        .music = "Level18",
        .timeLimit = 75,
        .health = 1000,
        .endScores = 136000,
        .speed = 1.35,
        .animSpeed = 1.2,
        .bounds = kBankBounds,
        .enemies = Value::list({
            apples(150, 1.3),
            pears(40, 1.3),
            worms(40, 3, 1.15, every(2500, 3500), every(2800, 3800)),
            flies(20, 2, 1.5, fromWorms(), every(3000, 4000)),
            biters("ao_Wasp", 20, 2, 1.5, fromWorms(), every(2800, 3600)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.4), pears(40, 1.4), worms(50, 4, 1.2, every(2000, 3000), every(2200, 3200)),
                         lives(flies(30, 2, 1.6, fromWorms(), every(2600, 3600)), 2),
                         biters("ao_Wasp", 30, 3, 1.6, fromWorms(), every(2400, 3200))}),
            Value::list({apples(150, 1.5), oranges(40, 1.5), worms(60, 5, 1.3, every(1600, 2400), every(1800, 2600)),
                         lives(flies(40, 3, 1.7, every(3500, 4500), every(2200, 3200)), 2),
                         biters("ao_Wasp", 40, 3, 1.7, every(3500, 4500), every(2000, 2800)),
                         lives(biters("aoMeenScrew", 30, 2, 1.3, fromWorms(), every(2000, 2800)), 2)}),
            Value::list({apples(150, 1.6), pears(60, 1.6), bananas(30, 1.6),
                         splits(worms(80, 6, 1.4, every(1200, 2000), every(1600, 2400)), 10),
                         lives(flies(60, 3, 1.8, every(2800, 3800), every(2000, 2800)), 2),
                         biters("ao_Wasp", 60, 3, 1.8, every(3000, 4000), every(1800, 2600)),
                         lives(biters("aoMeenScrew", 40, 3, 1.4, every(3500, 4500), every(1800, 2600)), 2)}),
            Value::list({apples(150, 1.7), pears(80, 1.7), oranges(60, 1.7),
                         splits(worms(100, 7, 1.5, every(1000, 1800), every(1400, 2200)), 14),
                         lives(flies(80, 4, 1.9, every(2400, 3400), every(1800, 2600)), 2),
                         biters("ao_Wasp", 80, 4, 1.9, every(2600, 3600), every(1600, 2400))}),
        }),
    };
}

}  // namespace levels
