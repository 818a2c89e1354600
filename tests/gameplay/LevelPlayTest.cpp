// Playing a level: the tap order, scoring, damage, the end of a level in each mode, and the
// stored best record.
#include "tests/gameplay/LevelFixture.h"

#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "gameplay/CGuiScores.h"
#include "gameplay/creatures/CFruit.h"

namespace {

// Squashes `n` fruits the way the spawner reports them.
void killFruits(CGameLevel* l, int n) {
    for (int i = 0; i < n; ++i) l->EnemyKilled("CFruit", "aoApple");
}

}  // namespace

TEST_F(LevelFixture, TapOrderCornerPauseButtonThenNewestObjectFirst) {
    quiet();
    enterAndStart();
    // The corner left of the pause button takes the tap: no charge, and it reaches no object.
    auto cornerApple = addApple(3, 10);
    game->step();
    game->tap(3, 10);
    EXPECT_NE(cornerApple->state, CEnemy::kDying);
    EXPECT_EQ(missed(), 0);
    cornerApple->setPos(-500, -500);

    // Two fruits on one spot: the newer one takes the tap, the older one is left alone.
    auto older = addApple(240, 160);
    auto newer = addApple(240, 160);
    game->step();
    game->tap(240, 160);
    EXPECT_EQ(newer->state, CEnemy::kDying);
    EXPECT_NE(older->state, CEnemy::kDying);
    EXPECT_EQ(fruitsKilled(), 1);
    EXPECT_EQ(missed(), 0);
    EXPECT_EQ(level()->recordsTable["Total"].asNumber(), 210);

    // A tap that nobody takes costs 160.
    game->tap(400, 290);
    EXPECT_EQ(missed(), 1);
    EXPECT_EQ(level()->recordsTable["MissedTouch"]["scores"].asNumber(), 160);
    EXPECT_EQ(level()->recordsTable["Total"].asNumber(), 210 - 160);

    // A piercing tap (a thumb strike) reaches every object under it.
    auto third = addApple(240, 160);
    game->step();
    TapEvent strike;
    strike.x = 240;
    strike.y = 160;
    strike.radius = 100;
    strike.PierceShot = true;
    ObjectWasClicked = false;
    spawner()->onTouch(strike);
    EXPECT_EQ(older->state, CEnemy::kDying);
    EXPECT_EQ(third->state, CEnemy::kDying);

    // The dead are removed once their death sequence has played.
    game->stepMs(3000);
    EXPECT_EQ(spawner()->findByName(newer->name), nullptr);
    EXPECT_TRUE(newer->isDisposed());
}

TEST_F(LevelFixture, AHitThatLeavesAFruitAliveIsStillAMissedTap) {
    quiet();
    enterAndStart();
    auto tough = addApple(240, 160, Value::table({{"lifebar", Value::table({{"life", 3}})}}));
    game->step();
    ASSERT_TRUE(tough->lifeBar);
    game->tap(240, 160);
    EXPECT_EQ(tough->life, 2);
    EXPECT_EQ(missed(), 1);
    // Two cells of three, less 4 points; the bar shows, then fades out after the hit.
    EXPECT_NEAR(tough->lb_bar->width(), tough->lbCellWidth * 2 - 4, 1e-3);
    EXPECT_EQ(tough->lifeBar->alpha, 1);
    game->stepMs(2600);
    EXPECT_NEAR(tough->lifeBar->alpha, 0, 1e-3);
}

TEST_F(LevelFixture, KillsScoreBySpriteSetThenByClass) {
    enterAndStart();
    struct Case { const char* kind; const char* set; const char* item; double points; };
    const Case cases[] = {
        {"CFruit", "aoBanana", "Fruits", 350},
        {"CFruit", "aoGrape", "Fruits", 250},  // no points for the look: the class's
        {"CFruit2", "aoGrape", "Fruits", 300},
        {"CFly", "aoFly", "Worms", 1100},      // flies book as worms
        {"CMeenScrew", "ao_Draco", "Worms", 2500},
        {"CBullet", "", "Bullets", 1950},
    };
    double total = 0;
    for (const Case& c : cases) {
        const Value before = level()->recordsTable[c.item].copy(true);
        level()->EnemyKilled(c.kind, c.set);
        const Value after = level()->recordsTable[c.item];
        EXPECT_EQ(after["count"].asNumber(), before["count"].asNumber() + 1) << c.kind << c.set;
        EXPECT_EQ(after["scores"].asNumber(), before["scores"].asNumber() + c.points) << c.kind << c.set;
        total += c.points;
    }
    EXPECT_EQ(level()->recordsTable["Total"].asNumber(), total);
    EXPECT_EQ(level()->recordsTable["Flies"]["count"].asNumber(), 0);
    // Neither look nor class scores: nothing is booked, no counter moves.
    level()->EnemyKilled("CNpc", "aoNothing");
    EXPECT_EQ(level()->recordsTable["Total"].asNumber(), total);
    EXPECT_EQ(level()->GuiTargetsLeft->fruits, 25 - 3);
    // Level 1 asks for no creatures: its enemy counter stays at 0.
    EXPECT_EQ(level()->GuiTargetsLeft->enemies, 0);
}

