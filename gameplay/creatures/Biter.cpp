// The biter, in four looks: what a worm may turn into; it walks the level's band and stops
// to strike the glass.
#include "gameplay/creatures/CMeenScrew.h"
#include "gameplay/creatures/CreatureKind.h"

namespace creatures {

namespace {

constexpr Timing kMeenScrew[] = {{"Turn", 300, 0}, {"Death", 300, 0}};
constexpr Timing kTurn300[] = {{"Turn", 300, 0}};
constexpr Timing kWasp[] = {{"Turn", 150, 0}};
constexpr Look kLooks[] = {
    {.set = "aoMeenScrew", .points = 750, .strike = Strike{20, 30}, .timings = kMeenScrew},
    {.set = "ao_Draco", .points = 2500, .strike = Strike{200, 210}, .timings = kTurn300},
    {.set = "ao_Scorp", .points = 2000, .strike = Strike{50, 60}, .timings = kTurn300},
    {.set = "ao_Wasp", .points = 1500, .strike = Strike{70, 71}, .timings = kWasp},
};

}  // namespace

extern const CreatureKind biter;
constexpr CreatureKind biter{
    .name = "biter",
    .key = "CMeenScrew",
    .keys = Keys::ByLook,
    .className = "CMeenScrew",
    .make = made<CMeenScrew>,
    .looks = kLooks,
    .row = creatureRow("attack", "Attack"),
    .item = "Worms",
    .points = Points{750, 750},
    .appears = Sound{"MeenWormSpawn", "sounds/meenworm_spawn.wav"},
    .dies = Sound{"WormDie", "sounds/worm_die.wav"},
    .fruitsLetItOut = false,
    .wormsTurnIntoIt = true,
    .role = Role::Biter,
};

}  // namespace creatures
