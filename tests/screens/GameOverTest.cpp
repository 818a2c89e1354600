// The game-over screen: its fade, drop and wait, and passing its parameters on once.
#include <gtest/gtest.h>

#include <vector>

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "screens/CGS_GameOver.h"
#include "screens/CGS_LevelWin.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

Value lossParams(int result) {
    return Value::table({{"scores", screentest::WonRecord(420)},
                         {"bg", "data/sprites/LvlBackgrounds/Background2.png"},
                         {"lvl", 1},
                         {"enableNext", false},
                         {"result", result}});
}

class GameOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        gsMgr->SetState("SelectLevel");
        ASSERT_TRUE(g.stepUntilState("SelectLevel"));
    }
    CGS_GameOver& screen() { return *static_cast<CGS_GameOver*>(gsMgr->GetStateByName("GameOver")); }
    void enter(const Value& params) {
        gsMgr->SetState("GameOver", params);
        g.step();
        ASSERT_EQ(g.state(), "GameOver");
    }
    GameHarness g;
};

TEST_F(GameOverTest, FadesDropsWaitsAndPassesOnAfterAboutOnePointSevenSeconds) {
    enter(lossParams(1));
    ASSERT_NE(g.findImage("SceneCrack.png"), nullptr);
    std::vector<int> phases{screen().animPhase()};
    int frames = 0;
    while (g.state() == "GameOver" && frames < 600) {
        g.step();
        ++frames;
        if (g.state() == "GameOver" && screen().animPhase() != phases.back()) phases.push_back(screen().animPhase());
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 10, 20, 21}));
    ASSERT_EQ(g.state(), "LevelWin");
    // About 500 ms of fading, 460 of dropping, two updates and 700 of waiting.
    EXPECT_NEAR(frames * kFrameMs, 1700, 60);
}

TEST_F(GameOverTest, BannerComesToRestInTheMiddleOverTheHalfFadedLevel) {
    enter(lossParams(2));
    eng::Image* bg = g.findImage("LvlBackgrounds/Background2.png");
    eng::Image* banner = g.findImage("GameOver.png");
    ASSERT_TRUE(bg && banner);
    EXPECT_FLOAT_EQ(banner->y, -80);
    while (screen().animPhase() != CGS_GameOver::Waiting) g.step();
    EXPECT_LE(bg->alpha, 0.5f);
    EXPECT_GT(bg->alpha, 0.5f - kFrameMs / 1000);
    EXPECT_GE(banner->y, 150);
    EXPECT_LT(banner->y, 150 + kFrameMs * 0.5);
}

TEST_F(GameOverTest, OnlyATouchAfterTheLandingPassesOnAndOnlyOnce) {
    const Value params = lossParams(2);
    enter(params);
    // During the fade and the drop a touch does nothing.
    while (screen().animPhase() != CGS_GameOver::Waiting) {
        g.tap(240, 160);
        ASSERT_EQ(g.state(), "GameOver");
    }
    g.step(3);
    EXPECT_EQ(g.state(), "GameOver");
    g.touchDown(100, 100);
    g.step();
    ASSERT_EQ(g.state(), "LevelWin");
    // The result screen got the parameters: a damage loss, no way on.
    EXPECT_NE(g.findImage("GS_LevelWin2/too_much_damage.png"), nullptr);
    EXPECT_EQ(g.findImage("GS_LevelWin2/continue.png"), nullptr);
    // The wait's end finds the screen left and does nothing: the result screen is not
    // entered again (its touch block would start over).
    g.stepMs(1000);
    EXPECT_EQ(g.state(), "LevelWin");
    auto* result = static_cast<CGS_LevelWin*>(gsMgr->GetStateByName("LevelWin"));
    EXPECT_LT(result->blockKeys, 0);
}

TEST_F(GameOverTest, LeftByTheBackKeyBeforeTheWaitEnds) {
    enter(lossParams(1));
    while (screen().animPhase() != CGS_GameOver::Waiting) g.step();
    g.key("back");
    ASSERT_TRUE(g.stepUntilState("SelectLevel", 5));
    g.stepMs(1500);
    EXPECT_EQ(g.state(), "SelectLevel");
    EXPECT_EQ(g.findImage("SceneCrack.png"), nullptr);
    EXPECT_EQ(g.findImage("GameOver.png"), nullptr);
}

}  // namespace
