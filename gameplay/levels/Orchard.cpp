// The apple orchard: the first levels, where the game is learnt. No scenery.
#include "gameplay/levels/Levels.h"

namespace levels {

namespace {

const Backdrop kOrchard = {.bg = "Background1"};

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

// Worms crawl out of the fruits, but nothing for them to turn into yet, so nothing strikes.
LevelRow orchardWorms() {
    return {
        .backdrop = kOrchard,
        .music = "Level2",
        .timeLimit = 45,
        .health = 500,
        .endScores = 8000,
        .endFruits = 12,
        .endEnemies = 8,
        .bounds = {.top = 70, .bottom = 50, .left = 65, .right = 45},
        .damages = Damages::withoutCreatures,
        .help = {"worm"},
        .enemies = Value::list({
            apples(40, 1),
            pears(30, 1),
            worms(30, 3, 0.8, fromFruits(), every(3000, 5000)),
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
        .endScores = 12000,
        .endFruits = 12,
        .endEnemies = 10,
        .bounds = {.top = 70, .bottom = 50, .left = 65, .right = 45},
        .help = {"fly"},
        .enemies = Value::list({
            apples(40, 1),
            pears(30, 1),
            oranges(20, 1),
            worms(30, 3, 0.9, fromFruits(), every(3500, 5000)),
            flies(12, 2, 1.2, fromWorms(), every(4000, 6000)),
        }),
    };
}

}  // namespace levels
