// The credits through the booted game: the way in from the main menu and back, the text block
// and its limits, and pushing the text with a finger.
#include <gtest/gtest.h>

#include <string>

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "screens/CGS_Info.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

namespace {

class InfoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }
    CGS_Info& info() { return *static_cast<CGS_Info*>(gsMgr->GetStateByName("Info")); }
    void enter() {
        gsMgr->SetState("Info");
        ASSERT_TRUE(g.stepUntilState("Info", 2));
    }
    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }
    // A touch that begins at (x, y) and moves by each dy in turn (one frame each) from there.
    void drag(float x, float y, std::initializer_list<float> moves, float moveX = -1) {
        g.touchDown(x, y);
        g.step();
        for (float dy : moves) {
            g.touchMove(moveX < 0 ? x : moveX, y + dy);
            g.step();
        }
        g.touchUp(x, y);
        g.step();
    }
    GameHarness g;
};

TEST_F(InfoTest, CreditsButtonLeadsHereAndBackReturnsToTheMenu) {
    tapAt(240, 82 + 2 * 44 + 18);  // the menu's third button
    ASSERT_TRUE(g.stepUntilState("Info", 3));
    for (const char* picture : {"GS_Info/Top.png", "GS_Info/down.png", "LvlBackgrounds/Background1.png",
                                "GS_MainMenu2/paper.png", "GS_Options2/back.png"})
        EXPECT_NE(g.findImage(picture), nullptr) << picture;
    EXPECT_EQ(g.history(), (std::vector<std::string>{"MainMenu", "Info"}));

    tapAt(441, 39);  // the back tag in the top-right corner
    ASSERT_TRUE(g.stepUntilState("MainMenu", 3));
    EXPECT_EQ(g.findImage("GS_Info/Top.png"), nullptr);
    EXPECT_EQ(info().sg_list->numChildren(), 0u);
    EXPECT_EQ(info().frame.back, nullptr);
}

TEST_F(InfoTest, TheCreditsAreFiveRowsBetweenTheirLimits) {
    enter();
    ASSERT_NE(info().text, nullptr);
    EXPECT_EQ(info().text->rowsCount, 5);
    EXPECT_EQ(screentest::TextsIn(*info().sg_list).size(), 5u);
    EXPECT_FLOAT_EQ(info().scrollUpLimit, 75);
    EXPECT_FLOAT_EQ(info().scrollDownLimit, 85 - 5 * 33 + 100);
    EXPECT_FLOAT_EQ(info().textOffset(), 0);
    // The frames are drawn above the text.
    EXPECT_EQ(info().sg_topBg->parent(), sg_gui.get());
    EXPECT_EQ(info().sg_list->parent(), sg_background.get());
}

TEST_F(InfoTest, DraggingPushesTheTextByAFifteenthOfTheWayEachMove) {
    enter();
    // Each move adds (y - start y) / 15: 15 then 30 points down add 1 and then 2.
    drag(240, 150, {15, 30});
    EXPECT_FLOAT_EQ(info().textOffset(), 3);
    // Five rows reach only 20 points up: a push up leaves the text where it is until a push
    // down has brought it within its limits.
    drag(240, 200, {-60});
    EXPECT_FLOAT_EQ(info().textOffset(), 3);
    // Far down: stopped at the upper limit.
    drag(240, 60, {150, 150, 150, 150, 150, 150, 150, 150});
    EXPECT_FLOAT_EQ(info().textOffset(), info().scrollUpLimit);
    // Back up, with the finger leaving the area once the drag has begun in it: stopped at
    // the lower limit.
    drag(240, 200, {-150, -150, -150, -150, -150, -150}, 20);
    EXPECT_FLOAT_EQ(info().textOffset(), info().scrollDownLimit);
}

TEST_F(InfoTest, ADragThatBeginsOutsideTheAreaDoesNothing) {
    enter();
    struct Start {
        float x, y;
    };
    // The area's edges are outside it.
    for (Start s : {Start{100, 150}, Start{400, 150}, Start{240, 55}, Start{240, 244}, Start{50, 150}, Start{240, 300}}) {
        drag(s.x, s.y, {40, 80}, 240);
        EXPECT_FLOAT_EQ(info().textOffset(), 0) << s.x << "," << s.y;
    }
}

TEST_F(InfoTest, ALaterVisitShowsTheTextWhereTheLastOneLeftIt) {
    enter();
    drag(240, 100, {60, 60});
    const float left = info().textOffset();
    ASSERT_GT(left, 0);
    gsMgr->SetState("MainMenu");
    ASSERT_TRUE(g.stepUntilState("MainMenu", 2));
    enter();
    EXPECT_FLOAT_EQ(info().textOffset(), left);
    EXPECT_FLOAT_EQ(info().text->rows()[0]->contentBounds().yMin, 85 + left);
}

}  // namespace
