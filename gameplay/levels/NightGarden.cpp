// The night garden, the fourth chapter: scorpions, and a street lamp that must be kept alight.
#include "gameplay/levels/Levels.h"

#include "frame/SoundData.h"

namespace levels {

namespace {

// The street lamp flickers now and then; untapped, it goes out and the garden goes dark
// until it comes back on.
Value lamp() {
    // Each call builds a new table, and the MenuClick entry is read from SoundData at that moment,
    // not at program start. finishAnimation names two animations, so it is a list and its order
    // counts: Fix comes before Start.
    return Value::table({
        {"spriteName", "aoLightSwitch"},
        {"name", "aoLSLamp"},
        {"BGObjclass", "CBackGroundObjSwitcher"},
        {"x", 398},
        {"y", 226},
        {"idleTime", 6000},
        {"startAnimation", "Flicker"},
        {"finishAnimation", Value::list({"Fix", "Start"})},
        {"actionSound", SoundData["MenuClick"]},
    });
}

// The lamp stands in a list although it is alone, so a second prop would simply be one more
// element. All six rows of this chapter get it through kNightGarden.
Value scenery() { return Value::list({lamp()}); }

// Holds the function scenery itself and not a list it returned, so setting up this constant runs
// neither lamp() nor the SoundData lookup inside it. With call brackets here, that lookup would
// move into static initialization, whose order across source files is not fixed.
const Backdrop kNightGarden = {.bg = "Background4", .scenery = scenery};
// The right value is smaller than the left, so these read as distances in from each edge, not as
// coordinates. The town has the same numbers except for its top, 80 against 75 here.
constexpr Bounds kGardenBounds = {.top = 75, .bottom = 50, .left = 65, .right = 45};

}  // namespace

// Scorpions, two taps each.
LevelRow gardenScorpions() {
    // The named fields must keep the order in which LevelRow declares them, and one left out takes
    // its default, as gameMode does here. The 1.3 is written out four times, once as speed and
    // once for each fruit, so a new pace means changing all four. Scorpions have a timer of their
    // own, while the wasps use fromWorms() and so depend on the worms row staying in the list.
    return {
        .backdrop = kNightGarden,
        .music = "Level19",
        .timeLimit = 65,
        .health = 1000,
        .endScores = 76000,
        .endFruits = 18,
        .endEnemies = 35,
        .speed = 1.3,
        .animSpeed = 1.15,
        .bounds = kGardenBounds,
        .help = {"scorpion", "lamp"},
        .enemies = Value::list({
            apples(150, 1.3),
            pears(30, 1.3),
            oranges(24, 1.3),
            worms(50, 4, 1.2, every(1600, 2200), every(2300, 3500)),
            flies(14, 2, 1.5, every(5000, 6000), every(2800, 3800)),
            lives(biters("ao_Scorp", 18, 2, 1.2, every(3500, 4500), every(2000, 3000)), 2),
            biters("ao_Wasp", 10, 2, 1.5, fromWorms(), every(2300, 3300)),
        }),
    };
}

// Fruits and worms that split.
LevelRow gardenSplits() {
    // splits() and lives() take a finished row and give one back, so they go around the call that
    // makes it. Oranges and bananas are left whole. Wasps and aoMeenScrew both draw on the worms
    // through fromWorms(), while flies and scorpions keep their own timers.
    return {
        .backdrop = kNightGarden,
        .music = "Level20",
        .timeLimit = 70,
        .health = 1000,
        .endScores = 80000,
        .endFruits = 20,
        .endEnemies = 42,
        .speed = 1.35,
        .animSpeed = 1.2,
        .bounds = kGardenBounds,
        .enemies = Value::list({
            splits(apples(150, 1.35), 5),
            splits(pears(30, 1.35), 3),
            oranges(24, 1.35),
            bananas(12, 1.35),
            splits(worms(56, 4, 1.2, every(1500, 2100), every(2200, 3300)), 4),
            lives(flies(20, 2, 1.5, every(4500, 5500), every(2000, 2800)), 2),
            lives(biters("ao_Scorp", 20, 2, 1.25, every(4000, 5000), every(1900, 2700)), 2),
            biters("ao_Wasp", 10, 2, 1.6, fromWorms(), every(2200, 3000)),
            biters("aoMeenScrew", 10, 2, 1.2, fromWorms(), every(2200, 3000)),
        }),
    };
}

// A long hold-out in the dark.
LevelRow gardenHoldOut() {
    // The clock decides the end, so the row has a timeLimit but no endFruits or endEnemies. The
    // enemies list opens the level and the four survival lists build on it in order: the apples go
    // 1.3, 1.4, 1.5, 1.6, 1.7. Each list writes out its own apples, worms, flies and scorpions, so
    // a change in one does not reach the others. The scorpions leave fromWorms() for a timer of
    // their own only in the last list.
    return {
        .backdrop = kNightGarden,
        .gameMode = TimeLimit,
        .music = "Level21",
        .timeLimit = 75,
        .health = 1000,
        .endScores = 115000,
        .speed = 1.35,
        .animSpeed = 1.2,
        .bounds = kGardenBounds,
        .enemies = Value::list({
            apples(150, 1.3),
            pears(40, 1.3),
            worms(40, 3, 1.2, every(2800, 3800), every(2800, 3800)),
            flies(20, 2, 1.5, fromWorms(), every(3000, 4000)),
            lives(biters("ao_Scorp", 20, 2, 1.2, fromWorms(), every(2500, 3500)), 2),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.4), pears(40, 1.4), worms(50, 4, 1.3, every(2200, 3200), every(2200, 3200)),
                         flies(30, 2, 1.6, fromWorms(), every(2800, 3800)),
                         lives(biters("ao_Scorp", 20, 2, 1.3, fromWorms(), every(2200, 3000)), 2)}),
            Value::list({apples(150, 1.5), oranges(40, 1.5), worms(60, 5, 1.4, every(1800, 2600), every(1800, 2600)),
                         flies(40, 3, 1.7, every(3500, 4500), every(2200, 3200)),
                         biters("ao_Wasp", 30, 2, 1.7, fromWorms(), every(2000, 2800)),
                         lives(biters("ao_Scorp", 20, 2, 1.3, fromWorms(), every(2000, 2800)), 2)}),
            Value::list({apples(150, 1.6), pears(60, 1.6), bananas(30, 1.6),
                         worms(80, 5, 1.5, every(1400, 2200), every(1600, 2400)),
                         flies(60, 3, 1.8, every(3000, 4000), every(2000, 2800)),
                         biters("ao_Wasp", 40, 3, 1.8, every(3500, 4500), every(1800, 2600)),
                         lives(biters("ao_Scorp", 30, 2, 1.4, fromWorms(), every(1800, 2600)), 2)}),
            Value::list({apples(150, 1.7), pears(60, 1.7), oranges(40, 1.7),
                         worms(80, 6, 1.6, every(1200, 2000), every(1400, 2200)),
                         flies(60, 4, 1.9, every(2500, 3500), every(1800, 2600)),
                         biters("ao_Wasp", 40, 3, 1.9, every(3000, 4000), every(1600, 2400)),
                         lives(biters("ao_Scorp", 40, 3, 1.5, every(4000, 5000), every(1600, 2400)), 2)}),
        }),
    };
}

