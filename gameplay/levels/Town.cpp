// The autumn town, the second chapter: the first biters, and a cart of apples to roll out of
// their way.
#include "gameplay/levels/Levels.h"

namespace levels {

namespace {

// The cart of apples on the cobbles: each tap on it rolls it to its other place.
Value scenery() {
    // The two places are 200 apart on the same height: a tap takes the cart from 135 to 335, and
    // the next one back to 135.
    return Value::list({cart({.set = "aoAutumnTown", .body = "aoATCart", .x1 = 135, .x2 = 335, .y = 230})});
}

// scenery is passed without call brackets, so no cart is built until something calls it. The field
// may also be left out, as the bare orchard does.
const Backdrop kTown = {.bg = "Background2", .scenery = scenery};
// One edit here moves the bounds of all six town rows, whereas the orchard spells them out in each
// row. Being constexpr, the value is ready before any row is built.
constexpr Bounds kTownBounds = {.top = 80, .bottom = 50, .left = 65, .right = 45};

}  // namespace

// The first biters.
LevelRow townBiters() {
    // Flies and aoMeenScrew both come through fromWorms(), so the worms row feeds the two of them
    // and cannot be dropped on its own. animSpeed is left out and keeps its default.
    return {
        .backdrop = kTown,
        .music = "Level7",
        .timeLimit = 50,
        .health = 800,
        .endScores = 30000,
        .endFruits = 14,
        .endEnemies = 11,
        .speed = 1.1,
        .bounds = kTownBounds,
        .help = {"biter", "cart"},
        .enemies = Value::list({
            apples(150, 1.1),
            pears(30, 1.1),
            oranges(20, 1.1),
            worms(40, 3, 1, every(2200, 3200), every(3000, 4500)),
            flies(10, 2, 1.3, fromWorms(), every(3500, 5000)),
            biters("aoMeenScrew", 12, 2, 1, fromWorms(), every(2500, 3500)),
        }),
    };
}

// Some apples split in two, and bananas join.
LevelRow townSplits() {
    // splits() encloses the apples alone, so the other three fruits stay whole. Beetles go from
    // two to three at a time but still come only through fromWorms(); the shorter worm timer,
    // every(1800, 2400) after every(2200, 3200) in townBiters, is what brings them on sooner. A
    // new pace means changing 1.15 in five places: speed and the four fruits.
    return {
        .backdrop = kTown,
        .music = "Level8",
        .timeLimit = 55,
        .health = 800,
        .endScores = 40000,
        .endFruits = 16,
        .endEnemies = 15,
        .speed = 1.15,
        .animSpeed = 1.05,
        .bounds = kTownBounds,
        .enemies = Value::list({
            splits(apples(150, 1.15), 4),
            pears(30, 1.15),
            oranges(20, 1.15),
            bananas(10, 1.15),
            worms(44, 3, 1, every(1800, 2400), every(2800, 4200)),
            flies(12, 2, 1.4, fromWorms(), every(3000, 4500)),
            biters("aoMeenScrew", 14, 3, 1.1, fromWorms(), every(2200, 3200)),
        }),
    };
}

// Hold out for a minute; health never runs out, strikes only cost points.
LevelRow townHoldOut() {
    // No endFruits or endEnemies are set, since the clock ends the level. The lists must stay in
    // order, as each is harder than the last: the apples go 1.2, 1.3, 1.4, 1.5. Flies get a timer
    // of their own in the second survival list and beetles in the third; until then both depend on
    // the worms row beside them.
    return {
        .backdrop = kTown,
        .gameMode = TimeLimit,
        .music = "Level9",
        .timeLimit = 60,
        .health = 1000,
        .endScores = 67000,
        .speed = 1.2,
        .animSpeed = 1.1,
        .bounds = kTownBounds,
        .help = {"survival"},
        .enemies = Value::list({
            apples(150, 1.2),
            pears(40, 1.2),
            worms(40, 3, 1, every(3000, 4000), every(3000, 4000)),
            flies(20, 2, 1.3, fromWorms(), every(3500, 4500)),
            biters("aoMeenScrew", 20, 2, 1, fromWorms(), every(3000, 4000)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.3), pears(40, 1.3), worms(40, 4, 1.1, every(2500, 3500), every(2500, 3500)),
                         flies(20, 2, 1.4, fromWorms(), every(3000, 4000)),
                         biters("aoMeenScrew", 20, 2, 1.1, fromWorms(), every(2500, 3500))}),
            Value::list({apples(150, 1.4), oranges(40, 1.4), worms(40, 4, 1.2, every(2000, 3000), every(2000, 3000)),
                         flies(30, 3, 1.5, every(4000, 5000), every(2500, 3500)),
                         biters("aoMeenScrew", 20, 2, 1.2, fromWorms(), every(2200, 3000))}),
            Value::list({apples(150, 1.5), pears(40, 1.5), bananas(20, 1.5),
                         worms(50, 5, 1.3, every(1500, 2500), every(1800, 2600)),
                         flies(30, 3, 1.6, every(3500, 4500), every(2200, 3200)),
                         biters("aoMeenScrew", 30, 3, 1.3, every(4000, 5000), every(2000, 2800))}),
        }),
    };
}

