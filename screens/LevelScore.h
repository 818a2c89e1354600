#pragma once
// Figures the menu screens show for stored level records.
#include "frame/Value.h"

// The score of a stored record, recomputed from its items rather than read from its Total:
// Worms + Bullets + Flies + Fruits - HP, then + Time, - MissedTouch and + BGObj where the
// record holds them. A record without Worms counts nothing; other missing items count 0.
double StoredScore(const Value& record);

// Sum of StoredScore over every record of a table of stored records.
double StoredScoresSum(const Value& records);

// Stars of a level on the level list: one per fifth of `endScores` reached by the best
// record's Total, rounded up, at least 1 and at most 5; 1 when there is no record or the
// level has no score target.
int LevelStars(double endScores, const Value& record);
