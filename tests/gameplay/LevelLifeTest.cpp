// The level's life: choosing it on entry, the countdown, pause, help pictures, the clock.
#include "tests/gameplay/LevelFixture.h"

#include "engine/Audio.h"
#include "frame/CLanguageManager.h"
#include "gameplay/CGuiClock.h"
#include "gameplay/CGuiGLMenu.h"
#include "gameplay/CGuiHelpPopup.h"
#include "gameplay/CGuiMenuBtn.h"

TEST_F(LevelFixture, CountdownShowsItsNumbersAndFreezesWhilePaused) {
    entry().set("OnStartScripts", Value());
    enterLevel();
    game->stepMs(450);
    CGameLevel* l = level();
    EXPECT_TRUE(l->GameIsPaused);  // before the second stage
    ASSERT_TRUE(l->guiStartText);
    EXPECT_EQ(l->guiStartText->text(), g_langM->getValue("levelLoading"));

    game->stepMs(150);
    EXPECT_TRUE(l->isLoading);
    EXPECT_EQ(l->guiStartText->text(), "3");
    game->stepMs(1000);
    EXPECT_EQ(l->guiStartText->text(), "2");
    // Fruits already come and go while the numbers run.
    EXPECT_FALSE(spawner()->objects().empty());
    EXPECT_EQ(l->timeLeft, l->lvlData["timeLimit"].asNumber() * 1000 * (MainSettings["EasyMode"].truthy() ? 2 : 1));

    l->PauseApp();
    const int frozen = *l->step;
    game->stepMs(2000);
    EXPECT_EQ(*l->step, frozen);
    EXPECT_FALSE(l->guiStartText->isVisible);
    EXPECT_EQ(l->guiStartText->text(), "2");
    l->ResumeApp();
    EXPECT_TRUE(l->guiStartText->isVisible);

    game->stepMs(1000);
    EXPECT_EQ(l->guiStartText->text(), "1");
    game->stepMs(1000);
    EXPECT_EQ(l->guiStartText->text(), g_langM->getValue("Go"));
    EXPECT_TRUE(l->guiStartBG != nullptr);
    game->stepMs(1100);
    EXPECT_FALSE(l->isLoading);
    EXPECT_EQ(l->guiStartBG, nullptr);
    EXPECT_FALSE(l->guiStartText->isVisible);
}

TEST_F(LevelFixture, DuringTheCountdownOnlyThePauseButtonActsAndOnlyAfterTenTicks) {
    quiet();
    entry().set("OnStartScripts", Value());
    enterLevel();
    game->stepMs(520);  // second stage done, first ticks
    ASSERT_TRUE(level()->isLoading);
    auto apple = addApple(240, 160);
    game->step();
    // The pause button is dead for the first ticks.
    ASSERT_LE(level()->step.value_or(0), 10);
    game->tap(20, 20);
    EXPECT_FALSE(level()->GameIsPaused);
    // A fruit and empty ground: nothing happens and nothing is charged.
    game->tap(240, 160);
    game->tap(400, 300);
    EXPECT_NE(apple->state, CEnemy::kDying);
    EXPECT_EQ(missed(), 0);

    game->stepMs(600);
    ASSERT_GT(*level()->step, 10);
    game->tap(20, 20);
    EXPECT_TRUE(level()->GameIsPaused);
    EXPECT_TRUE(level()->menu->group->isVisible);
    game->tap(20, 20);
    EXPECT_FALSE(level()->GameIsPaused);
    EXPECT_EQ(missed(), 0);
}

TEST_F(LevelFixture, EntryParametersChooseTheLevel) {
    // A level that does not exist never builds, whichever way it is asked for.
    for (int n : {0, 99, -1}) {
        gsMgr->SetState("Gameplay", Value::table({{"lvl", n}}));
        game->step(2);
        EXPECT_EQ(level(), nullptr) << n;
        EXPECT_EQ(game->state(), "MainMenu") << n;
    }
    // Without stored records "continueLast" plays the first level.
    levelsDetailed = Value::table();
    gsMgr->SetState("Gameplay", Value::table({{"action", "continueLast"}}));
    game->step();
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->lvlData["LevelNum"].asInt(), 1);
    // "current" replays the same entry with a fresh record.
    level()->EnemyKilled("CFruit", "aoApple");
    const Value sameEntry = level()->lvlData;
    gsMgr->SetState("Gameplay", Value::table({{"action", "current"}}));
    game->step();
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(level()->lvlData.same(sameEntry));
    EXPECT_EQ(fruitsKilled(), 0);
    // "NextLvl" after the last level leads to the main menu.
    gameplay()->currentLevel = int(gameplay()->levels.length());
    gsMgr->SetState("Gameplay", Value::table({{"action", "NextLvl"}}));
    game->step(2);
    EXPECT_EQ(game->state(), "MainMenu");
}

