#pragma once
// The level table. The levels are read once from a folder of level files (the resource
// folder's "levels", see data/levels/README.md), in file-name order, which gives each its
// number. Every call of getLevelData builds a new, separate list of level entries (keys
// 1..n); the entries of one list share one score table and one of each damage table, and
// nothing with the entries of another call.
#include <string>

#include "frame/Value.h"

// Level modes.
enum EGameMode { Normal = 0, TimeLimit = 1, HealthLimit = 2 };

// Reads the level files of `folder` and plays them from now on; their music speeds become
// the sound table's Level1..LevelN. False, with one line naming the file, the line and the
// key in `error`, when a file is wrong; the levels read before stay.
bool LoadLevels(const std::string& folder, std::string& error);
bool LevelsLoaded();
int LevelCount();

Value getLevelData();
