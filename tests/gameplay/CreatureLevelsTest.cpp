// The shipped creature levels played without a tap: what each brings on, and how the two
// survival modes end.
#include <string>

#include "frame/Globals.h"
#include "gameplay/LevelData.h"
#include "tests/gameplay/LevelFixture.h"

namespace {

class CreatureLevels : public LevelFixture {
protected:
    // Counts the kinds seen alive over `ms` of play.
    struct Seen { int worms = 0, flies = 0, biters = 0; };
    Seen watch(double ms) {
        Seen s;
        for (double t = 0; t < ms && level() && !level()->isFinished(); t += 1000.0 / 60) {
            for (const auto& e : spawner()->objects()) {
                if (e->isDisposed()) continue;
                s.worms += e->isKindOf("CScrew");
                s.flies += e->isKindOf("CFly");
                s.biters += e->isKindOf("CMeenScrew");
            }
            game->step();
        }
        return s;
    }
};

TEST_F(CreatureLevels, LevelTwoBringsWormsThatNeverTurnOrStrike) {
    enterAndStart(2);
    const double health = level()->health;
    const Seen s = watch(25000);
    EXPECT_GT(s.worms, 0);
    EXPECT_EQ(s.flies, 0);
    EXPECT_EQ(s.biters, 0);
    EXPECT_EQ(level()->health, health);
}

TEST_F(CreatureLevels, EveryLevelPlaysItsFirstSecondsCleanly) {
    const int levels = int(getLevelData().length());
    for (int n = 2; n <= levels; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const size_t logBefore = game->log().size();
        enterAndStart(n);
        watch(12000);
        EXPECT_EQ(game->state(), "Gameplay");
        for (size_t i = logBefore; i < game->log().size(); ++i) {
            const std::string& line = game->log()[i];
            // A sequence or picture a level asks for that the resources lack.
            EXPECT_EQ(line.find("has no sequence"), std::string::npos) << line;
            EXPECT_EQ(line.find("No picture"), std::string::npos) << line;
        }
        gsMgr->SetState("MainMenu");
        game->step(2);
    }
}

// Mode 1: the clock runs out and the level is won, whatever the strikes did.
TEST_F(CreatureLevels, TimeSurvivalIsWonWhenItsClockRunsOut) {
    int n = 0;
    const Value all = getLevelData();
    for (size_t i = 1; i <= all.length() && !n; ++i)
        if (all[int(i)]["gameMode"].asInt(0) == TimeLimit) n = int(i);
    ASSERT_NE(n, 0);
    enterAndStart(n);
    // The level's own clock (the easy setting lengthens it).
    const Seen s = watch(level()->timeLeft + 1000);
    EXPECT_GT(s.flies + s.biters, 0);
    ASSERT_TRUE(level() && level()->isFinished());
    EXPECT_EQ(level()->endParams["result"].asInt(-1), 0);
    game->step(2);
    EXPECT_EQ(game->state(), "LevelWin");
}

// Mode 2: the clock stands; the level is won once the strikes have worn the health away.
TEST_F(CreatureLevels, HealthSurvivalIsWonWhenTheHealthRunsOut) {
    int n = 0;
    const Value all = getLevelData();
    for (size_t i = 1; i <= all.length() && !n; ++i)
        if (all[int(i)]["gameMode"].asInt(0) == HealthLimit) n = int(i);
    ASSERT_NE(n, 0);
    enterAndStart(n);
    const double timeLeft = level()->timeLeft;
    game->stepMs(10000);
    EXPECT_EQ(level()->timeLeft, timeLeft);
    watch(300000);
    ASSERT_TRUE(level() && level()->isFinished());
    EXPECT_LE(level()->health, 0);
    EXPECT_EQ(level()->endParams["result"].asInt(-1), 0);
    game->step(2);
    EXPECT_EQ(game->state(), "LevelWin");
}

}  // namespace
