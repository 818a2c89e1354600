/*
 * Turns stored level records into the numbers shown on the menu screens. The score functions add
 * up a record's items, while LevelStars goes by the record's Total, so the two can differ for the
 * same record.
 */
#include "screens/LevelScore.h"

#include <algorithm>
#include <cmath>

namespace {
double itemScores(const Value& record, const char* item) { return record[item]["scores"].asNumber(); }
}  // namespace

double StoredScore(const Value& record) {
    // Worms stands for a filled record: without it the other items are not even looked at.
    if (!record.isTable() || !record["Worms"].isTable()) return 0;
    double s = itemScores(record, "Worms") + itemScores(record, "Bullets") + itemScores(record, "Flies") +
               itemScores(record, "Fruits") - itemScores(record, "HP");
    if (record.has("Time")) s += itemScores(record, "Time");
    if (record.has("MissedTouch")) s -= itemScores(record, "MissedTouch");
    if (record.has("BGObj")) s += itemScores(record, "BGObj");
    return s;
}

double StoredScoresSum(const Value& records) {
    double sum = 0;
    if (const Table* t = records.tablePtr()) t->forEach([&](const Key&, const Value& r) { sum += StoredScore(r); });
    return sum;
}

int LevelStars(double endScores, const Value& record) {
    // For a target of 1000 a star is worth 200, so a Total of 450 gives 2.25, rounded up to 3
    // stars. A target of 0 skips the division, and the clamp then lifts the count of 0 to 1.
    const double step = endScores / 5;
    double count = 0;
    if (step != 0 && record.isTable()) count = std::ceil(record["Total"].asNumber() / step);
    return int(std::clamp(count, 1.0, 5.0));
}
