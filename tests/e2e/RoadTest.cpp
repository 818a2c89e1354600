// The road of a level through the booted game, driven by taps and keys: main menu, level
// list, a level won and lost, game over, the result screen, replay, next level and back to
// the menu, with the history after each step and the saved results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "gameplay/CGS_Gameplay.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/LevelData.h"
#include "screens/CGS_LevelWin.h"
#include "screens/CGS_SelectLevel.h"
#include "tests/support/game/GameHarness.h"

namespace {

using History = std::vector<std::string>;
const std::string kMarker = "unreturnable";

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }

    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }
    CGameLevel* level() {
        auto* gp = dynamic_cast<CGS_Gameplay*>(gsMgr->GetStateByName("Gameplay"));
        return gp ? gp->level.get() : nullptr;
    }
    // Main menu's play button, then the first row of the level list.
    void playLevelOne() {
        tapAt(240, 100);
        ASSERT_TRUE(g.stepUntilState("SelectLevel", 5));
        tapAt(200, 118);
        ASSERT_TRUE(g.stepUntilState("Gameplay", 5));
        g.stepMs(1000);  // past the level's set-up
        ASSERT_NE(level(), nullptr);
    }
    // Squashes the level's fruit target, which wins a level of the normal mode.
    void winByFruits() {
        const int target = level()->lvlData["endFruits"].asInt();
        for (int i = 0; i < target && !level()->isFinished(); ++i) level()->EnemyKilled("CFruit", "aoApple");
        ASSERT_TRUE(level()->isFinished());
        ASSERT_TRUE(g.stepUntilState("LevelWin", 5));
    }
    void passTouchBlock() { g.stepMs(CGS_LevelWin::kBlockKeysMs + 20); }

    GameHarness g;
};

TEST_F(RoadTest, PlayWinReplayLoseAndBackToTheMenu) {
    EXPECT_EQ(g.history(), (History{"MainMenu"}));

    playLevelOne();
    EXPECT_EQ(g.history(), (History{"MainMenu", "SelectLevel", kMarker}));

    // Back during the level returns to the level list.
    g.key("back");
    ASSERT_TRUE(g.stepUntilState("SelectLevel", 5));
    EXPECT_EQ(g.history(), (History{"MainMenu", "SelectLevel"}));
    gsMgr->SetState("MainMenu");
    ASSERT_TRUE(g.stepUntilState("MainMenu"));

    // A win stores the record in the current difficulty's file and shows the result.
    playLevelOne();
    winByFruits();
    EXPECT_EQ(g.history(), (History{"MainMenu", "SelectLevel", kMarker}));
    const Value saved = g.load(CurrentResultsFileName());
    ASSERT_TRUE(saved[1].isTable());
    EXPECT_TRUE(saved[1]["Passed"].asBool());
    EXPECT_NE(g.findImage("GS_LevelWin2/Congratulation.png"), nullptr);
    const bool hasNext = getLevelData().length() > 1;
    EXPECT_EQ(g.findImage("GS_LevelWin2/continue.png") != nullptr, hasNext);

    // Replay: the same level again.
    passTouchBlock();
    tapAt(102 + 30, 250 + 13);
    ASSERT_TRUE(g.stepUntilState("Gameplay", 5));
    g.stepMs(1000);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->lvlData["LevelNum"].asInt(), 1);

    // A loss: game over, then the result without the way on; the stored win stays.
    level()->LevelLose();
    ASSERT_TRUE(g.stepUntilState("GameOver", 5));
    ASSERT_TRUE(g.stepUntilState("LevelWin", 200));
    EXPECT_EQ(g.findImage("GS_LevelWin2/continue.png"), nullptr);
    EXPECT_EQ(g.findImage("GS_LevelWin2/Congratulation.png"), nullptr);
    EXPECT_TRUE(g.load(CurrentResultsFileName())[1].deepEquals(saved[1]));
    EXPECT_EQ(g.history(), (History{"MainMenu", "SelectLevel", kMarker}));

    // Back on the result screen passes over the level's entries to the level list, which
    // now shows the won level with its stars.
    g.key("back");
    ASSERT_TRUE(g.stepUntilState("SelectLevel", 5));
    auto* list = static_cast<CGS_SelectLevel*>(gsMgr->GetStateByName("SelectLevel"));
    ASSERT_TRUE(list->rows().at(1).Stars);
    EXPECT_EQ(list->rows().at(1).Stars->path().find("Stars_0.png"), std::string::npos);

    // Back again: the main menu, with a fresh history.
    g.key("back");
    ASSERT_TRUE(g.stepUntilState("MainMenu", 5));
    EXPECT_EQ(g.history(), (History{"MainMenu"}));
}

TEST_F(RoadTest, MainMenuButtonOfTheResultLeavesTheLevelsRoad) {
    playLevelOne();
    winByFruits();
    passTouchBlock();
    tapAt(196 + 47, 250 + 11);
    // Through the score-sending screen when the game has it, else straight to the menu.
    if (gsMgr->GetStateByName("ScoreSend")) ASSERT_TRUE(g.stepUntilState("ScoreSend", 5));
    else ASSERT_TRUE(g.stepUntilState("MainMenu", 5));
}

TEST_F(RoadTest, NextLevelAfterAWin) {
    playLevelOne();
    winByFruits();
    passTouchBlock();
    auto* result = static_cast<CGS_LevelWin*>(gsMgr->GetStateByName("LevelWin"));
    if (getLevelData().length() > 1) {
        tapAt(325 + 38, 250 + 12);
        ASSERT_TRUE(g.stepUntilState("Gameplay", 5));
        g.stepMs(1000);
        EXPECT_EQ(level()->lvlData["LevelNum"].asInt(), 2);
    } else {
        // After the last level the way on leads to the main menu.
        result->btnNextLvlPressed();
        ASSERT_TRUE(g.stepUntilState("MainMenu", 10));
        EXPECT_EQ(g.history(), (History{"MainMenu"}));
    }
}

}  // namespace
