// The level's pure logic: the level table, the run's record and the best-record rule, the
// random helper.
#include <gtest/gtest.h>

#include <random>

#include "gameplay/Kill.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelRecord.h"
#include "gameplay/MathRandom.h"
#include "tests/support/game/GameHarness.h"

TEST(LevelData, EveryCallGivesASeparateListOfEqualValue) {
    // The levels have to be loaded before getLevelData() has anything to hand out.
    ASSERT_TRUE(GameHarness::LoadShippedLevels());
    Value a = getLevelData();
    Value b = getLevelData();
    ASSERT_GE(a.length(), 1u);
    // Compares contents, so it holds for two separate lists. The writes below then show that they
    // share no table, at three places: inside a help picture, on the level itself and in its score
    // table.
    EXPECT_TRUE(a.deepEquals(b));
    // Play changes the gameplay state's own list (help delays, LevelNum); another list keeps its values.
    a[1]["helpPopups"]["apple"].set("delay", 100);
    a[1].set("LevelNum", 1);
    a[1]["scores"].set("aoApple", 1);
    EXPECT_TRUE(b[1]["helpPopups"]["apple"]["delay"].isNil());
    EXPECT_TRUE(b[1]["LevelNum"].isNil());
    // 210 is the shipped value for the apple; a shared score table would show the 1 written
    // through `a`.
    EXPECT_EQ(b[1]["scores"]["aoApple"].asNumber(), 210);
}

// Holds the shipped level to fixed values that the play tests also count on, such as 25 fruits to
// win and 500 health. A change to that level has to be carried over to both places.
TEST(LevelData, LevelOneAsTheGameShipsIt) {
    ASSERT_TRUE(GameHarness::LoadShippedLevels());
    Value l = getLevelData()[1];
    EXPECT_EQ(l["bg"].asString(), "Background1");
    EXPECT_EQ(l["endFruits"].asInt(), 25);
    EXPECT_EQ(l["endEnemies"].asInt(), 0);
    EXPECT_EQ(l["health"].asInt(), 500);
    EXPECT_EQ(l["timeLimit"].asInt(), 19);
    EXPECT_TRUE(l["gameMode"].isNil());
    EXPECT_TRUE(l["music"]["music"].asBool());
    // No worm key, so its fruits never let worms out.
    const Value enemies = l["enemies"];
    ASSERT_EQ(enemies.length(), 4u);
    // Lists in a Value count from 1, so the loop runs up to and including length().
    for (size_t i = 1; i <= enemies.length(); ++i) {
        EXPECT_NE(enemies[int(i)]["nameOfClass"].asString(), "CScrew");
        EXPECT_EQ(enemies[int(i)]["quOnScreen"].asInt(), 1);
    }
    EXPECT_EQ(enemies[1]["nameOfClass"].asString(), "CFruitaoApple");
    EXPECT_EQ(enemies[1]["quMax"].asInt(), 65);
    EXPECT_EQ(enemies[1]["Params"]["Spawn"]["minTime"].asInt(), 350);
    // Help pictures chain apple -> gtime -> othfruit.
    EXPECT_EQ(l["helpPopups"]["apple"]["nextPopup"].asString(), "gtime");
    EXPECT_EQ(l["helpPopups"]["gtime"]["nextPopup"].asString(), "othfruit");
    // A picture without nextPopup ends the chain.
    EXPECT_TRUE(l["helpPopups"]["othfruit"]["nextPopup"].isNil());
    EXPECT_EQ(l["damages"]["CFly"]["min"].asInt(), 100);
}

TEST(LevelRecord, TotalCountsGainsLessDamageAndMissedTaps) {
    Value r = LevelRecord::Make();
    LevelRecord::Book(r, "Fruits", 210);
    LevelRecord::Book(r, "Worms", 1100);
    LevelRecord::Book(r, "HP", 75);
    LevelRecord::Book(r, "MissedTouch", LevelRecord::kMissedTouchPenalty);
    LevelRecord::Book(r, "MissedTouch", LevelRecord::kMissedTouchPenalty);
    // Damage and missed taps are booked as positive numbers and taken off the total: 210 + 1100 -
    // 75 - 2 * 160 = 915.
    EXPECT_EQ(r["Total"].asNumber(), 210 + 1100 - 75 - 320);
    EXPECT_EQ(r["MissedTouch"]["count"].asInt(), 2);
    EXPECT_EQ(r["Flies"]["count"].asInt(), 0);

    // Only misses: the total goes negative.
    Value m = LevelRecord::Make();
    LevelRecord::Book(m, "MissedTouch", 160);
    EXPECT_EQ(m["Total"].asNumber(), -160);
}

