// The balance bot: a run repeats exactly whatever ran before it, it sees what a person
// makes out, and weapons with charges get used.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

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

constexpr double kFrameMs = 1000.0 / 60;

balance::Thing worm(const std::shared_ptr<eng::DisplayObject>& o, const eng::DisplayObject* id,
                    double covered = 0) {
    balance::Thing t;
    t.kind = balance::Kind::Worm;
    t.look = "aoScrew";
    t.box = {200, 150, 220, 170};
    t.id = id;
    t.object = o;
    t.tappable = true;
    t.covered = covered;
    return t;
}

balance::Sight sightOf(std::vector<balance::Thing> things, bool dark = false) {
    balance::Sight s;
    s.things = std::move(things);
    s.dark = dark;
    return s;
}

// The frames (from 0) in which the bot taps while shown `sight(frame)`.
std::vector<int> tapFrames(balance::Bot& bot, int frames, const std::function<balance::Sight(int)>& sight) {
    std::vector<int> out;
    for (int f = 0; f < frames; ++f)
        if (!bot.frame(sight(f), f * kFrameMs).empty()) out.push_back(f);
    return out;
}

const balance::Profile& human() { return *balance::FindProfile("human"); }

// The bot knows a thing by its address; a new thing made where a squashed one was is not the
// one it planned to tap, so the planned tap is held back.
TEST(BalanceBot, AThingAtAFreedThingsAddressIsANewThing) {
    const auto first = std::make_shared<eng::Rect>(20, 20);
    auto same = [&](int) { return sightOf({worm(first, first.get())}); };
    balance::Bot alone(human(), 5);
    const std::vector<int> taps = tapFrames(alone, 180, same);
    ASSERT_FALSE(taps.empty());
    const int firstTap = taps.front();

    // The same frames, but the frame before that tap the thing is replaced by another at its
    // address: that one has to be noticed before anything is planned for it.
    const auto other = std::make_shared<eng::Rect>(20, 20);
    balance::Bot bot(human(), 5);
    const auto swapped = tapFrames(bot, firstTap + 20, [&](int f) {
        return f < firstTap - 1 ? same(f) : sightOf({worm(other, first.get())});
    });
    EXPECT_TRUE(swapped.empty()) << "a tap in frame " << swapped.front() << ", the first alone was in " << firstTap;
}

// What the eye makes out: a thing more than half under cracks is not seen, in the lamp's
// darkness nothing but the lamp is, and what is seen is noticed only after a while.
TEST(BalanceBot, SeesOnlyWhatAPersonMakesOut) {
    using Seeing = balance::Bot::Seeing;
    const auto o = std::make_shared<eng::Rect>(20, 20);
    balance::Thing lamp = worm(o, o.get());
    lamp.kind = balance::Kind::Scenery;
    lamp.look = "aoLightSwitch";
    struct Case {
        const char* what;
        balance::Thing thing;
        bool dark;
        Seeing at2s;
    } cases[] = {
        {"a clear worm", worm(o, o.get()), false, Seeing::Noticed},
        {"a worm half under cracks", worm(o, o.get(), 0.5), false, Seeing::Noticed},
        {"a worm mostly under cracks", worm(o, o.get(), 0.6), false, Seeing::Hidden},
        {"a worm in the dark", worm(o, o.get()), true, Seeing::Hidden},
        {"the lamp in the dark", lamp, true, Seeing::Noticed},
    };
    for (const Case& c : cases) {
        balance::Bot bot(human(), 3);
        const balance::Sight s = sightOf({c.thing}, c.dark);
        bot.frame(s, 0);
        EXPECT_EQ(bot.seeing(c.thing, s, 0), c.at2s == Seeing::Hidden ? Seeing::Hidden : Seeing::Noticing) << c.what;
        for (int f = 1; f <= 120; ++f) bot.frame(s, f * kFrameMs);
        EXPECT_EQ(bot.seeing(c.thing, s, 120 * kFrameMs), c.at2s) << c.what;
        if (c.at2s == Seeing::Hidden) {
            EXPECT_EQ(bot.taps(), 0) << c.what;
        }
    }
}

// A thing that never stays in sight for as long as noticing takes is never tapped: here it
// slips under the cracks and out again every 150 ms, shorter than any reaction.
TEST(BalanceBot, ThingsInSightTooBrieflyAreNotNoticed) {
    ASSERT_GT(human().reactionMs * 0.4, 150);
    const auto o = std::make_shared<eng::Rect>(20, 20);
    for (unsigned seed : {1u, 2u, 3u}) {
        balance::Bot bot(human(), seed);
        const auto taps =
            tapFrames(bot, 600, [&](int f) { return sightOf({worm(o, o.get(), (f / 9) % 2 ? 0.9 : 0)}); });
        EXPECT_TRUE(taps.empty()) << "seed " << seed << ": a tap in frame " << taps.front();
    }
}

// A tough one that stays after a tap is tapped again only once the eye has seen the tap
// land: a reaction time later, not as soon as the finger could.
TEST(BalanceBot, TapsAToughOneAgainOnlyOnceTheLastTapHasTold) {
    const auto o = std::make_shared<eng::Rect>(20, 20);
    for (unsigned seed : {1u, 2u, 3u}) {
        balance::Bot bot(human(), seed);
        const auto taps = tapFrames(bot, 600, [&](int) { return sightOf({worm(o, o.get())}); });
        ASSERT_GE(taps.size(), 4u) << "seed " << seed;
        double sum = 0;
        for (size_t i = 1; i < taps.size(); ++i) {
            const double gap = (taps[i] - taps[i - 1]) * kFrameMs;
            EXPECT_GE(gap, human().reactionMs * 0.4) << "seed " << seed << ", tap " << i;
            sum += gap;
        }
        EXPECT_GT(sum / double(taps.size() - 1), human().tapGapMs + human().reactionMs / 2) << "seed " << seed;
    }
}

// With charges in store, a quick player reaches for the weapons in a crowded level: the
// last one won when the health runs out, which ends in a storm.
TEST(BalanceBot, UsesWeaponsThatHaveCharges) {
    ASSERT_TRUE(GameHarness::LoadShippedLevels());
    int crowded = 0;
    for (const balance::LevelInfo& l : balance::ShippedLevels())
        if (l.mode == 2) crowded = l.number;
    ASSERT_NE(crowded, 0);
    RunSpec s{crowded, "quick", false, 3};
    s.charges = 3;
    const RunResult r = PlayLevel(s);
    EXPECT_TRUE(r.finished);
    EXPECT_GT(r.weapons, 0);
}

}  // namespace