TEST_F(LevelFixture, HelpPicturesChainAndTheStartSoundEndsTheChain) {
    enterLevel();
    game->stepMs(500 + 4200);
    CGameLevel* l = level();
    ASSERT_TRUE(l->HelpPopup);
    EXPECT_EQ(l->HelpPopup->entry["spriteName"].asString(), "apple.png");
    EXPECT_TRUE(l->GameIsPaused);
    // The close button acts on release.
    for (const char* next : {"time.png", "fruits.png"}) {
        game->tap(327 + 19, 28 + 19);
        ASSERT_TRUE(l->HelpPopup);
        EXPECT_EQ(l->HelpPopup->entry["spriteName"].asString(), next);
        EXPECT_TRUE(l->GameIsPaused);
    }
    auto* audio = dynamic_cast<eng::RecordingAudio*>(&game->engine().audio());
    ASSERT_NE(audio, nullptr);
    audio->clearLog();
    game->tap(327 + 19, 28 + 19);
    EXPECT_FALSE(l->HelpPopup);
    EXPECT_FALSE(l->GameIsPaused);
    EXPECT_EQ(missed(), 0);
    // The end of the chain starts the level with its sound.
    bool started = false;
    for (const auto& e : audio->log()) started |= e.path.find("level_start.wav") != std::string::npos;
    EXPECT_TRUE(started);
}

TEST_F(LevelFixture, AHelpRequestThatOpensNothingNeverLeavesTheLevelPaused) {
    enterAndStart();
    CGameLevel* l = level();
    l->ShowHelpPopup("apple");
    ASSERT_TRUE(l->HelpPopup);
    ASSERT_TRUE(l->GameIsPaused);
    // An unknown name closes the open picture and opens nothing.
    l->ShowHelpPopup("no such picture");
    EXPECT_FALSE(l->hasPopup());
    EXPECT_FALSE(l->GameIsPaused);

    // A delayed entry: nothing now, the picture after its delay, the delay used up.
    l->lvlData["helpPopups"]["gtime"].set("delay", 1000);
    l->ShowHelpPopup("apple");
    l->ShowHelpPopup("gtime");
    EXPECT_FALSE(l->hasPopup());
    EXPECT_FALSE(l->GameIsPaused);
    EXPECT_TRUE(l->lvlData["helpPopups"]["gtime"]["delay"].isNil());
    game->stepMs(1050);
    ASSERT_TRUE(l->HelpPopup);
    EXPECT_EQ(l->HelpPopup->entry["spriteName"].asString(), "time.png");
    EXPECT_TRUE(l->GameIsPaused);

    // A picture with count 0 shows nothing and resumes.
    l->lvlData["helpPopups"]["othfruit"].set("count", 0);
    l->ShowHelpPopup("othfruit");
    EXPECT_FALSE(l->hasPopup());
    EXPECT_FALSE(l->GameIsPaused);
}

TEST_F(LevelFixture, ClockHandTurnsByTenthsAndBlinksInTheLastThree) {
    struct Case { double left; float rotation; bool blinking; };
    CGuiClock clock(462, 18, 60000);
    for (const Case c : {Case{60000, 0, false}, Case{48001, 0, false}, Case{48000, 45, false},
                         Case{18001, 225, false}, Case{18000, 270, true}, Case{1, 360, true}, Case{-5, 360, true}}) {
        clock.RecalcBar(c.left);
        EXPECT_FLOAT_EQ(clock.arrow->rotation, c.rotation) << c.left;
        EXPECT_EQ(clock.isBlinked, c.blinking) << c.left;
    }
    // The dial pulses between red 255 and 200, starting at 245.
    EXPECT_EQ(clock.blinkValue, 245);
    game->stepMs(200);
    EXPECT_GE(clock.blinkValue, 200);
    EXPECT_LE(clock.blinkValue, 255);

    // A clock without time (the health-limit mode) stands at the top and never blinks.
    CGuiClock none(462, 18, 0);
    for (double left : {0.0, -100.0, 5000.0}) none.RecalcBar(left);
    EXPECT_FLOAT_EQ(none.arrow->rotation, 0);
    EXPECT_FALSE(none.isBlinked);
}

// A long total shrinks to stay on its plank, about the plank's middle; a short one shows at
// its full size again.
TEST_F(LevelFixture, LongTotalsShrinkAboutTheMiddleOfThePlank) {
    quiet();
    enterAndStart();
    CGameLevel* l = level();
    ASSERT_TRUE(l->guiScores);
    const eng::Bounds shortTotal = l->guiScores->contentBounds();
    l->recordsTable.set("Total", 1234567890123.0);
    game->step();
    const eng::Bounds longTotal = l->guiScores->contentBounds();
    EXPECT_LE(longTotal.width(), 94.01f);
    EXPECT_NEAR((longTotal.xMin + longTotal.xMax) / 2, (shortTotal.xMin + shortTotal.xMax) / 2, 0.5);
    EXPECT_NEAR((longTotal.yMin + longTotal.yMax) / 2, (shortTotal.yMin + shortTotal.yMax) / 2, 0.5);
    l->recordsTable.set("Total", 0);
    game->step();
    EXPECT_NEAR(l->guiScores->contentBounds().height(), shortTotal.height(), 0.01);
}
