// The fly: what a worm may turn into; it flies over nearly the whole screen and strikes the
// glass without stopping.
#include "gameplay/creatures/CFly.h"
#include "gameplay/creatures/CreatureKind.h"

namespace creatures {

namespace {

constexpr Timing kTimings[] = {{"Turn", 300, 0}, {"Spawn", 300, 0}};
constexpr Look kLooks[] = {
    {.set = "aoFly", .points = std::nullopt, .strike = Strike{100, 101}, .timings = kTimings},
};

}  // namespace

extern const CreatureKind fly;
constexpr CreatureKind fly{
    .name = "fly",
    .key = "CFly",
    .keys = Keys::Alone,
    .className = "CFly",
    .make = made<CFly>,
    .looks = kLooks,
    .row = creatureRow("attack", "Attack"),
    .item = "Worms",
    .points = Points{1100, 1100},
    .appears = Sound{"FlySpawn", "sounds/fly_spawn.wav"},
    .dies = Sound{"FlyDie", "sounds/fly_die.wav"},
    .fruitsLetItOut = false,
    .wormsTurnIntoIt = true,
    .role = Role::Fly,
};

}  // namespace creatures
