#pragma once
// Boots the game into level 1 (or any level entry a test shapes first) and reaches into the
// level in play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "anim/CAnimFactory.h"
#include "engine/Ads.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGS_Gameplay.h"
#include "gameplay/CGameLevel.h"
#include "tests/support/game/GameHarness.h"

class LevelFixture : public ::testing::Test {
protected:
    // Boots to the main menu; the test then enters the level it wants.
    void SetUp() override {
        GameHarness::Config cfg;
        cfg.seed = 5;
        cfg.scale = pictureScale();
        game = std::make_unique<GameHarness>(cfg);
        ASSERT_TRUE(game->stepUntilState("MainMenu"));
        ASSERT_TRUE(g_af);
        // The main menu opens with a full-screen advert; a player closes it with a tap once
        // it has shown for a moment. The advert takes that tap alone.
        game->stepMs(3000);
        game->tap(240, 160);
        ASSERT_FALSE(game->engine().ads().isShowing());
    }
    void TearDown() override { game.reset(); }
    virtual int pictureScale() const { return 1; }

    CGS_Gameplay* gameplay() const {
        return dynamic_cast<CGS_Gameplay*>(gsMgr->GetStateByName("Gameplay"));
    }
    // The gameplay state's own entry of level n, which the next entry of the state uses.
    Value entry(int n = 1) const { return gameplay()->levels[n]; }

    void enterLevel(int n = 1) {
        gsMgr->SetState("Gameplay", Value::table({{"lvl", n}}));
        game->step();
        ASSERT_EQ(game->state(), "Gameplay");
        ASSERT_NE(level(), nullptr);
    }
    // Into the running level: past the second stage and the countdown, help pictures closed.
    void enterAndStart(int n = 1) {
        entry(n).set("OnStartScripts", Value());
        enterLevel(n);
        game->stepMs(500 + 4200);
        ASSERT_FALSE(level()->isLoading);
        ASSERT_FALSE(level()->GameIsPaused);
    }
    // No spawns of the level's own timer: the test places every object itself.
    void quiet(int n = 1) {
        const Value enemies = entry(n)["enemies"];
        for (size_t i = 1; i <= enemies.length(); ++i) enemies[int(i)]["Params"]["Spawn"].set("minTime", 0);
    }
    CEnemyPtr addApple(float x, float y, const Value& params = Value()) {
        auto e = spawner()->addEnemy("CFruitaoApple", x, y, Value(), "", params);
        EXPECT_NE(e, nullptr);
        return e;
    }
    double missed() const { return level()->recordsTable["MissedTouch"]["count"].asNumber(); }
    double fruitsKilled() const { return level()->recordsTable["Fruits"]["count"].asNumber(); }
    void setEasy(bool easy) { MainSettings.set("EasyMode", easy); }

    CGameLevel* level() const { return gameplay() ? gameplay()->level.get() : nullptr; }
    CEnemyFactory* spawner() const { return level() ? level()->wf.get() : nullptr; }

    std::unique_ptr<GameHarness> game;
};
