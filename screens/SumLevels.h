#pragma once
// Per-item sums over the stored level records of the current difficulty, as the high-score
// and score-sending screens show and send them.
#include "frame/Value.h"

// A table of the nine items levels, Fruits, Worms, Flies, Bullets, HP, Time, MissedTouch and
// BGObj, each {count=, scores=}. Records with a Worms item add their Worms, Bullets, Flies,
// Fruits and HP, and their Time, MissedTouch and BGObj where present; every passed record
// adds 1 to levels.count, with or without Worms.
Value SumLevels(const Value& records);