// Night crawlers: scorpions and wasps three at a time, flies that take two taps.
LevelRow gardenCrawlers() {
    // No creature here uses fromWorms(); flies, scorpions and wasps each have their own timer.
    // With the full number out, 2 flies and 3 scorpions at two taps and 3 wasps at one make 4 + 6
    // + 3 = 13 taps to clear them.
    return {
        .backdrop = kNightGarden,
        .music = "Level22",
        .timeLimit = 70,
        .health = 1000,
        .endScores = 106000,
        .endFruits = 20,
        .endEnemies = 53,
        .speed = 1.4,
        .animSpeed = 1.2,
        .bounds = kGardenBounds,
        .enemies = Value::list({
            apples(150, 1.4),
            pears(40, 1.4),
            oranges(24, 1.4),
            worms(60, 4, 1.25, every(1400, 1900), every(2100, 3100)),
            lives(flies(20, 2, 1.6, every(4500, 5500), every(1900, 2700)), 2),
            lives(biters("ao_Scorp", 24, 3, 1.25, every(3500, 4500), every(1800, 2600)), 2),
            biters("ao_Wasp", 24, 3, 1.65, every(4000, 5000), every(1800, 2600)),
        }),
    };
}

// Midnight: everything that walks the garden, split worms and a scorpion now and then on its own.
LevelRow gardenMidnight() {
    // The one row of the chapter with more than 1000 health. Only aoMeenScrew still relies on
    // fromWorms(), and lives() encloses the scorpions alone, so the wasps and flies keep the usual
    // single tap.
    return {
        .backdrop = kNightGarden,
        .music = "Level23",
        .timeLimit = 75,
        .health = 1100,
        .endScores = 113000,
        .endFruits = 22,
        .endEnemies = 61,
        .speed = 1.45,
        .animSpeed = 1.25,
        .bounds = kGardenBounds,
        .enemies = Value::list({
            splits(apples(200, 1.45), 5),
            pears(40, 1.45),
            bananas(14, 1.45),
            splits(worms(64, 4, 1.3, every(1400, 2000), every(2000, 3000)), 6),
            flies(24, 2, 1.6, every(3500, 4500), every(1800, 2600)),
            lives(biters("ao_Scorp", 24, 3, 1.3, every(4000, 5000), every(1800, 2600)), 2),
            biters("ao_Wasp", 24, 2, 1.7, every(4500, 5500), every(1800, 2600)),
            biters("aoMeenScrew", 12, 2, 1.3, fromWorms(), every(1900, 2700)),
        }),
    };
}

