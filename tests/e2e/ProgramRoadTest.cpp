// The program itself, headless with scripted input: the road of a lost level and back to the
// main menu by taps, then the files it leaves in the documents folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/Serializer.h"
#include "tests/support/engine/Program.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramRoad, LoseLevelOneAndReturnToTheMenuByTaps) {
    const fs::path dir = fs::temp_directory_path() / ("pomvale-road-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    // The menu's interstitial tapped away once it may be, play, the first row, the help
    // pictures closed, the clock left to run out; then the result screen's main-menu button
    // and a picture of the menu.
    std::ofstream script(dir / "road.txt");
    script << "at 2100 tap 240 160\n"
              "at 2300 tap 240 100\n"
              "at 2900 tap 200 118\n";
    for (int t = 6000; t <= 18000; t += 1500) script << "at " << t << " tap 345 46\n";
    script << "at 60000 tap 243 261\n"
              "at 61000 shot " << (dir / "menu.png").string() << "\n";
    script.close();

    const int rc = runProgram({POMVALE_TEST_BINARY, "--headless", "--platform", "desktop", "--seed", "7",
                               "--frames", "3720", "--documents", (dir / "docs").string(), "--input",
                               (dir / "road.txt").string()});
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(fs::exists(dir / "menu.png"));
    // The level was played: its start is the analytics event "Level1".
    EXPECT_NE(readWholeFile(dir / "docs" / "analytics.log").find("Level1"), std::string::npos);
    const Value settings = DeserializeFromText(readWholeFile(dir / "docs" / "MainSettings.cfg"));
    EXPECT_EQ(settings["runs_count"].asInt(), 1);
    // A lost level stores nothing.
    const Value results = DeserializeFromText(readWholeFile(dir / "docs" / "levelsDetailedEasy.cfg"));
    EXPECT_TRUE(results.isTable());
    EXPECT_EQ(results.size(), 0u);
    fs::remove_all(dir);
}

// A level the table has not is a one-line error before anything starts; its last one plays.
TEST(ProgramRoad, ALevelOutOfTheTableIsAnErrorWithStatusTwo) {
    const fs::path dir = fs::temp_directory_path() / ("pomvale-level-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string out = (dir / "out.txt").string(), docs = (dir / "docs").string();
    EXPECT_EQ(runProgram({POMVALE_TEST_BINARY, "--headless", "--frames", "2", "--documents", docs, "--level", "99"}, "",
                         out),
              2);
    // As many levels as the build's level folder has files.
    int levels = 0;
    for (const auto& f : fs::directory_iterator(fs::path(POMVALE_TEST_RES_DIR) / "levels"))
        levels += f.path().extension() == ".toml";
    const std::string last = std::to_string(levels);
    EXPECT_EQ(readWholeFile(out), "pomvale: --level wants a level from 1 to " + last + ", not 99\n");
    EXPECT_FALSE(fs::exists(docs));
    EXPECT_EQ(runProgram({POMVALE_TEST_BINARY, "--headless", "--frames", "2", "--documents", docs, "--level", last}, "",
                         out),
              0);
    fs::remove_all(dir);
}

}  // namespace
