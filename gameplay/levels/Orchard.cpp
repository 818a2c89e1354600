// The apple orchard: the first chapter, where the game is learnt.
#include "gameplay/levels/Levels.h"

namespace levels {

namespace {

// Now and then the robin on the fence sings; a tap while it sings sends it off with a bonus,
// and a while later it is back.
Value robin() {
    return Value::table({
        {"spriteName", "aoOrchard"},
        {"name", "aoORrobin"},
        {"x", 408},
        {"y", 214},
        {"idleTime", 5000},
        {"backObjType", 4},
        {"startAnimation", "Sing"},
        {"finishAnimation", Value::list({"Fly", "Gone"})},
    });
}

Value scenery() { return Value::list({robin()}); }

// The first level is the bare orchard; the robin comes once the game is learnt.
const Backdrop kOrchard = {.bg = "Background1"};
const Backdrop kOrchardRobin = {.bg = "Background1", .scenery = scenery};

}  // namespace

// Fruits only: tap them before they hide.
LevelRow orchardFruits() {
    return {
        .backdrop = kOrchard,
        .music = "Level1",
        .timeLimit = 19,
        .health = 500,
        .endScores = 6500,
        .endFruits = 25,
        .endEnemies = 0,
        .bounds = {.top = 70, .bottom = 40, .left = 10, .right = 10},
        .help = {"apple", {"gtime", "time.png"}, {"othfruit", "fruits.png"}},
        .enemies = Value::list({
            fruit({.look = "aoApple", .quMax = 65, .animSpeed = 1.6, .spawn = every(350, 400),
                   .hide = range(800, 900), .hided = range(1000, 1050), .worm = range(50, 200)}),
            fruit({.look = "aoPear", .quMax = 50, .animSpeed = 1.7, .spawn = every(700, 800),
                   .hide = range(800, 900), .hided = range(1000, 1050), .worm = range(50, 200)}),
            fruit({.look = "aoOrange", .quMax = 30, .animSpeed = 1.4, .spawn = every(1400, 1500),
                   .hide = range(600, 800), .hided = range(900, 1000), .worm = range(500, 550)}),
            fruit({.look = "aoBanana", .quMax = 15, .animSpeed = 2, .spawn = every(4700, 5100),
                   .hide = range(100, 300), .hided = range(1900, 4000), .worm = range(80, 100)}),
        }),
    };
}

// Worms crawl out of the fruits and of the ground, but nothing for them to turn into yet, so
// nothing strikes.
LevelRow orchardWorms() {
    return {
        .backdrop = kOrchard,
        .music = "Level2",
        .timeLimit = 45,
        .health = 500,
        .endScores = 15000,
        .endFruits = 12,
        .endEnemies = 6,
        .bounds = {.top = 70, .bottom = 50, .left = 65, .right = 45},
        .damages = Damages::withoutCreatures,
        .help = {"worm"},
        .enemies = Value::list({
            apples(150, 1),
            pears(40, 1),
            worms(30, 3, 0.8, every(2500, 3500), every(3000, 5000)),
        }),
    };
}

// Worms turn into flies, which strike the glass.
LevelRow orchardFlies() {
    return {
        .backdrop = kOrchard,
        .music = "Level3",
        .timeLimit = 50,
        .health = 700,
        .endScores = 20000,
        .endFruits = 12,
        .endEnemies = 7,
        .bounds = {.top = 70, .bottom = 50, .left = 65, .right = 45},
        .help = {"fly"},
        .enemies = Value::list({
            apples(150, 1),
            pears(30, 1),
            oranges(20, 1),
            worms(34, 3, 0.9, every(2200, 3200), every(3500, 5000)),
            flies(12, 2, 1.2, fromWorms(), every(4000, 6000)),
        }),
    };
}

// Three flies at a time, and bananas.
LevelRow orchardSwarm() {
    return {
        .backdrop = kOrchardRobin,
        .music = "Level4",
        .timeLimit = 55,
        .health = 700,
        .endScores = 34000,
        .endFruits = 14,
        .endEnemies = 10,
        .speed = 1.05,
        .bounds = {.top = 70, .bottom = 50, .left = 65, .right = 45},
        .help = {"bird"},
        .enemies = Value::list({
            apples(150, 1.05),
            pears(40, 1.05),
            bananas(10, 1.05),
            worms(40, 3, 0.95, every(1900, 2700), every(3000, 4500)),
            flies(16, 3, 1.25, fromWorms(), every(3500, 5500)),
        }),
    };
}

// Some apples split in two when squashed, and both halves count.
LevelRow orchardSplits() {
    return {
        .backdrop = kOrchardRobin,
        .music = "Level5",
        .timeLimit = 60,
        .health = 800,
        .endScores = 39000,
        .endFruits = 18,
        .endEnemies = 10,
        .speed = 1.1,
        .bounds = {.top = 70, .bottom = 50, .left = 65, .right = 45},
        .help = {"split"},
        .enemies = Value::list({
            splits(apples(150, 1.1), 6),
            pears(40, 1.1),
            oranges(20, 1.1),
            worms(40, 3, 1, every(2000, 2800), every(3000, 4500)),
            flies(16, 3, 1.3, fromWorms(), every(3500, 5000)),
        }),
    };
}

// The harvest: worms at four at a time, and flies that also come on their own.
LevelRow orchardHarvest() {
    return {
        .backdrop = kOrchardRobin,
        .music = "Level6",
        .timeLimit = 60,
        .health = 800,
        .endScores = 46000,
        .endFruits = 16,
        .endEnemies = 15,
        .speed = 1.15,
        .animSpeed = 1.05,
        .bounds = {.top = 70, .bottom = 50, .left = 65, .right = 45},
        .enemies = Value::list({
            apples(150, 1.15),
            pears(40, 1.15),
            oranges(24, 1.15),
            bananas(10, 1.15),
            worms(50, 4, 1.05, every(1600, 2400), every(2800, 4000)),
            flies(20, 3, 1.35, every(8000, 10000), every(3200, 4800)),
        }),
    };
}

}  // namespace levels
