#pragma once
// The record of one run of a level (`recordsTable`) and the rule that keeps a level's best
// won record. A record is a table of items {count, scores} plus `Total` and, once won, `Passed`.
#include <string>

#include "frame/Value.h"

namespace LevelRecord {

// Items in the order the record is made and saved.
inline constexpr const char* kItems[] = {"Fruits", "Worms", "Flies", "Bullets", "HP", "MissedTouch", "Time", "BGObj"};
inline constexpr int kMissedTouchPenalty = 160;

// Every item at count 0 and scores 0, Total 0.
Value Make();
// Total = the item scores added up, less those of HP and MissedTouch.
double CalcTotal(const Value& record);
// count + 1, scores + points, Total recomputed.
void Book(const Value& record, const std::string& item, double points);
// At a win: Time = {whole ms left, whole tenths}, Passed true, Total recomputed.
void MarkWon(const Value& record, double timeLeftMs);
// True when the run's record should replace the stored one: the stored total is strictly
// lower, or the stored record is not marked passed. Missing fields: not passed, -1e9.
bool ShouldReplace(const Value& stored, const Value& run);

}  // namespace LevelRecord
