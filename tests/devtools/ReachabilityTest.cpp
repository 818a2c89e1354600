// The reachability check of the level table: what it flags in small hand-made levels, and
// that the shipped table has nothing to flag.
#include <gtest/gtest.h>

#include <string>

#include "devtools/balance/Reachability.h"
#include "gameplay/LevelData.h"
#include "tests/support/game/GameHarness.h"

namespace {

using balance::CheckLevel;
using balance::Shortfall;

// Builds small level tables by hand and asks CheckLevel which goals they cannot meet. sound()
// gives a level with nothing to flag; a test changes part of it, and goals() turns the returned
// Shortfalls into one string to compare. The last test runs CheckTable over the shipped levels
// instead, where a single Shortfall is a failure.
Value spawnEvery(double mn, double mx, const char* flag = nullptr) {
    Value s = Value::table({{"minTime", mn}, {"maxTime", mx}});
    // Without a flag the table holds the two times alone, in milliseconds: 900 to 1100 is about
    // one a second.
    if (flag) s.set(flag, 1);
    return s;
}

Value entry(const std::string& key, int quMax, Value spawn) {
    return Value::table({{"nameOfClass", key}, {"quMax", quMax}, {"quOnScreen", 2},
                         {"Params", Value::table({{"Spawn", spawn}})}});
}

// 60 s, 20 fruits and 10 creatures wanted; apples every second, worms every 2 s on their own.
Value sound() {
    // Supply outlasts the 60 s clock: 80 apples last about 80 s, and 40 worms at 2 s as long. The
    // list counts from 1, so the cases reach the apples as [1] and the worms as [2].
    return Value::table({
        {"endFruits", 20},
        {"endEnemies", 10},
        {"timeLimit", 60},
        {"damages", Value::table({{"CFly", Value::table({{"min", 1}, {"max", 2}})}})},
        {"enemies", Value::list({entry("CFruitaoApple", 80, spawnEvery(900, 1100)),
                                 entry("CScrew", 40, spawnEvery(1800, 2200))})},
    });
}

std::string goals(const std::vector<Shortfall>& s) {
    std::string out;
    for (const Shortfall& f : s) out += (out.empty() ? "" : ",") + f.goal;
    return out;
}

TEST(Reachability, FlagsGoalsThatCanRunDry) {
    struct Case {
        const char* what;
        void (*shape)(Value& level);
        const char* flagged;
    };
    // 30 apples cover the 20 wanted but are gone after about 30 s of the 60, so only the field is
    // flagged; 15 miss the quota as well and flag both, in that order.
    const Case cases[] = {
        {"a sound level", [](Value&) {}, ""},
        {"worms only from fruits",
         [](Value& l) { l["enemies"][2]["Params"].set("Spawn", spawnEvery(0, 0, "onlyFromFruits")); }, "creatures"},
        {"too few worms", [](Value& l) { l["enemies"][2].set("quMax", 8); }, "creatures"},
        {"worms too slow for the clock", [](Value& l) { l["enemies"][2]["Params"].set("Spawn", spawnEvery(5000, 6000)); },
         "creatures"},
        {"split worms make up a small quota",
         [](Value& l) {
             // Five worms are short of the 10 wanted, so this passes only if the second mode's
             // worms are counted.
             l["enemies"][2].set("quMax", 5);
             l["enemies"][2]["Params"].set("secondMode", Value::table({{"quMax", 5}, {"spawnObjCount", 2}}));
         },
         ""},
        {"fruits that stop before the clock", [](Value& l) { l["enemies"][1].set("quMax", 30); }, "field"},
        {"too few fruits", [](Value& l) { l["enemies"][1].set("quMax", 15); }, "fruits,field"},
        {"a hard-only worm key on the easy setting",
         [](Value& l) { l["enemies"][2].set("gameMode", "hard"); }, "creatures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value level = sound();
        c.shape(level);
        EXPECT_EQ(goals(CheckLevel(level, 1, true)), c.flagged);
    }
}

TEST(Reachability, AHealthLevelNeedsStrikersThatKeepComing) {
    Value level = sound();
    level.set("gameMode", 2);
    const Value lastWave = Value::list({entry("CFly", 30, spawnEvery(2000, 3000))});
    level.set("survivalEnemies", Value::list({lastWave}));
    EXPECT_EQ(goals(CheckLevel(level, 1, false)), "threat");  // 30 flies last about 93 s
    // The level holds the same table, not a copy, so this edit reaches the next check.
    lastWave[1].set("quMax", 400);
    EXPECT_EQ(goals(CheckLevel(level, 1, false)), "");
    level["damages"].set("CFly", Value());  // flies that do no harm never end it
    EXPECT_EQ(goals(CheckLevel(level, 1, false)), "threat");
}

TEST(Reachability, EveryShippedGoalCanBeMet) {
    ASSERT_TRUE(GameHarness::LoadShippedLevels());
    for (const Shortfall& s : balance::CheckTable(getLevelData())) ADD_FAILURE() << balance::Describe(s);
}

}  // namespace