TEST(LevelRecord, WinBooksWholeMillisecondsAndTenths) {
    struct Case { double left; int count, scores; };
    // Time left is cut, not rounded: 987.6 ms books 987, and a tenth of that, 98.7, books 98
    // points. Time below zero counts as 0, so a win at -20 costs nothing.
    for (const Case c : {Case{987.6, 987, 98}, Case{0, 0, 0}, Case{-20, 0, 0}, Case{19000, 19000, 1900}}) {
        Value r = LevelRecord::Make();
        LevelRecord::Book(r, "Fruits", 100);
        LevelRecord::MarkWon(r, c.left);
        EXPECT_EQ(r["Time"]["count"].asInt(), c.count) << c.left;
        EXPECT_EQ(r["Time"]["scores"].asInt(), c.scores) << c.left;
        EXPECT_TRUE(r["Passed"].asBool());
        // The time's points are added to what the run already had: 100 + 98 = 198 in the first
        // case.
        EXPECT_EQ(r["Total"].asNumber(), 100 + c.scores);
    }
}

TEST(LevelRecord, KillKindsBookTheirItems) {
    // A score-table key names the kind and whether the kill was a split copy.
    struct Case { const char* key; const char* item; bool copy; };
    // The ending 2 marks a copy just for kinds that can be split: CFly2 is a copy of CFly, while
    // CBullet2 is no known key, books nothing and is not flagged as a copy.
    for (const Case c : {Case{"CFruit", "Fruits", false}, Case{"CFruit2", "Fruits", true},
                         Case{"CScrew", "Worms", false}, Case{"CMeenScrew2", "Worms", true},
                         Case{"CFly", "Worms", false}, Case{"CFly2", "Worms", true},
                         Case{"CBullet", "Bullets", false}, Case{"CBackGroundObj", "BGObj", false},
                         Case{"CBackGroundObjSwitcher", "", false}, Case{"CNpc", "", false},
                         Case{"CBullet2", "", false}}) {
        const KillKind k = KillKind::named(c.key);
        // The item is read only when the kind books something, so the check does not depend on
        // what it holds otherwise.
        EXPECT_EQ(k.books() ? std::string(k.item) : "", c.item) << c.key;
        EXPECT_EQ(k.copy, c.copy) << c.key;
        EXPECT_EQ(k.scoreKey(), k.books() ? c.key : "") << c.key;
    }
    // A creature reports its kind; a split copy scores under the copy key.
    EXPECT_EQ(KillKind({"CFly", "Worms", true}).scoreKey(), "CFly2");
    // Names are matched whole: beginning with CBackGroundObj, which does book, is not enough.
    EXPECT_FALSE(KillKind::named("CBackGroundObjCart").books());
}

TEST(LevelRecord, BestRecordRule) {
    // A nil argument leaves its key out altogether, which lets a case tell a record without Passed
    // from one with Passed set to false.
    auto rec = [](Value total, Value passed) {
        Value r = Value::table();
        if (!total.isNil()) r.set("Total", total);
        if (!passed.isNil()) r.set("Passed", passed);
        return r;
    };
    // All cases are measured against this passed run of 5000. A stored record stays only if it was
    // passed and has at least that total, so 5000 stays, 4999 goes, and an unpassed 9000 goes too.
    Value run = rec(5000, true);
    struct Case { Value stored; bool replace; const char* what; };
    const Case cases[] = {
        {rec(4999, true), true, "lower stored total"},
        {rec(5000, true), false, "equal total keeps the stored one"},
        {rec(5001, true), false, "higher stored total"},
        {rec(9000, false), true, "stored one not passed"},
        {rec(9000, Value()), true, "stored one without Passed"},
        {rec(Value(), true), true, "stored one without Total"},
        {Value::table(), true, "empty stored entry"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelRecord::ShouldReplace(c.stored, run), c.replace) << c.what;
}

TEST(MathRandom, InclusiveWholeNumbersAndCrossedBounds) {
    // The fixed seed gives the same draws on every run, so a failure can be repeated.
    std::mt19937 gen(7);
    bool sawLow = false, sawHigh = false;
    // 400 draws over three values leave practically no chance of missing 1 or 3, so both ends must
    // turn up if the range includes them.
    for (int i = 0; i < 400; ++i) {
        const int v = mathRandom(gen, 1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        sawLow |= v == 1;
        sawHigh |= v == 3;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Fractional bounds are cut to whole numbers.
    for (int i = 0; i < 50; ++i) {
        // 45.9 becomes 45 and 46.7 becomes 46, so 45 is a valid result although it lies below the
        // lower bound passed in. Rounding would give 46 and 47 instead.
        const int v = mathRandom(gen, 45.9, 46.7);
        ASSERT_TRUE(v == 45 || v == 46);
    }
    // Bounds that cross (a band narrower than its object) stay between them.
    for (int i = 0; i < 50; ++i) {
        // The larger bound comes first here, and the result must still fall within 200 to 300.
        const int v = mathRandom(gen, 300, 200);
        ASSERT_GE(v, 200);
        ASSERT_LE(v, 300);
    }
    EXPECT_EQ(mathRandom(gen, 5, 5), 5);
    // Without bounds the helper gives a fraction from 0 up to but not including 1.
    const double r = mathRandom(gen);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}
