// The aims of the balance table, judged on a small made-up table: one that meets them all,
// and one fault at a time that misses exactly the aims it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "devtools/balance/Table.h"

namespace {

using balance::LevelInfo;
using balance::RunResult;

// Two backgrounds: A (levels 1 and 2) and B (a survival level on time, then two normal ones,
// the last the table's last).
std::vector<LevelInfo> table() {
    // Level n sits at index n - 1, which the faults below rely on when they change levels[2] to
    // levels[4]. The third value is the mode, where anything but 0 is a survival level.
    return {{1, "A", 0, 1, 0.5, false}, {2, "A", 0, 1, 0.5, false}, {3, "B", 1, 0, 0, false},
            {4, "B", 0, 1, 0.5, false}, {5, "B", 0, 1, 0.5, true}};
}

RunResult run(int level, const std::string& profile, bool easy, unsigned seed, bool won, double clock,
              double health, int stars) {
    RunResult r;
    r.spec = {level, profile, easy, seed};
    r.finished = true;
    // 0 is a win. A lost run counts as out of time (1) if the whole clock was used, otherwise as
    // out of health (2), whatever health was passed in.
    r.result = won ? 0 : clock >= 1 ? 1 : 2;
    r.timeFullS = 60;
    r.timeLeftS = 60 * (1 - clock);
    r.healthFull = 100;
    r.healthLeft = 100 * (1 - health);
    // A lost run gets no stars, so callers can pass the stars a win would bring without looking at
    // the outcome.
    r.stars = won ? stars : 0;
    r.crackShare = 0.1;
    return r;
}

// Every aim met: the human's challenge rises from A to B and peaks on the last level.
std::vector<RunResult> sound(const std::vector<LevelInfo>& levels) {
    // Both arrays are indexed by level number, so slot 0 is only a filler. Level 5 uses 0.7 of the
    // clock and 0.2 of the health, more than level 4 with 0.6 and none.
    const double humanClock[] = {0, 0.3, 0.3, 1, 0.6, 0.7};
    const double humanHealth[] = {0, 0, 0, 0, 0, 0.2};
    std::vector<RunResult> out;
    for (const LevelInfo& l : levels)
        for (bool easy : {true, false})
            for (unsigned seed : {1u, 2u}) {
                const int n = l.number;
                const bool survival = l.mode != 0;
                // The idle player wins by holding out on level 3 alone; on the normal levels the
                // full clock makes it a loss on time.
                out.push_back(run(n, "idle", easy, seed, survival, 1, 0, 1));
                // The casual player loses only on hard on background B, and with 0.8 of the clock
                // used those losses count as out of health.
                out.push_back(run(n, "casual", easy, seed, easy || l.bg == "A", 0.8, 0.3, 2));
                out.push_back(run(n, "human", easy, seed, true, humanClock[n], humanHealth[n], 3));
                out.push_back(run(n, "quick", easy, seed, true, survival ? 1 : 0.2, 0, 5));
            }
    return out;
}

// Each entry starts with the aim's own text and then its detail, so the cases below can name an
// aim by its beginning and still print the figures.
std::vector<std::string> missed(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::vector<std::string> out;
    for (const balance::Check& c : balance::Checks(levels, runs))
        if (!c.met) out.push_back(c.what + ":" + c.detail);
    return out;
}

// The runs of one level, setting and profile.
void change(std::vector<RunResult>& runs, int level, bool easy, const std::string& profile,
            const std::function<void(RunResult&)>& how) {
    // Both seeds match, so a change reaches two runs unless the callback itself looks at the seed.
    for (RunResult& r : runs)
        if (r.spec.level == level && r.spec.easy == easy && r.spec.profile == profile) how(r);
}

TEST(BalanceAims, ASoundTableMeetsThemAll) {
    const auto levels = table();
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // aims missed.
    EXPECT_EQ(missed(levels, sound(levels)), std::vector<std::string>{});
    // Without a least number of checks, a list that came back empty would pass the line above.
    EXPECT_GE(balance::Checks(levels, sound(levels)).size(), 14u);
}

TEST(BalanceAims, EachFaultMissesItsAims) {
    struct Case {
        const char* fault;
        // Takes the levels as well as the runs, since some faults lie in the table itself and not
        // in how it was played.
        std::function<void(std::vector<LevelInfo>&, std::vector<RunResult>&)> make;
        std::vector<std::string> misses;  // the start of each aim missed
    } cases[] = {
        {"cracks over a third of the glass on level 2, hard",
         [](auto&, auto& runs) { change(runs, 2, false, "human", [](RunResult& r) { r.crackShare = 0.3; }); },
         {"the cracks cover at most 25%"}},
        {"a slack last background on easy",
         [](auto&, auto& runs) {
             change(runs, 4, true, "human", [](RunResult& r) { r.timeLeftS = 60 * 0.5; r.healthLeft = 80; });
         },
         {"on the last background a human on easy"}},
        {"a second survival level on B",
         [](auto& levels, auto& runs) {
             // Level 4 becomes a survival level beside level 3. Its idle runs are turned into wins
             // with one star, as the sound table has them for level 3, so that only the count of
             // survival levels is at fault.
             levels[3].mode = 2;
             change(runs, 4, true, "idle", [](RunResult& r) { r.result = 0; r.stars = 1; });
             change(runs, 4, false, "idle", [](RunResult& r) { r.result = 0; r.stars = 1; });
         },
         {"at most one survival level per background"}},
        {"the survival level as the last",
         [](auto& levels, auto&) { std::swap(levels[2].last, levels[4].last); },
         {"the last level is a normal level", "the last level is the hardest"}},
        {"a survival level of 100 s on easy",
         [](auto&, auto& runs) { change(runs, 3, true, "quick", [](RunResult& r) { r.timeFullS = 100; }); },
         {"a survival level on time lasts at most 90 s"}},
        {"four stars for the quick player's holding out",
         [](auto&, auto& runs) { change(runs, 3, false, "quick", [](RunResult& r) { r.stars = 4; }); },
         {"a survival level earns"}},
        {"two stars for the idle player's",
         [](auto&, auto& runs) { change(runs, 3, true, "idle", [](RunResult& r) { r.stars = 2; }); },
         {"a survival level earns"}},
        {"level 2 harder than the last, on hard",
         [](auto&, auto& runs) {
             // Leaves 6 of 60 s and 40 of 100 health, so 0.9 of the clock and 0.6 of the health
             // are used, against 0.7 and 0.2 on level 5.
             change(runs, 2, false, "human", [](RunResult& r) { r.timeLeftS = 6; r.healthLeft = 40; });
         },
         {"the challenge rises from each background to the next (human, hard)", "the last level is the hardest"}},
        {"level 1 lost once on easy",
         [](auto&, auto& runs) {
             change(runs, 1, true, "human", [](RunResult& r) {
                 // Only one of the two seeds is lost: a single loss has to be enough to miss the
                 // aim.
                 if (r.spec.seed == 1) r.result = 1;
             });
         },
         {"human wins every level on easy"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh table, so faults don't add up. The runs are made before
        // the fault goes in and don't follow a changed level by themselves.
        auto levels = table();
        auto runs = sound(levels);
        c.make(levels, runs);
        const auto got = missed(levels, runs);
        // The equal count catches aims missed beyond those expected; the loop below checks that
        // each expected one is there, matched by its beginning.
        EXPECT_EQ(got.size(), c.misses.size()) << c.fault << ": " << ::testing::PrintToString(got);
        for (const std::string& aim : c.misses)
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const std::string& m) { return m.rfind(aim, 0) == 0; }))
                << c.fault << ": \"" << aim << "\" not missed; missed " << ::testing::PrintToString(got);
    }
}

}  // namespace
