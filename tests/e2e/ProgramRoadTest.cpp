// The program itself, headless with scripted input: the road of a lost level and back to the
// main menu by taps, then the files it leaves in the documents folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "frame/Serializer.h"
#include "tests/support/engine/Program.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A new folder of the test's own, with an empty documents folder in it.
fs::path freshFolder(const std::string& what) {
    const fs::path dir = fs::temp_directory_path() / ("pomvale-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    return dir;
}

TEST(ProgramRoad, LoseLevelOneAndReturnToTheMenuByTaps) {
    const fs::path dir = freshFolder("road");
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

// A termination signal (as a desktop sends when it logs out) on the options screen keeps the
// changes made there, as leaving the screen would, and the program ends as after a closed window.
TEST(ProgramRoad, ATerminationSignalOnTheOptionsScreenKeepsItsChanges) {
    const fs::path dir = freshFolder("term");
    // The interstitial tapped away, the options button, sound off; then a picture that says so.
    std::ofstream script(dir / "options.txt");
    script << "at 2100 tap 240 160\n"
              "at 2300 tap 240 232\n"
              "at 2900 tap 322 88\n"
              "at 3200 shot " << (dir / "ready.png").string() << "\n";
    script.close();
    const std::string docs = (dir / "docs").string(), input = (dir / "options.txt").string(),
                      out = (dir / "out.txt").string();
    std::vector<std::string> args = {POMVALE_TEST_BINARY, "--headless", "--platform", "desktop",
                                     "--documents", docs, "--input", input};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Runs on until stopped: the picture shows the script is through.
    for (int i = 0; i < 600 && !fs::exists(dir / "ready.png"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool ready = fs::exists(dir / "ready.png");
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(ready) << readWholeFile(out);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const Value settings = DeserializeFromText(readWholeFile(dir / "docs" / "MainSettings.cfg"));
    EXPECT_FALSE(settings["Sound"].asBool(true)) << readWholeFile(dir / "docs" / "MainSettings.cfg");
    fs::remove_all(dir);
}

}  // namespace