// Beetles that take two taps.
LevelRow townToughBeetles() {
    // lives() goes around the beetles only. Three beetles at two taps and two flies at one make 6
    // + 2 = 8 taps to clear them, against 3 + 2 = 5 in townSplits. Both now have their own timers,
    // so they no longer wait for worms.
    return {
        .backdrop = kTown,
        .music = "Level10",
        .timeLimit = 60,
        .health = 900,
        .endScores = 60000,
        .endFruits = 16,
        .endEnemies = 35,
        .speed = 1.2,
        .animSpeed = 1.1,
        .bounds = kTownBounds,
        .help = {"tough"},
        .enemies = Value::list({
            apples(150, 1.2),
            pears(40, 1.2),
            oranges(24, 1.2),
            worms(50, 4, 1.05, every(1700, 2300), every(2600, 3800)),
            lives(biters("aoMeenScrew", 24, 3, 1.1, every(3000, 4000), every(2200, 3000)), 2),
            flies(16, 2, 1.4, every(4500, 5500), every(2600, 3600)),
        }),
    };
}

// The market crowd: flies that also come on their own and take two taps, beetles three at a time.
LevelRow townCrowd() {
    // With lives() around the flies too, three flies and three beetles take 6 + 6 = 12 taps to
    // clear, up from 8 in townToughBeetles.
    return {
        .backdrop = kTown,
        .music = "Level11",
        .timeLimit = 65,
        .health = 900,
        .endScores = 68000,
        .endFruits = 18,
        .endEnemies = 44,
        .speed = 1.25,
        .animSpeed = 1.1,
        .bounds = kTownBounds,
        .enemies = Value::list({
            apples(150, 1.25),
            pears(40, 1.25),
            bananas(12, 1.25),
            worms(56, 4, 1.1, every(1500, 2100), every(2400, 3600)),
            lives(flies(24, 3, 1.45, every(3000, 4000), every(2400, 3400)), 2),
            lives(biters("aoMeenScrew", 30, 3, 1.15, every(2800, 3600), every(2000, 2800)), 2),
        }),
    };
}

// The clock stands: play on until the glass gives in, as the crowd grows wave by wave.
LevelRow townStand() {
    // timeLimit is left out along with endFruits and endEnemies, because only lost health ends the
    // level; the last list must therefore never let up. Its 10 flies at four taps and 6 beetles at
    // three take 40 + 18 = 58 taps to clear, against 8 + 8 = 16 in the list before. This is the
    // one town row whose opening fruits, at 1.2, do not match its speed of 1.25.
    return {
        .backdrop = kTown,
        .gameMode = HealthLimit,
        .music = "Level12",
        .health = 800,
        .endScores = 94000,
        .speed = 1.25,
        .animSpeed = 1.15,
        .bounds = kTownBounds,
        .help = {"survival2"},
        .enemies = Value::list({
            apples(150, 1.2),
            pears(40, 1.2),
            worms(40, 3, 1.05, every(2500, 3500), every(2800, 3800)),
            flies(20, 2, 1.3, fromWorms(), every(3000, 4000)),
            biters("aoMeenScrew", 20, 2, 1.05, fromWorms(), every(2800, 3600)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.3), pears(40, 1.3), worms(50, 4, 1.1, every(2000, 3000), every(2500, 3500)),
                         flies(30, 2, 1.4, fromWorms(), every(2800, 3800)),
                         biters("aoMeenScrew", 30, 3, 1.1, fromWorms(), every(2500, 3300))}),
            Value::list({apples(150, 1.4), oranges(40, 1.4), worms(60, 5, 1.2, every(1600, 2400), every(2000, 3000)),
                         flies(40, 3, 1.5, every(3000, 4000), every(2400, 3400)),
                         lives(biters("aoMeenScrew", 40, 3, 1.15, every(3500, 4500), every(2200, 3000)), 2)}),
            Value::list({apples(150, 1.5), pears(60, 1.5), worms(80, 6, 1.3, every(1200, 1800), every(1600, 2400)),
                         lives(flies(60, 4, 1.6, every(1800, 2600), every(2000, 3000)), 2),
                         lives(biters("aoMeenScrew", 60, 4, 1.2, every(2000, 2800), every(2000, 2800)), 2)}),
            // The flood: more than any finger keeps up with, for as long as it takes.
            Value::list({apples(2000, 1.6), worms(3000, 8, 1.4, every(600, 900), every(1200, 1800)),
                         lives(flies(3000, 10, 1.7, every(300, 450), every(1500, 2300)), 4),
                         lives(biters("aoMeenScrew", 3000, 6, 1.3, every(500, 700), every(1500, 2200)), 3)}),
        }),
    };
}

}  // namespace levels
