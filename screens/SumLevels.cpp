/*
 * Folds a table of level records into one table of totals. All items start at zero, so the result
 * has the same shape even when there are no records, and readers need not check for a missing
 * item.
 */
#include "screens/SumLevels.h"

namespace {

const char* const kItems[] = {"levels", "Fruits", "Worms", "Flies", "Bullets", "HP", "Time", "MissedTouch", "BGObj"};
// What a record with Worms adds; an item it lacks adds nothing.
const char* const kCounted[] = {"Worms", "Bullets", "Flies", "Fruits", "HP", "Time", "MissedTouch", "BGObj"};

// The sum is changed in place: Value hands out the table held in sums, so nothing is written back.
// A sum of 3 and 30 given 4 and 40 becomes 7 and 70.
void add(const Value& sums, const char* item, double count, double scores) {
    const Value sum = sums[item];
    sum.set("count", sum["count"].asNumber() + count);
    sum.set("scores", sum["scores"].asNumber() + scores);
}

}  // namespace

Value SumLevels(const Value& records) {
    Value sums = Value::table();
    for (const char* item : kItems) sums.set(item, Value::table({{"count", 0}, {"scores", 0}}));
    const Table* t = records.tablePtr();
    if (!t) return sums;
    t->forEach([&](const Key&, const Value& record) {
        if (!record.isTable()) return;
        if (record["Passed"].asBool(false)) add(sums, "levels", 1, 0);
        if (!record["Worms"].isTable()) return;
        // HP is added like the rest here, whereas StoredScore subtracts it; whoever builds a score
        // from these sums has to apply the signs.
        for (const char* item : kCounted)
            add(sums, item, record[item]["count"].asNumber(), record[item]["scores"].asNumber());
    });
    return sums;
}
