// Level 2 as the shipped table makes it, help card and all, played without a tap on a fruit:
// worms must crawl out of the fruits on either difficulty.
#include <string>

#include "frame/Globals.h"
#include "gameplay/creatures/CFruit.h"
#include "tests/gameplay/LevelFixture.h"

namespace {

class WormRelease : public LevelFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WormRelease, WormsComeOutOfTheFruitsOfLevelTwo) {
    setEasy(GetParam());
    enterLevel(2);
    // The second stage, the countdown, then the worm card opens and holds the level.
    game->stepMs(500 + 4200 + 500);
    ASSERT_TRUE(level()->hasPopup());
    ASSERT_TRUE(level()->GameIsPaused);
    game->tap(346, 47);  // the card's close button
    ASSERT_FALSE(level()->hasPopup());
    ASSERT_FALSE(level()->GameIsPaused);

    // A worm counts when a fruit released it: it is that fruit's last child.
    auto wormFromFruit = [&] {
        for (const auto& e : spawner()->objects()) {
            auto fruit = std::dynamic_pointer_cast<CFruit>(e);
            if (!fruit || fruit->isDisposed()) continue;
            auto c = fruit->child.lock();
            if (c && !c->isDisposed() && c->isKindOf("CScrew")) return true;
        }
        return false;
    };
    bool seen = false;
    for (double t = 0; t < 10000 && !seen; t += 1000.0 / 60) {
        game->step();
        seen = wormFromFruit();
    }
    EXPECT_TRUE(seen) << (GetParam() ? "easy" : "hard");
}

INSTANTIATE_TEST_SUITE_P(BothDifficulties, WormRelease, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Easy" : "Hard"); });

}  // namespace
