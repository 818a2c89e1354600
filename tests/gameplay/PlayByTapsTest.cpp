// Level 1 played the way a player does: the help pictures closed, then every fruit tapped as
// it shows. With POMVALE_GAMEPLAY_SCRIPT set, the taps are also written as an input script
// for the program (`pomvale --headless --level 1 --seed 5 --input FILE`), which replays the
// same game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <fstream>
#include <sstream>

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGS_Gameplay.h"
#include "gameplay/CGameLevel.h"
#include "tests/support/game/GameHarness.h"

namespace {

class Player {
public:
    explicit Player(GameHarness& g) : g_(g) {}
    // A press and release delivered together in the next frame.
    void tap(float x, float y) {
        g_.touchDown(x, y);
        g_.touchUp(x, y);
        g_.step();
        // Rounded down, so the program's player sends it in this very frame.
        const double at = std::floor(g_.engine().runMs() * 100) / 100;
        script_ << "at " << at << " down " << x << " " << y << "\n";
        script_ << "at " << at << " up " << x << " " << y << "\n";
    }
    std::string script() const { return script_.str(); }

private:
    GameHarness& g_;
    std::ostringstream script_ = fixed2();
    static std::ostringstream fixed2() {
        std::ostringstream o;
        o << std::fixed << std::setprecision(2);
        return o;
    }
};

CGameLevel* levelInPlay() {
    auto* gp = dynamic_cast<CGS_Gameplay*>(gsMgr->GetStateByName("Gameplay"));
    return gp ? gp->level.get() : nullptr;
}

}  // namespace

TEST(PlayByTaps, LevelOneIsWonByTappingItsFruits) {
    GameHarness::Config cfg;
    cfg.seed = 5;
    cfg.level = 1;
    GameHarness g(cfg);
    Player player(g);
    ASSERT_TRUE(g.stepUntilState("Gameplay"));
    int frames = 0;
    while (g.state() == "Gameplay" && frames++ < 60 * 60) {
        CGameLevel* l = levelInPlay();
        if (!l || !l->wf || l->isLoading) {
            g.step();
            continue;
        }
        if (l->HelpPopup) {
            player.tap(327 + 19, 28 + 19);
            continue;
        }
        // The newest fruit that shows itself.
        CEnemyPtr target;
        for (const auto& e : l->wf->objects()) {
            if (e->isDisposed() || !e->sprite) continue;
            if (e->state == CEnemy::kNormal || e->state == CEnemy::kAppearFruit || e->state == CEnemy::kFidget)
                target = e;
        }
        if (!target) {
            g.step();
            continue;
        }
        const eng::Bounds b = target->sprite->contentBounds();
        player.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    g.step();
    ASSERT_EQ(g.state(), "LevelWin");
    const Value rec = g.load(CurrentResultsFileName())[1];
    EXPECT_TRUE(rec["Passed"].asBool());
    EXPECT_EQ(rec["Fruits"]["count"].asInt(), 25);
    EXPECT_EQ(rec["MissedTouch"]["count"].asInt(), 0);
    if (const char* out = std::getenv("POMVALE_GAMEPLAY_SCRIPT")) {
        std::ofstream(out) << "# level 1 won by tapping every fruit (seed 5)\n" << player.script();
    }
}
