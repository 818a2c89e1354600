// The game on a documents folder that someone has tampered with: named pipes in place of
// the saved files must neither hang the start nor the screens that read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/Serializer.h"
#include "gameplay/CWeaponManager.h"
#include "online/HighScoresManager.h"
#include "tests/support/engine/PipeTrap.h"
#include "tests/support/game/GameHarness.h"

namespace {

namespace fs = std::filesystem;

class HostileDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pomvale-hostile-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(HostileDocumentsTest, PipesInPlaceOfTheSavedFilesReadAsMissing) {
    PipeTrap trap;
    for (const char* f : {"MainSettings.cfg", "rate.txt", "levelsDetailed.cfg", "levelsDetailedEasy.cfg",
                          "WeaponSettings.cfg", "uid.dat", "MoreGamesSettings.cfg", "ScoresSent.cfg",
                          "ScoresSentEasy.cfg"})
        ASSERT_TRUE(trap.add(at(f))) << f;
    GameHarness::Config cfg;
    cfg.documentsDir = dir_.string();
    cfg.level = 1;  // the level reads the weapons' charges
    GameHarness g(cfg);
    ASSERT_TRUE(g.stepUntilState("Gameplay"));
    g.step(60);
    const std::string id = HighScoresManager::DeviceId();
    EXPECT_FALSE(trap.sprung());

    // Each was taken as missing, said so, and written afresh as a file of its own.
    EXPECT_TRUE(g.logged("\"MainSettings.cfg\": not a regular file"));
    EXPECT_TRUE(g.logged("\"uid.dat\": not a regular file"));
    EXPECT_EQ(g.load("MainSettings.cfg")["runs_count"].asNumber(), 1);
    EXPECT_TRUE(g.load("WeaponSettings.cfg")["Shield"].isTable());
    EXPECT_TRUE(fs::is_regular_file(at("MoreGamesSettings.cfg")));
    EXPECT_EQ(g.readFile("uid.dat"), id);
}

}  // namespace
