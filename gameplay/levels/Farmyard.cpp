// The farmyard, the first half of the last chapter: dragons join the crowd, and a hay wagon
// to roll out of their way.
#include "gameplay/levels/Levels.h"

namespace levels {

namespace {

// The hay wagon on the track: each tap on it rolls it to its other place.
Value scenery() {
    // Both places share y 234, so the wagon rolls level, 125 across between x 205 and x 330. The
    // single cart is still wrapped in a list, the form the other chapters' scenery functions
    // return too.
    return Value::list({cart({.set = "aoFarmYard", .body = "aoFYWagon", .x1 = 205, .x2 = 330, .y = 234})});
}

// Holds the function, not a finished list, so the cart is built when scenery is called. All three
// rows below share it.
const Backdrop kFarmyard = {.bg = "Background5", .scenery = scenery};
// The same numbers as the embankment's bounds, but a separate constant: changing one chapter
// leaves the other as it is.
constexpr Bounds kFarmBounds = {.top = 80, .bottom = 50, .left = 65, .right = 45};

}  // namespace

// The dragon, slow to come and hard to stop.
LevelRow farmDragon() {
    // The dragon entry is built from the inside out: biters() makes it, lives() gives it three
    // taps and puff() wraps the result. It comes one at a time, every 9000 to 11000 against 2200
    // to 3000 for the wasps, and its speed of 1 is the lowest in the list. The counts come to 56 +
    // 12 + 8 + 30 + 30 = 136 against an endEnemies of 61.
    return {
        .backdrop = kFarmyard,
        .music = "Level25",
        .timeLimit = 70,
        .health = 1200,
        .endScores = 111000,
        .endFruits = 20,
        .endEnemies = 61,
        .speed = 1.4,
        .animSpeed = 1.2,
        .bounds = kFarmBounds,
        .help = {"dragon"},
        .enemies = Value::list({
            apples(150, 1.4),
            pears(30, 1.4),
            oranges(24, 1.4),
            bananas(12, 1.4),
            worms(56, 4, 1.3, every(1400, 1900), every(2200, 3200)),
            flies(12, 2, 1.6, fromWorms(), every(2600, 3600)),
            puff(lives(biters("ao_Draco", 8, 1, 1, every(9000, 11000), every(2500, 3500)), 3)),
            biters("ao_Wasp", 30, 2, 1.6, every(2200, 3000), every(1800, 2600)),
            lives(biters("aoMeenScrew", 30, 2, 1.25, every(2200, 3000), every(1800, 2600)), 2),
        }),
    };
}

// Every look at once; on the hard setting the dragons come too.
LevelRow farmEveryLook() {
    // onlyIn() is the outermost wrapper, so the whole dragon entry, taps and puff included,
    // depends on "hard". Without it the counts come to 64 + 24 + 26 + 26 + 26 = 166, still well
    // above the endEnemies of 74; the target must be reachable on the settings that have no
    // dragons. The dragons are also the one entry fed by worms.
    return {
        .backdrop = kFarmyard,
        .music = "Level26",
        .timeLimit = 75,
        .health = 1200,
        .endScores = 180000,
        .endFruits = 22,
        .endEnemies = 74,
        .speed = 1.45,
        .animSpeed = 1.25,
        .bounds = kFarmBounds,
        .enemies = Value::list({
            splits(apples(200, 1.45), 5),
            pears(34, 1.45),
            oranges(26, 1.45),
            bananas(14, 1.45),
            worms(64, 4, 1.35, every(1300, 1800), every(2000, 3000)),
            lives(flies(24, 2, 1.6, every(4000, 5000), every(1800, 2600)), 2),
            onlyIn(puff(lives(biters("ao_Draco", 6, 1, 1.05, fromWorms(), every(3300, 4300)), 3)), "hard"),
            lives(biters("ao_Scorp", 26, 2, 1.3, every(3200, 4000), every(1800, 2600)), 2),
            biters("ao_Wasp", 26, 2, 1.7, every(3200, 4000), every(1800, 2600)),
            biters("aoMeenScrew", 26, 2, 1.3, every(4000, 5000), every(1800, 2600)),
        }),
    };
}

// The farmyard stands its ground until the glass breaks.
LevelRow farmEndurance() {
    // Dragons are missing from the opening enemies and present in each of the four survival lists,
    // where they come 1, 1, 2 and 3 at a time. In the first two lists they come from worms, in the
    // last two at their own intervals. Worms at a time go 3, 4, 5, 6, 8. The last list raises the
    // dragons from three taps to five and the counts into the thousands, so that it lasts until
    // the health is gone; no timeLimit is set to end the level sooner.
    return {
        .backdrop = kFarmyard,
        .gameMode = HealthLimit,
        .music = "Level27",
        .health = 1000,
        .endScores = 105000,
        .speed = 1.45,
        .animSpeed = 1.25,
        .bounds = kFarmBounds,
        .enemies = Value::list({
            apples(150, 1.4),
            pears(40, 1.4),
            worms(50, 3, 1.3, every(2200, 3200), every(2600, 3600)),
            flies(20, 2, 1.6, fromWorms(), every(3000, 4000)),
            biters("aoMeenScrew", 20, 2, 1.3, fromWorms(), every(2500, 3500)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.5), pears(40, 1.5), worms(60, 4, 1.4, every(2200, 3200), every(2000, 3000)),
                         flies(30, 2, 1.7, fromWorms(), every(2600, 3600)),
                         biters("ao_Wasp", 30, 2, 1.7, fromWorms(), every(2200, 3000)),
                         puff(lives(biters("ao_Draco", 10, 1, 1.1, fromWorms(), every(3200, 4200)), 3))}),
            Value::list({apples(150, 1.6), oranges(50, 1.6), worms(80, 5, 1.5, every(1800, 2600), every(1800, 2600)),
                         flies(50, 3, 1.8, every(3000, 4000), every(2000, 3000)),
                         lives(biters("ao_Scorp", 30, 2, 1.4, fromWorms(), every(1800, 2600)), 2),
                         puff(lives(biters("ao_Draco", 10, 1, 1.15, fromWorms(), every(3000, 4000)), 3))}),
            Value::list({apples(150, 1.7), pears(80, 1.7), bananas(40, 1.7),
                         worms(120, 6, 1.6, every(1200, 2000), every(1400, 2200)),
                         flies(80, 4, 1.9, every(2500, 3500), every(1800, 2600)),
                         biters("ao_Wasp", 60, 3, 1.9, every(3000, 4000), every(1600, 2400)),
                         lives(biters("ao_Scorp", 40, 2, 1.5, fromWorms(), every(1600, 2400)), 2),
                         puff(lives(biters("ao_Draco", 20, 2, 1.2, every(6000, 8000), every(2800, 3600)), 3))}),
            // The stampede: more than any finger keeps up with, for as long as it takes.
            Value::list({apples(2000, 1.8), worms(3000, 8, 1.7, every(600, 900), every(1200, 1800)),
                         lives(flies(3000, 8, 2, every(350, 500), every(1400, 2100)), 4),
                         lives(biters("ao_Wasp", 3000, 5, 1.9, every(450, 650), every(1400, 2000)), 3),
                         puff(lives(biters("ao_Draco", 3000, 3, 1.3, every(1500, 2000), every(2200, 3000)), 5))}),
        }),
    };
}

}  // namespace levels