TEST_F(LevelFixture, TheTwentyFifthFruitWinsAndStoresTheRecord) {
    enterAndStart();
    killFruits(level(), 24);
    EXPECT_FALSE(level()->isFinished());
    killFruits(level(), 1);
    ASSERT_TRUE(level()->isFinished());
    const Value params = level()->endParams;
    EXPECT_EQ(gsMgr->pendingStateName(), "LevelWin");
    EXPECT_EQ(params["result"].asInt(), 0);
    EXPECT_EQ(params["lvl"].asInt(), 1);
    EXPECT_EQ(params["bg"].asString(), spritesPath + "LvlBackgrounds/Background1.png");
    const Value rec = params["scores"];
    EXPECT_TRUE(rec["Passed"].asBool());
    EXPECT_GT(rec["Time"]["count"].asNumber(), 0);
    EXPECT_EQ(rec["Total"].asNumber(), 25 * 210 + rec["Time"]["scores"].asNumber());

    const Value saved = game->load(CurrentResultsFileName());
    EXPECT_TRUE(saved[1].deepEquals(rec));
    // The stored best is a copy: later changes to the run's record do not reach it.
    rec.set("Total", 1);
    EXPECT_NE(levelsDetailed[1]["Total"].asNumber(), 1);
    game->step();
    EXPECT_EQ(game->state(), "LevelWin");
}

