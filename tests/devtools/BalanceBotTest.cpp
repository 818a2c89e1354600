// The balance bot: a run repeats exactly whatever ran before it, and weapons with charges
// get used.
#include <gtest/gtest.h>

#include <memory>

#include "devtools/balance/Bot.h"
#include "devtools/balance/LevelRun.h"
#include "devtools/balance/Profile.h"
#include "devtools/balance/Table.h"
#include "engine/Display.h"
#include "tests/support/game/GameHarness.h"

namespace {

using balance::PlayLevel;
using balance::RunResult;
using balance::RunSpec;

// The same seed and player give the same game, tap for tap.
TEST(BalanceBot, ARunRepeatsExactly) {
    const RunSpec s{3, "human", false, 7};
    EXPECT_EQ(balance::ToLine(PlayLevel(s)), balance::ToLine(PlayLevel(s)));
}

// A worker plays many runs in one process: what ran before (and where it left the heap)
// must not change the next run.
TEST(BalanceBot, ARunIsTheSameAfterOtherRuns) {
    const RunSpec late{29, "human", false, 2};
    const std::string first = balance::ToLine(PlayLevel(late));
    for (int before : {1, 2, 9}) {
        PlayLevel({before, "human", false, 2});
        EXPECT_EQ(balance::ToLine(PlayLevel(late)), first) << "after level " << before;
    }
}

// The bot knows a thing by its address; a new thing made where a squashed one was is not the
// one it planned to tap, so the planned tap is held back.
TEST(BalanceBot, AThingAtAFreedThingsAddressIsANewThing) {
    const balance::Profile& human = *balance::FindProfile("human");
    auto sight = [](const std::shared_ptr<eng::DisplayObject>& o, const eng::DisplayObject* id) {
        balance::Sight s;
        balance::Thing t;
        t.kind = balance::Kind::Worm;
        t.look = "aoScrew";
        t.box = {200, 150, 220, 170};
        t.id = id;
        t.object = o;
        t.tappable = true;
        s.things.push_back(t);
        return s;
    };
    // The first tap's time with one thing that stays.
    const auto worm = std::make_shared<eng::Rect>(20, 20);
    double firstTap = -1;
    {
        balance::Bot bot(human, 5);
        for (int f = 0; f < 120 && firstTap < 0; ++f)
            if (!bot.frame(sight(worm, worm.get()), f * 1000.0 / 60).empty()) firstTap = f * 1000.0 / 60;
    }
    ASSERT_GT(firstTap, 0);
    // The same, but after the first look the thing is replaced by another at its address.
    balance::Bot bot(human, 5);
    bot.frame(sight(worm, worm.get()), 0);
    const auto other = std::make_shared<eng::Rect>(20, 20);
    for (int f = 1; f * 1000.0 / 60 <= firstTap; ++f)
        EXPECT_TRUE(bot.frame(sight(other, worm.get()), f * 1000.0 / 60).empty()) << "a tap in frame " << f;
}

// With charges in store, a quick player reaches for the weapons in a crowded level.
TEST(BalanceBot, UsesWeaponsThatHaveCharges) {
    ASSERT_TRUE(GameHarness::LoadShippedLevels());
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
