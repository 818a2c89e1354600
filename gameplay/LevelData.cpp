#include "gameplay/LevelData.h"

#include "frame/SoundData.h"
#include "gameplay/levels/Levels.h"

namespace {

// The levels in playing order: a level's place in this list is its number. Each level is a
// row in its backdrop's file in gameplay/levels/. The first level that brings a creature or
// a survival mode carries the help card that explains it.
using LevelFn = levels::LevelRow (*)();
constexpr LevelFn kPlayingOrder[] = {
    levels::orchardFruits,           // 1
    levels::orchardWorms,            // 2
    levels::orchardFlies,            // 3
    levels::townBiters,              // 4
    levels::townSplits,              // 5
    levels::townHoldOut,             // 6, on time
    levels::embankmentWasps,         // 7
    levels::embankmentGroundWorms,   // 8
    levels::embankmentEndurance,     // 9, on health
    levels::gardenScorpions,         // 10
    levels::gardenSplits,            // 11
    levels::gardenHoldOut,           // 12, on time
    levels::farmDragon,              // 13
    levels::farmEveryLook,           // 14
    levels::farmEndurance,           // 15, on health
    levels::greenhouseEverything,    // 16
    levels::greenhouseFaster,        // 17
    levels::greenhouseLastStand,     // 18, on time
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