// The last light: the clock stands and the garden fills until the glass gives in.
LevelRow gardenLastLight() {
    // Only lost health ends this level, so timeLimit, endFruits and endEnemies are all left out.
    // With no clock behind it, the last list has to outlast the player: worms go from 90 to 3000,
    // and the flies' timer from every(2000, 2800) to every(350, 500). Clearing its 8 flies and 6
    // scorpions at four taps each takes 32 + 24 = 56 taps, against 8 + 6 + 6 = 20 for the flies,
    // wasps and scorpions of the list before.
    return {
        .backdrop = kNightGarden,
        .gameMode = HealthLimit,
        .music = "Level24",
        .health = 1000,
        .endScores = 116000,
        .speed = 1.45,
        .animSpeed = 1.25,
        .bounds = kGardenBounds,
        .enemies = Value::list({
            apples(150, 1.4),
            pears(40, 1.4),
            worms(50, 3, 1.25, every(2200, 3200), every(2600, 3600)),
            flies(20, 2, 1.5, fromWorms(), every(3000, 4000)),
            lives(biters("ao_Scorp", 20, 2, 1.25, fromWorms(), every(2500, 3500)), 2),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.5), pears(40, 1.5), worms(60, 4, 1.3, every(1800, 2600), every(2200, 3200)),
                         lives(flies(30, 2, 1.6, fromWorms(), every(2600, 3600)), 2),
                         lives(biters("ao_Scorp", 30, 2, 1.3, fromWorms(), every(2200, 3000)), 2)}),
            Value::list({apples(150, 1.6), oranges(40, 1.6), worms(70, 5, 1.4, every(1400, 2200), every(1800, 2600)),
                         lives(flies(40, 3, 1.7, every(3000, 4000), every(2200, 3000)), 2),
                         biters("ao_Wasp", 40, 3, 1.7, every(3500, 4500), every(2000, 2800)),
                         lives(biters("ao_Scorp", 30, 2, 1.35, fromWorms(), every(2000, 2800)), 2)}),
            Value::list({apples(150, 1.7), pears(60, 1.7), worms(90, 6, 1.5, every(1100, 1700), every(1500, 2300)),
                         lives(flies(60, 4, 1.8, every(2000, 2800), every(1800, 2600)), 2),
                         lives(biters("ao_Wasp", 60, 3, 1.8, every(2400, 3200), every(1800, 2600)), 2),
                         lives(biters("ao_Scorp", 40, 3, 1.4, every(3000, 4000), every(1800, 2600)), 2)}),
            // The dark flood: more than any finger keeps up with, for as long as it takes.
            Value::list({apples(2000, 1.8), worms(3000, 8, 1.6, every(600, 900), every(1200, 1800)),
                         lives(flies(3000, 8, 1.9, every(350, 500), every(1500, 2200)), 4),
                         lives(biters("ao_Scorp", 3000, 6, 1.5, every(450, 650), every(1400, 2000)), 4)}),
        }),
    };
}

}  // namespace levels
