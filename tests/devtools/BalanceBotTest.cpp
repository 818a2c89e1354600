// The balance bot: a run repeats exactly, and weapons with charges get used.
#include <gtest/gtest.h>

#include "devtools/balance/LevelRun.h"
#include "devtools/balance/Table.h"

namespace {

using balance::PlayLevel;
using balance::RunResult;
using balance::RunSpec;

// The same seed and player give the same game, tap for tap.
TEST(BalanceBot, ARunRepeatsExactly) {
    const RunSpec s{3, "human", false, 7};
    EXPECT_EQ(balance::ToLine(PlayLevel(s)), balance::ToLine(PlayLevel(s)));
}

// With charges in store, a quick player reaches for the weapons in a crowded level.
TEST(BalanceBot, UsesWeaponsThatHaveCharges) {
    int crowded = 0;
    for (const balance::LevelInfo& l : balance::ShippedLevels())
        if (l.mode == 1) crowded = l.number;
    ASSERT_NE(crowded, 0);
    RunSpec s{crowded, "quick", false, 3};
    s.charges = 3;
    const RunResult r = PlayLevel(s);
    EXPECT_TRUE(r.finished);
    EXPECT_GT(r.weapons, 0);
}

}  // namespace
