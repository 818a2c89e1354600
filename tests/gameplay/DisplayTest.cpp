// The in-level display: life bar, target counters, pause button, pause menu and help cards.
#include "tests/gameplay/LevelFixture.h"

#include <algorithm>

#include "gameplay/CGuiGLMenu.h"
#include "gameplay/CGuiHelpPopup.h"
#include "gameplay/CGuiLifebar.h"
#include "gameplay/CGuiMenuBtn.h"
#include "gameplay/CGuiScores.h"
#include "gameplay/LevelData.h"
#include "online/admanager.h"

TEST_F(LevelFixture, LifeBarStretchesWithHealthAndNeverVanishes) {
    CGuiLifebar bar(80, 3, 500);
    EXPECT_FLOAT_EQ(bar.bar2->xScale, 52);
    struct Case { double health; float width; };
    for (const Case c : {Case{250, 26}, Case{500, 52}, Case{0, 0.104f}, Case{-40, 0.104f}, Case{600, 62.4f}}) {
        bar.RecalcBar(c.health);
        EXPECT_NEAR(bar.bar2->xScale, c.width, 1e-4) << c.health;
        EXPECT_NEAR(bar.bar3->x, 80 + 30 + c.width, 1e-4) << c.health;
    }
}

TEST_F(LevelFixture, TargetCountersStopAtZeroWithOneCheckMark) {
    CGuiScores down({305, 3, 2, 0, nullptr, 0});
    // A counter that starts at 0 shows it without a check mark.
    EXPECT_EQ(down.enemyText->text(), "0");
    EXPECT_FALSE(down.enemyCheck);
    down.KillFruits(1);
    EXPECT_EQ(down.fruitText->text(), "1");
    EXPECT_FALSE(down.fruitCheck);
    down.KillFruits(1);
    ASSERT_TRUE(down.fruitCheck);
    const auto firstCheck = down.fruitCheck;
    down.KillFruits(1);
    EXPECT_EQ(down.fruits, 0);
    EXPECT_EQ(down.fruitText->text(), "0");
    EXPECT_EQ(down.fruitCheck, firstCheck);
    // The check mark shrinks to two thirds in half a second.
    game->stepMs(600);
    EXPECT_NEAR(down.fruitCheck->xScale, 0.66, 1e-3);

    // Outside the normal mode the counters count up and never finish the level.
    CGuiScores up({305, 3, 2, 0, nullptr, 1});
    up.KillFruits(1);
    up.KillEnemies(3);
    EXPECT_EQ(up.fruits, 3);
    EXPECT_EQ(up.enemies, 3);
}

TEST_F(LevelFixture, PauseButtonActsOnTouchDownInsideItsWiderArea) {
    enterAndStart();
    CGameLevel* l = level();
    struct Case { float x, y; bool toggles; };
    for (const Case c : {Case{52, 10, true}, Case{3, 10, false}, Case{30, 49, true}, Case{30, 50, false},
                         Case{55, 10, false}}) {
        const bool before = l->GameIsPaused;
        game->touchDown(c.x, c.y);
        game->step();
        EXPECT_EQ(l->GameIsPaused != before, c.toggles) << c.x << "," << c.y;
        game->touchUp(c.x, c.y);
        game->step();
        if (l->GameIsPaused) {
            game->tap(20, 20);
            ASSERT_FALSE(l->GameIsPaused);
        }
    }
    // The two taps just beside the area that nothing else took are missed taps; the corner's is not.
    EXPECT_EQ(missed(), 2);
}

TEST_F(LevelFixture, PauseMenuContinueRestartAndMainMenu) {
    enterAndStart();
    game->tap(20, 20);
    CGameLevel* l = level();
    ASSERT_TRUE(l->GameIsPaused);
    EXPECT_TRUE(l->GuiMenuBtn->btnHideMenu->isVisible);
    // Continue: running again, the pause button back to its running look.
    game->tap(189 + 51, 205 + 15);
    EXPECT_FALSE(l->GameIsPaused);
    EXPECT_FALSE(l->menu->group->isVisible);
    EXPECT_FALSE(l->GuiMenuBtn->btnHideMenu->isVisible);
    EXPECT_TRUE(l->GuiMenuBtn->btnShowMenu->isVisible);

    // Restart: the same level again, with a fresh record.
    l->EnemyKilled("CFruit", "aoApple");
    game->tap(20, 20);
    game->tap(163 + 77, 155 + 16);
    game->step();
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(fruitsKilled(), 0);
    EXPECT_TRUE(level()->isLoading || level()->GameIsPaused);
    EXPECT_EQ(game->state(), "Gameplay");

    // Main menu: the level goes; its pending timers find nothing to do.
    game->stepMs(4800);
    game->tap(20, 20);
    game->tap(172 + 68, 105 + 15);
    game->step();
    EXPECT_EQ(game->state(), "MainMenu");
    EXPECT_EQ(level(), nullptr);
    EXPECT_EQ(gl, nullptr);
    game->stepMs(20000);
    EXPECT_EQ(game->state(), "MainMenu");
}