TEST_F(LevelFixture, AWinReplacesTheStoredRecordOnlyWhenBetterOrNotPassed) {
    struct Case { double storedTotal; bool storedPassed; bool replaced; };
    for (const Case c : {Case{1e6, true, false}, Case{10, true, true}, Case{1e6, false, true}}) {
        Value stored = Value::table({{"Total", c.storedTotal}, {"Passed", c.storedPassed}, {"Mark", "old"}});
        levelsDetailed = Value::table();
        levelsDetailed.set(1, stored);
        enterAndStart();
        killFruits(level(), 25);
        const Value saved = game->load(CurrentResultsFileName());
        EXPECT_EQ(saved[1]["Mark"].isNil(), c.replaced) << c.storedTotal << " " << c.storedPassed;
        // Written at every win, changed or not.
        EXPECT_TRUE(saved[1].isTable());
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(LevelFixture, AWinWritesTheResultsFileOfTheCurrentDifficulty) {
    struct Case { bool easy; const char* file; const char* other; };
    for (const Case c : {Case{true, "levelsDetailedEasy.cfg", "levelsDetailed.cfg"},
                         Case{false, "levelsDetailed.cfg", "levelsDetailedEasy.cfg"}}) {
        setEasy(c.easy);
        ResetAllLevels();
        LoadLevelsDetailed();
        enterAndStart();
        killFruits(level(), 25);
        const Value saved = game->load(c.file);
        ASSERT_TRUE(saved[1].isTable()) << c.file;
        EXPECT_TRUE(saved[1]["Passed"].asBool());
        EXPECT_TRUE(game->load(c.other)[1].isNil()) << c.other;
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(LevelFixture, LevelsEndByTimeAndByHealthInEachMode) {
    enum Cause { Time, Health };
    struct Case { int mode; Cause cause; const char* screen; int result; };
    const Case cases[] = {
        {0, Time, "GameOver", 1},   {0, Health, "GameOver", 2},
        {1, Time, "LevelWin", 0},   {2, Health, "LevelWin", 0},
    };
    for (const Case& c : cases) {
        entry().set("gameMode", c.mode);
        enterAndStart();
        CGameLevel* l = level();
        if (c.cause == Time) {
            // The clock runs out in this frame; the switch comes with the next.
            l->timeLeft = 5;
            game->step();
        } else {
            for (int i = 0; i < 30 && !l->isFinished(); ++i) l->DamageFromObject("CMeenScrewao_Draco");
        }
        ASSERT_TRUE(l->isFinished()) << c.mode;
        EXPECT_EQ(gsMgr->pendingStateName(), c.screen) << c.mode;
        EXPECT_EQ(l->endParams["result"].asInt(), c.result) << c.mode;
        if (c.result != 0) {
            EXPECT_FALSE(l->endParams["enableNext"].asBool(true));
        }
        if (c.mode != 0) {
            EXPECT_EQ(l->recordsTable["Time"]["scores"].asNumber(), 0) << c.mode;
        }
        game->step();
        EXPECT_EQ(game->state(), c.screen);
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(LevelFixture, DamageCostsPointsInEveryModeAndHealthOnlyOutsideTheTimeMode) {
    struct Case { int mode; bool healthDrops; };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, true}}) {
        entry().set("gameMode", c.mode);
        enterAndStart();
        CGameLevel* l = level();
        l->DamageFromObject("CFly");  // 100 or 101
        const double hp = l->recordsTable["HP"]["scores"].asNumber();
        EXPECT_TRUE(hp == 100 || hp == 101) << hp;
        EXPECT_EQ(l->recordsTable["Total"].asNumber(), -hp);
        EXPECT_EQ(l->health, c.healthDrops ? 500 - hp : 500) << c.mode;
        // A key the level's table lacks does nothing at all.
        l->DamageFromObject("CMeenScrewao_Nobody");
        EXPECT_EQ(l->recordsTable["HP"]["count"].asNumber(), 1);
        // The mode-2 clock never runs.
        if (c.mode == 2) {
            game->stepMs(3000);
            EXPECT_EQ(l->timeLeft, 0);
            EXPECT_FALSE(l->isFinished());
        }
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(LevelFixture, TheFirstOutcomeOfALevelIsFinal) {
    // A win, then in the same frame a loss and more damage: the saved file and the screen agree.
    enterAndStart();
    killFruits(level(), 25);
    const Value saved = game->load(CurrentResultsFileName())[1];
    level()->LevelLose();
    level()->DamagePlayer(10000);
    level()->EnemyKilled("CFruit", "aoBanana");
    EXPECT_EQ(gsMgr->pendingStateName(), "LevelWin");
    EXPECT_EQ(level()->endParams["result"].asInt(), 0);
    EXPECT_TRUE(level()->endParams["scores"].deepEquals(saved));
    EXPECT_TRUE(game->load(CurrentResultsFileName())[1].deepEquals(saved));
    game->step();
    EXPECT_EQ(game->state(), "LevelWin");

    // A loss, then the winning kill in the same frame: no record is stored.
    ResetAllLevels();
    LoadLevelsDetailed();
    enterAndStart();
    killFruits(level(), 24);
    level()->DamagePlayer(10000);
    killFruits(level(), 1);
    EXPECT_EQ(gsMgr->pendingStateName(), "GameOver");
    EXPECT_EQ(level()->endParams["result"].asInt(), 2);
    EXPECT_TRUE(game->load(CurrentResultsFileName())[1].isNil());
}

// The level knows which level it is from the gameplay state's choice: the end screen's
// number, whether a next level exists, and the key of the stored record all come from it.
TEST_F(LevelFixture, ALevelEndsUnderItsOwnNumber) {
    const int last = int(gameplay()->levels.length());
    struct Case { int lvl; bool next; };
    for (const Case c : {Case{2, true}, Case{last, false}}) {
        SCOPED_TRACE(c.lvl);
        enterAndStart(c.lvl);
        EXPECT_EQ(level()->context().lvl, c.lvl);
        EXPECT_EQ(level()->context().count, last);
        level()->LevelComplete();
        EXPECT_EQ(level()->endParams["lvl"].asInt(), c.lvl);
        EXPECT_EQ(level()->endParams["enableNext"].isTrue(), c.next);
        EXPECT_EQ(level()->endParams["enableNext"].isNil(), !c.next);
        EXPECT_TRUE(game->load(CurrentResultsFileName())[c.lvl]["Passed"].asBool());
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

// Objects report kills on the level's channel; once the level is gone a report reaches nobody.
TEST_F(LevelFixture, AKillReportedAfterTheLevelWentReachesNobody) {
    enterAndStart();
    const KillChannel kills = level()->kills;
    reportKill(kills, {KillKind::named("CFruit"), "aoApple"});
    EXPECT_EQ(level()->recordsTable["Fruits"]["scores"].asNumber(), 210);
    gsMgr->SetState("MainMenu");
    game->step();
    ASSERT_EQ(level(), nullptr);
    EXPECT_TRUE(kills.expired());
    reportKill(kills, {KillKind::named("CFruit"), "aoApple"});
}

// The spawner's objects report through it; it publishes on the level's channel, by the look
// first and the kind second.
TEST_F(LevelFixture, TheSpawnerPublishesItsObjectsKills) {
    enterAndStart();
    spawner()->preRemoveEnemy(KillKind::named("CFly2"), "aoFly");
    EXPECT_EQ(level()->recordsTable["Worms"]["scores"].asNumber(), 1100);
    spawner()->preRemoveEnemy(KillKind::named("CMeenScrew"), "ao_Wasp");
    EXPECT_EQ(level()->recordsTable["Worms"]["scores"].asNumber(), 2600);
    EXPECT_EQ(level()->recordsTable["Worms"]["count"].asNumber(), 2);
    spawner()->preRemoveEnemy(KillKind::named("CBackGroundObjSwitcher"), "");
    EXPECT_EQ(level()->recordsTable["BGObj"]["count"].asNumber(), 0);
}

TEST_F(LevelFixture, GodModeKeepsTheHealthAndGivesItBack) {
    enterAndStart();
    level()->GodMode(true);
    level()->DamagePlayer(400);
    level()->DamagePlayer(400);
    EXPECT_FALSE(level()->isFinished());
    level()->GodMode(false);
    EXPECT_EQ(level()->health, 500);
}
