// A small seeded sample of the balance, on the easy setting: every level is won by the quick
// player in at least one of two seeds, and no level is won without a tap unless holding out
// is what wins it. One test per level, so that they run side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/balance/LevelRun.h"
#include "devtools/balance/Table.h"
#include "tests/support/game/GameHarness.h"

namespace {

using balance::PlayLevel;
using balance::RunResult;
using balance::RunSpec;

constexpr unsigned kSeeds[] = {1, 2};

std::vector<int> levelNumbers() {
    GameHarness::LoadShippedLevels();
    std::vector<int> out;
    for (const balance::LevelInfo& l : balance::ShippedLevels()) out.push_back(l.number);
    return out;
}

std::string describe(const RunResult& r) {
    return r.spec.profile + " seed " + std::to_string(r.spec.seed) + ": " +
           (!r.finished ? std::string("cut off") : r.won() ? "won" : r.result == 1 ? "time ran out" : "health ran out") +
           ", fruits open " + std::to_string(r.fruitsLeft) + ", creatures open " + std::to_string(r.creaturesLeft) +
           ", " + std::to_string(r.taps) + " taps";
}

class BalanceSample : public ::testing::TestWithParam<int> {};

TEST_P(BalanceSample, QuickWinsAndIdleLoses) {
    const int level = GetParam();
    const balance::LevelInfo info = balance::ShippedLevels()[size_t(level - 1)];
    int quickWins = 0;
    std::string quick;
    for (unsigned seed : kSeeds) {
        const RunResult r = PlayLevel({level, "quick", true, seed});
        quickWins += r.won();
        quick += "\n  " + describe(r);
    }
    EXPECT_GT(quickWins, 0) << "level " << level << " was not won by the quick player:" << quick;

    for (unsigned seed : kSeeds) {
        const RunResult r = PlayLevel({level, "idle", true, seed});
        EXPECT_TRUE(r.finished) << "level " << level << ", " << describe(r);
        if (info.mode == 0) EXPECT_FALSE(r.won()) << "level " << level << " was won without a tap";
        else EXPECT_TRUE(r.won()) << "survival level " << level << " was not won by holding out: " << describe(r);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BalanceSample, ::testing::ValuesIn(levelNumbers()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
