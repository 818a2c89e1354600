#pragma once
// The compiled-in level table. Every call builds a new, separate list of level entries
// (keys 1..n in playing order); the entries of one list share one score table and one of
// each damage table, and nothing with the entries of another call.
#include "frame/Value.h"

// Level modes.
enum EGameMode { Normal = 0, TimeLimit = 1, HealthLimit = 2 };

Value getLevelData();
