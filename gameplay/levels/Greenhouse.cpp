// The greenhouse, the end of the last chapter: everything at once, tougher and faster, and a
// grow lamp that must be kept alight.
#include "gameplay/levels/Levels.h"

#include "frame/SoundData.h"

namespace levels {

namespace {

// The grow lamp under the roof flickers now and then; untapped, it goes out and the
// greenhouse goes dark until it comes back on.
Value lamp() {
    // Names its class through "BGObjclass", where the embankment's ship and lighthouse give a
    // "backObjType". "Flicker" is what the player must answer; a tap in time plays "Fix" and then
    // "Start". The tap sound is looked up in SoundData under "MenuClick" each time this function
    // runs, so that entry has to exist by then.
    return Value::table({
        {"spriteName", "aoGreenhouse"},
        {"name", "aoGHLamp"},
        {"BGObjclass", "CBackGroundObjSwitcher"},
        {"x", 240},
        {"y", 92},
        {"idleTime", 6000},
        {"startAnimation", "Flicker"},
        {"finishAnimation", Value::list({"Fix", "Start"})},
        {"actionSound", SoundData["MenuClick"]},
    });
}

// A list of one, so further objects can be added beside the lamp without changing the backdrop.
Value scenery() { return Value::list({lamp()}); }

// Storing the function matters here: lamp() reads SoundData, a global of another source file, and
// calling it while globals are being initialised could read that table before it is ready.
const Backdrop kGreenhouse = {.bg = "Background6", .scenery = scenery};

}  // namespace

// Everything, tougher.
LevelRow greenhouseEverything() {
    // The bounds are written out in each of this chapter's three rows, so a change to the playing
    // area has to be made three times. Apples, pears and worms all split. Dragons come far apart,
    // every 14000 to 16000, and "aoMeenScrew" is the one entry that relies on worms, 12 of them
    // against 70. The counts come to 70 + 28 + 8 + 24 + 24 + 12 = 166 against an endEnemies of 53.
    return {
        .backdrop = kGreenhouse,
        .music = "Level28",
        .timeLimit = 80,
        .health = 1300,
        .endScores = 120000,
        .endFruits = 24,
        .endEnemies = 53,
        .speed = 1.5,
        .animSpeed = 1.3,
        .bounds = {.top = 75, .bottom = 50, .left = 65, .right = 45},
        .enemies = Value::list({
            splits(apples(180, 1.5), 6),
            splits(pears(36, 1.5), 4),
            oranges(28, 1.5),
            bananas(16, 1.5),
            splits(worms(70, 5, 1.4, every(1600, 2200), every(1800, 2800)), 6),
            flies(28, 2, 1.7, every(6000, 7000), every(1600, 2400)),
            puff(lives(biters("ao_Draco", 8, 1, 1.1, every(14000, 16000), every(2000, 3000)), 3)),
            lives(biters("ao_Scorp", 24, 2, 1.35, every(6000, 7000), every(1600, 2400)), 2),
            biters("ao_Wasp", 24, 2, 1.8, every(7000, 8000), every(1600, 2400)),
            biters("aoMeenScrew", 12, 2, 1.35, fromWorms(), every(1900, 2700)),
        }),
    };
}

// The same crowd, faster; the hard setting adds a second dragon at a time.
LevelRow greenhouseFaster() {
    // Each creature is quicker than in the row before by 0.05 or 0.1, for example wasps 1.9 after
    // 1.8, while timeLimit, health and endEnemies stay the same. Not every interval shrinks: flies
    // wait longer, 7000 to 8000, but come three at a time and not two. "aoMeenScrew" grows from 12
    // to 26 and still comes from worms, so thinning out the 80 worms would starve it too.
    return {
        .backdrop = kGreenhouse,
        .music = "Level29",
        .timeLimit = 80,
        .health = 1300,
        .endScores = 133000,
        .endFruits = 26,
        .endEnemies = 53,
        .speed = 1.6,
        .animSpeed = 1.35,
        .bounds = {.top = 75, .bottom = 50, .left = 65, .right = 45},
        .enemies = Value::list({
            splits(apples(190, 1.6), 6),
            splits(pears(40, 1.6), 4),
            oranges(30, 1.6),
            bananas(18, 1.6),
            splits(worms(80, 5, 1.5, every(1600, 2200), every(1600, 2600)), 8),
            flies(34, 3, 1.8, every(7000, 8000), every(1600, 2400)),
            puff(lives(biters("ao_Draco", 10, 1, 1.15, every(12000, 14000), every(2000, 3000)), 3)),
            lives(biters("ao_Scorp", 26, 2, 1.4, every(6500, 7500), every(1600, 2400)), 2),
            biters("ao_Wasp", 28, 2, 1.9, every(7000, 8000), every(1600, 2400)),
            biters("aoMeenScrew", 26, 2, 1.4, fromWorms(), every(1600, 2400)),
        }),
    };
}

// The last stand, a minute and a half.
LevelRow greenhouseLastStand() {
    // The one row of the chapter with survival lists, five of them. Worms at a time go 4, 5, 5, 6,
    // 7, 8 from the opening enemies on, and their speed rises by 0.1 a step from 1.4 to 1.9. Flies
    // take two taps throughout, worms split from the third list on, and dragons appear in the
    // second, fourth and fifth. The clock of 90 ends the level, so even the last list stays finite
    // at 150 worms. Health is 1000, below the 1300 of the two rows before, and endFruits and
    // endEnemies are left at their defaults.
    return {
        .backdrop = kGreenhouse,
        .gameMode = TimeLimit,
        .music = "Level30",
        .timeLimit = 90,
        .health = 1000,
        .endScores = 195000,
        .speed = 1.6,
        .animSpeed = 1.35,
        .bounds = {.top = 75, .bottom = 50, .left = 65, .right = 45},
        .enemies = Value::list({
            apples(150, 1.5),
            pears(40, 1.5),
            worms(50, 4, 1.4, every(2500, 3500), every(2200, 3200)),
            lives(flies(30, 2, 1.7, fromWorms(), every(2600, 3600)), 2),
            biters("aoMeenScrew", 30, 2, 1.35, fromWorms(), every(2200, 3000)),
        }),
        .survivalEnemies = Value::list({
            Value::list({apples(150, 1.6), pears(40, 1.6), worms(60, 5, 1.5, every(2000, 3000), every(1800, 2600)),
                         lives(flies(40, 3, 1.8, fromWorms(), every(2400, 3200)), 2),
                         lives(biters("ao_Wasp", 30, 2, 1.8, fromWorms(), every(2000, 2800)), 2),
                         biters("aoMeenScrew", 30, 2, 1.4, fromWorms(), every(2000, 2800))}),
            Value::list({apples(150, 1.7), oranges(50, 1.7), worms(80, 5, 1.6, every(1600, 2400), every(1600, 2400)),
                         lives(flies(50, 3, 1.9, every(3000, 4000), every(2000, 2800)), 2),
                         lives(biters("ao_Scorp", 30, 2, 1.45, fromWorms(), every(1800, 2600)), 2),
                         puff(lives(biters("ao_Draco", 10, 1, 1.2, fromWorms(), every(2800, 3600)), 3))}),
            Value::list({apples(150, 1.8), pears(80, 1.8), bananas(40, 1.8),
                         splits(worms(100, 6, 1.7, every(1200, 2000), every(1400, 2200)), 10),
                         lives(flies(80, 4, 2, every(2500, 3500), every(1800, 2600)), 2),
                         lives(biters("ao_Wasp", 60, 3, 2, every(3000, 4000), every(1600, 2400)), 2),
                         lives(biters("ao_Scorp", 40, 2, 1.5, fromWorms(), every(1600, 2400)), 2)}),
            Value::list({apples(150, 1.9), pears(80, 1.9), oranges(60, 1.9),
                         splits(worms(120, 7, 1.8, every(1000, 1800), every(1200, 2000)), 12),
                         lives(flies(80, 4, 2.1, every(2200, 3200), every(1600, 2400)), 2),
                         lives(biters("ao_Wasp", 60, 3, 2.1, every(2800, 3800), every(1500, 2200)), 2),
                         lives(biters("aoMeenScrew", 60, 3, 1.6, every(2800, 3800), every(1500, 2200)), 2),
                         puff(lives(biters("ao_Draco", 20, 2, 1.3, every(6000, 8000), every(2600, 3400)), 3))}),
            Value::list({apples(150, 2), pears(100, 2), oranges(80, 2), bananas(40, 2),
                         splits(worms(150, 8, 1.9, every(900, 1600), every(1000, 1800)), 16),
                         lives(flies(100, 5, 2.2, every(2000, 3000), every(1500, 2200)), 2),
                         lives(biters("ao_Wasp", 80, 3, 2.2, every(2500, 3500), every(1400, 2000)), 2),
                         lives(biters("ao_Scorp", 60, 3, 1.7, every(3000, 4000), every(1400, 2000)), 2),
                         puff(lives(biters("ao_Draco", 30, 2, 1.4, every(5000, 7000), every(2400, 3200)), 3))}),
        }),
    };
}

}  // namespace levels