TEST_F(LevelFixture, NoChargesDialogOffersTheVideoOnlyWhenOneIsAvailable) {
    enterAndStart();
    CGameLevel* l = level();
    // Without a video: the no button alone, and the answer just resumes.
    const auto videoId = adManager->vungleId;
    adManager->vungleId.reset();
    l->showNoChargesPopup();
    ASSERT_TRUE(l->noChargesPopup);
    EXPECT_TRUE(l->GameIsPaused);
    EXPECT_FALSE(l->menu->group->isVisible);
    EXPECT_FALSE(l->noChargesPopup->btnMiddle);
    ASSERT_TRUE(l->noChargesPopup->btnNo);
    // Taps elsewhere go to the dialog alone and cost nothing.
    game->tap(440, 150);
    EXPECT_TRUE(l->noChargesPopup);
    EXPECT_EQ(missed(), 0);
    game->tap(30 + 290 + 12, 50 + 170 + 11);
    EXPECT_FALSE(l->noChargesPopup);
    EXPECT_FALSE(l->GameIsPaused);

    // With a video: the middle button asks for it.
    adManager->vungleId = videoId.value_or("video");
    l->showNoChargesPopup();
    ASSERT_TRUE(l->noChargesPopup && l->noChargesPopup->btnMiddle);
    game->tap(30 + 160 + 50, 50 + 170 + 11);
    EXPECT_FALSE(l->noChargesPopup);
    EXPECT_FALSE(l->GameIsPaused);
    const auto& calls = game->engine().ads().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "show video 0 0"), calls.end());
}

// The paused look of the pause button is a smaller picture: it must sit where the running
// look sits, at either picture scale, so the play sign stays inside the ring.
class PauseLookAtScale : public LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    int pictureScale() const override { return GetParam(); }
};

TEST_P(PauseLookAtScale, PausedLookSharesTheRunningLooksCentre) {
    enterAndStart();
    game->tap(20, 20);
    CGameLevel* l = level();
    ASSERT_TRUE(l->GameIsPaused);
    const eng::Bounds running = l->GuiMenuBtn->btnShowMenu->img1->contentBounds();
    const eng::Bounds paused = l->GuiMenuBtn->btnHideMenu->img1->contentBounds();
    ASSERT_TRUE(l->GuiMenuBtn->btnHideMenu->isVisible);
    EXPECT_NEAR((paused.xMin + paused.xMax) / 2, (running.xMin + running.xMax) / 2, 0.01);
    EXPECT_NEAR((paused.yMin + paused.yMax) / 2, (running.yMin + running.yMax) / 2, 0.01);
}

INSTANTIATE_TEST_SUITE_P(BothScales, PauseLookAtScale, ::testing::Values(1, 2));

// Every help card of the shipped levels fits the screen, with its close button on its top
// right corner as on a card that needs no shift.
TEST_F(LevelFixture, EveryHelpCardFitsTheScreenWithItsCloseButtonOnItsCorner) {
    const Value levels = getLevelData();
    for (size_t n = 1; n <= levels.length(); ++n) {
        const Value cards = levels[int(n)]["helpPopups"];
        if (!cards.isTable()) continue;
        cards.tablePtr()->forEach([&](const Key& k, const Value& card) {
            SCOPED_TRACE("level " + std::to_string(n) + " card " + k.toString());
            auto popup = std::make_shared<CGuiHelpPopup>(card.copy(true), nullptr);
            ASSERT_TRUE(popup->picture);
            ASSERT_TRUE(popup->btnNext);
            const eng::Bounds b = popup->picture->contentBounds();
            EXPECT_GE(b.yMin, 0);
            EXPECT_LE(b.yMax, 320);
            EXPECT_GE(b.xMin, 0);
            EXPECT_LE(b.xMax, 480);
            EXPECT_FLOAT_EQ(b.height(), 289);
            const eng::Bounds close = popup->btnNext->img1->contentBounds();
            EXPECT_FLOAT_EQ(close.xMin - b.xMin, 327 - 130);
            EXPECT_FLOAT_EQ(close.yMin - b.yMin, 28 - 35);
            popup->dispose();
        });
    }
}
