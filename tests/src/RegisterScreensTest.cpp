// The game's list of screens, as the booted game makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/CGameStateManager.h"
#include "tests/support/game/GameHarness.h"

namespace {

// Every screen is made at start-up, in this order: the order their init runs in, which the
// groups they put into the shared layers stack by.
TEST(RegisterScreens, TheGameMakesEveryScreenInTheStartUpOrder) {
    GameHarness g;
    EXPECT_EQ(gsMgr->StateNames(),
              (std::vector<std::string>{"MainMenu", "SelectLevel", "Info", "Options", "Rate", "Loading", "MoreGames",
                                        "Gameplay", "GameOver", "LevelWin", "TotalScore", "ScoreSend", "Empty"}));
}

}  // namespace
