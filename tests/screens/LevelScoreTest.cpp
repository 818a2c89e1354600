// The figures the result and level screens derive from stored records.
#include <gtest/gtest.h>

#include <optional>

#include "screens/CDragList.h"
#include "screens/LevelScore.h"

namespace {

// The count stays 1 in every item, as the sums expected below depend on the points alone.
Value item(double scores) { return Value::table({{"count", 1}, {"scores", scores}}); }

// A record with the four items every stored record has, plus the optional ones asked for.
Value record(double worms, double bullets, double flies, double fruits, double hp, std::optional<double> time = {},
             std::optional<double> missed = {}, std::optional<double> bgobj = {}, double total = 123456) {
    // The default Total matches none of the sums expected below, so a score read from Total
    // instead of added up from the items would fail its case.
    Value r = Value::table({{"Worms", item(worms)}, {"Bullets", item(bullets)}, {"Flies", item(flies)},
                            {"Fruits", item(fruits)}, {"HP", item(hp)}, {"Total", total}, {"Passed", true}});
    // An optional item not asked for leaves its key out altogether instead of storing 0 points, so
    // the cases also cover records that lack the key.
    if (time) r.set("Time", item(*time));
    if (missed) r.set("MissedTouch", item(*missed));
    if (bgobj) r.set("BGObj", item(*bgobj));
    return r;
}

TEST(StoredScore, RecomputesFromItemsNotTotal) {
    struct Case {
        const char* what;
        Value rec;
        double expected;
    };
    // HP and MissedTouch are subtracted and the other items added, so the first case gives 11893.
    // Worms acts as the gate: without that entry the result is 0 even with Fruits and Time
    // present, while with it other missing items simply add nothing, as in 500 + 10 = 510.
    const Case cases[] = {
        {"every item", record(500, 1950, 0, 2100, 300, 4000, 480, 4123), 500 + 1950 + 2100 - 300 + 4000 - 480 + 4123},
        {"no optional items", record(500, 0, 0, 2100, 300), 2300},
        {"only Time", record(0, 0, 0, 210, 0, 50), 260},
        {"only MissedTouch", record(0, 0, 0, 210, 0, {}, 160), 50},
        {"only BGObj", record(0, 0, 0, 0, 0, {}, {}, 4123), 4123},
        {"damage may make it negative", record(0, 0, 0, 210, 500), -290},
        {"flies count although never booked", record(0, 0, 1100, 0, 0), 1100},
        {"without Worms nothing counts",
         Value::table({{"Fruits", item(2100)}, {"Time", item(100)}, {"Total", 9999}}), 0},
        {"an empty entry", Value::table(), 0},
        {"no record at all", Value(), 0},
        {"a value that is no table", Value(42), 0},
        {"missing mandatory items count 0", Value::table({{"Worms", item(500)}, {"Time", item(10)}}), 510},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(StoredScore(c.rec), c.expected) << c.what;
}

TEST(StoredScore, SumsEveryStoredRecord) {
    Value records = Value::table();
    records.set(1, record(500, 0, 0, 2100, 300));            // 2300
    records.set(2, record(0, 0, 0, 210, 0, 50));             // 260
    records.set(3, Value::table({{"Fruits", item(999)}}));   // no Worms: 0
    // 2300 + 260 + 0: a record that counts nothing does not stop the sum.
    EXPECT_DOUBLE_EQ(StoredScoresSum(records), 2560);
    EXPECT_DOUBLE_EQ(StoredScoresSum(Value::table()), 0);
    EXPECT_DOUBLE_EQ(StoredScoresSum(Value()), 0);
}

TEST(LevelStars, OnePerFifthRoundedUpWithinOneToFive) {
    // These records have no items, so the stars can only come from Total, unlike StoredScore,
    // which ignores it.
    auto withTotal = [](double total) { return Value::table({{"Total", total}, {"Passed", true}}); };
    struct Case {
        double endScores;
        Value rec;
        int stars;
    };
    // One star spans 6500 / 5 = 1300 points: 2600 is exactly two spans, and one point more starts
    // the third star. Negative or missing totals still give one star, and so does an endScores of
    // 0, where there is no span to divide by.
    const Case cases[] = {
        {6500, withTotal(2600), 2},  {6500, withTotal(2601), 3}, {6500, withTotal(1), 1},
        {6500, withTotal(0), 1},     {6500, withTotal(-500), 1}, {6500, withTotal(6500), 5},
        {6500, withTotal(9000), 5},  {6500, Value(), 1},         {0, withTotal(9000), 1},
        {6500, Value::table(), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelStars(c.endScores, c.rec), c.stars) << "endScores " << c.endScores << " total "
                                                             << c.rec["Total"].toString();
}

TEST(TouchInRect, BoundsAreInside) {
    // The last two numbers are the right and bottom edges, not a width and height.
    const TouchRect r{100, 51, 362, 280};
    EXPECT_TRUE(TouchInRect(100, 51, r));
    EXPECT_TRUE(TouchInRect(362, 280, r));
    // Each miss is a tenth of a point off on one axis with the other well inside, so both axes
    // must be tested.
    EXPECT_FALSE(TouchInRect(99.9f, 100, r));
    EXPECT_FALSE(TouchInRect(200, 280.1f, r));
}

}  // namespace
