/*
 * Builds and updates a run's score table. The total is recomputed from the items after each change
 * rather than adjusted, so it cannot drift from them.
 */
#include "gameplay/LevelRecord.h"

#include <cmath>

namespace LevelRecord {

Value Make() {
    Value r = Value::table();
    for (const char* item : kItems) r.set(item, Value::table({{"count", 0}, {"scores", 0}}));
    r.set("Total", 0);
    return r;
}

double CalcTotal(const Value& r) {
    auto s = [&](const char* item) { return r[item]["scores"].asNumber(); };
    return s("Fruits") + s("Worms") + s("Flies") + s("Bullets") + s("Time") + s("BGObj") - s("HP") -
           s("MissedTouch");
}

void Book(const Value& r, const std::string& item, double points) {
    // The copy shares its table with the record, so the two set calls below change the record
    // itself.
    Value it = r[item];
    if (!it.isTable()) {
        it = Value::table({{"count", 0}, {"scores", 0}});
        r.set(item, it);
    }
    it.set("count", it["count"].asNumber() + 1);
    it.set("scores", it["scores"].asNumber() + points);
    r.set("Total", CalcTotal(r));
}

// Time is replaced, not added to: 12345.6 ms left gives count 12345 and scores 1234.
void MarkWon(const Value& r, double timeLeftMs) {
    if (timeLeftMs < 0) timeLeftMs = 0;
    r.set("Time", Value::table({{"count", std::floor(timeLeftMs)}, {"scores", std::floor(timeLeftMs / 10)}}));
    r.set("Passed", true);
    r.set("Total", CalcTotal(r));
}

// A passed 5000 gives way to 5001 but not to another 5000; an unpassed one gives way even to a
// lower run.
bool ShouldReplace(const Value& stored, const Value& run) {
    const bool passed = stored["Passed"].asBool(false);
    const double total = stored["Total"].asNumber(-1000000000.0);
    return !stored["Total"].isNumber() ? true : (total < run["Total"].asNumber() || !passed);
}

}  // namespace LevelRecord
