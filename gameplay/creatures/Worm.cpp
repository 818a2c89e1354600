// The worm: let out by fruits (or made on its own), it crawls until it turns into a fly or a
// biter.
#include "gameplay/creatures/CScrew.h"
#include "gameplay/creatures/CreatureKind.h"

namespace creatures {

namespace {

constexpr Timing kTimings[] = {{"Turn", 300, 0}, {"Death", 30, 0}, {"Move", 500, 0}, {"Spawn", 600, 0}};
constexpr Look kLooks[] = {
    {.set = "aoScrew", .points = std::nullopt, .strike = std::nullopt, .timings = kTimings},
};

}  // namespace

extern const CreatureKind worm;
constexpr CreatureKind worm{
    .name = "worm",
    .key = "CScrew",
    .keys = Keys::Alone,
    .className = "CScrew",
    .make = made<CScrew>,
    .looks = kLooks,
    .row = creatureRow("transform", "Transform"),
    .item = "Worms",
    .points = Points{500, 500},
    .appears = Sound{"WormSpawn", "sounds/worm_spawn.wav"},
    .dies = Sound{"WormDie", "sounds/worm_die.wav"},
    .fruitsLetItOut = true,
    .wormsTurnIntoIt = false,
    .role = Role::Worm,
};

}  // namespace creatures
