// The fruit: pops up, hides and pops up elsewhere, letting worms out while it shows.
#include "gameplay/creatures/CFruit.h"
#include "gameplay/creatures/CreatureKind.h"

namespace creatures {

namespace {

// Each look carries its own points, and none has a strike, because check() refuses a strike on a
// look whose role is neither fly nor biter.
constexpr Look kLooks[] = {
    {.set = "aoApple", .points = 210, .strike = std::nullopt, .timings = kDefaultTimings},
    {.set = "aoBanana", .points = 350, .strike = std::nullopt, .timings = kDefaultTimings},
    {.set = "aoOrange", .points = 280, .strike = std::nullopt, .timings = kDefaultTimings},
    {.set = "aoPear", .points = 250, .strike = std::nullopt, .timings = kDefaultTimings},
};

}  // namespace

// A constexpr variable at namespace scope is private to its file unless declared extern first;
// without this line the list in Creatures.cpp could not link to it.
extern const CreatureKind fruit;
// Keyed by look, so the four looks give four spawn keys, from "CFruitaoApple" to "CFruitaoPear".
constexpr CreatureKind fruit{
    .name = "fruit",
    .key = "CFruit",
    .keys = Keys::ByLook,
    .className = "CFruit",
    .make = made<CFruit>,
    .looks = kLooks,
    .row = kFruitRow,
    .item = "Fruits",
    .points = Points{250, 300},
    .appears = Sound{"FruitSpawn", "sounds/fruit_spawn.wav"},
    .dies = Sound{"FruitDie", "sounds/fruit_die.wav"},
    .fruitsLetItOut = false,
    .wormsTurnIntoIt = false,
    .role = Role::Fruit,
};

}  // namespace creatures
