// A creature record that leaves a field out (here its looks) must not compile: the build of
// this file is expected to fail, naming the field (tests/CMakeLists.txt).
#include "gameplay/creatures/CreatureKind.h"

namespace creatures {

extern const CreatureKind moth;
constexpr CreatureKind moth{
    .name = "moth",
    .key = "CMoth",
    .keys = Keys::Alone,
    .className = "CFly",
    .make = nullptr,
    .row = creatureRow("attack", "Attack"),
    .item = "Worms",
    .points = Points{900, 900},
    .appears = Sound{"MothSpawn", "sounds/moth_spawn.wav"},
    .dies = Sound{"MothDie", "sounds/moth_die.wav"},
    .fruitsLetItOut = false,
    .wormsTurnIntoIt = true,
    .role = Role::Fly,
};

}  // namespace creatures
