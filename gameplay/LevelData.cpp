#include "gameplay/LevelData.h"

#include "frame/SoundData.h"
#include "gameplay/levels/Levels.h"

namespace {

// The levels in playing order: a level's place in this list is its number. Each level is a
// row in its backdrop's file in gameplay/levels/. The first level that brings a creature or
// a survival mode carries the help card that explains it.
using LevelFn = levels::LevelRow (*)();
constexpr LevelFn kPlayingOrder[] = {
    // The orchard: the game is learnt.
    levels::orchardFruits,           // 1
    levels::orchardWorms,            // 2
    levels::orchardFlies,            // 3
    levels::orchardSwarm,            // 4
    levels::orchardSplits,           // 5
    levels::orchardHarvest,          // 6
    // The town: biters.
    levels::townBiters,              // 7
    levels::townSplits,              // 8
    levels::townHoldOut,             // 9, on time
    levels::townToughBeetles,        // 10
    levels::townCrowd,               // 11
    levels::townStand,               // 12, on health
    // The embankment: wasps.
    levels::embankmentWasps,         // 13
    levels::embankmentGroundWorms,   // 14
    levels::embankmentEndurance,     // 15, on health
    levels::embankmentStings,        // 16
    levels::embankmentSplitWorms,    // 17
    levels::embankmentGale,          // 18, on time
    // The night garden: scorpions and the dark.
    levels::gardenScorpions,         // 19
    levels::gardenSplits,            // 20
    levels::gardenHoldOut,           // 21, on time
    levels::gardenCrawlers,          // 22
    levels::gardenMidnight,          // 23
    levels::gardenLastLight,         // 24, on health
    // The farmyard and the greenhouse: dragons, and everything at once.
    levels::farmDragon,              // 25
    levels::farmEveryLook,           // 26
    levels::farmEndurance,           // 27, on health
    levels::greenhouseEverything,    // 28
    levels::greenhouseFaster,        // 29
    levels::greenhouseLastStand,     // 30, on time
};

}  // namespace

Value getLevelData() {
    // The table names sound entries; tools and tests may ask before start-up made them.
    if (!SoundData.isTable()) MakeSoundData();
    const levels::SharedTables shared = levels::SharedTables::make();
    Value list = Value::table();
    int number = 0;
    for (LevelFn level : kPlayingOrder) list.set(++number, level().entry(shared));
    return list;
}
