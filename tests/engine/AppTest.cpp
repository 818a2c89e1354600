// The program's runner, headless: options, the script check before boot, frames, screenshot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/Engine.h"

namespace fs = std::filesystem;

namespace {

// Runs eng::runApp inside the test's own process, with a temporary folder for each test. run()
// adds a documents folder and the build's resources to the arguments and hands them to
// runAsGiven(), which makes an argv of them and passes a boot callback. That callback notes that
// it ran, the level it was given and the frames that follow, so a test can tell a run refused
// early from one that started the game. Two tests build their own argv, as they need another
// callback or an options check.
class AppTest : public ::testing::Test {
protected:
    AppTest() {
        // mkdtemp writes the unique name over the six X's, so it needs a buffer it can change.
        std::string tmpl = (fs::temp_directory_path() / "pomvale-app-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
    }
    ~AppTest() override { fs::remove_all(dir); }

    int run(std::vector<std::string> args) {
        // The documents folder is only named here, not made, so a run has to make it itself.
        args.insert(args.end(), {"--documents", dir + "/docs", "--data", POMVALE_TEST_RES_DIR});
        return runAsGiven(std::move(args));
    }
    int runAsGiven(std::vector<std::string> args) {
        args.insert(args.begin(), "pomvale");
        // The pointers lead into the strings of args, so args must not grow or move from here on.
        // The closing null is not counted in argc.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return eng::runApp(static_cast<int>(args.size()), argv.data(), [this](eng::Engine& e, const eng::Options& o) {
            booted = true;
            level = o.level;
            e.addFrameListener([this](const eng::FrameEvent&) { ++frames; });
        });
    }

    std::string dir;
    // Not reset between runs: a check for false after several of them covers them all.
    bool booted = false;
    int level = 0;
    long frames = 0;
};

}  // namespace

TEST_F(AppTest, RunsTheFramesAndWritesTheScreenshot) {
    const std::string shot = dir + "/out.png";
    EXPECT_EQ(run({"--headless", "--frames", "5", "--screenshot", shot, "--level", "4"}), 0);
    EXPECT_TRUE(booted);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_TRUE(fs::is_directory(dir + "/docs"));  // made when missing
}

TEST_F(AppTest, MalformedScriptStopsBeforeTheGameStarts) {
    // The first line is sound and the second is not, so the script has to be read past its first
    // command before boot for the run to stop with booted still false.
    std::ofstream(dir + "/bad.txt") << "at 10 tap 1 2\nat 20 squash 3 4\n";
    EXPECT_EQ(run({"--headless", "--frames", "5", "--input", dir + "/bad.txt"}), 2);
    EXPECT_FALSE(booted);
    EXPECT_EQ(run({"--headless", "--input", dir + "/missing.txt"}), 2);
    EXPECT_FALSE(booted);
}

// Paths that cannot serve end the run with one line that says why, before anything starts.
TEST_F(AppTest, UnusablePathsAreAClearErrorWithStatusTwo) {
    const std::string docs = dir + "/docs", res = POMVALE_TEST_RES_DIR;
    // Each link names the other, so following either never reaches a folder.
    fs::create_symlink(dir + "/loop-b", dir + "/loop-a");
    fs::create_symlink(dir + "/loop-a", dir + "/loop-b");
    std::ofstream(dir + "/plain.txt") << "x";
    fs::create_directory(dir + "/scripts");
    // One name of 300 characters, above the 255 that common file systems take.
    const std::string tooLong = dir + "/" + std::string(300, 'd') + "/docs";
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"documents a link loop", {"--documents", dir + "/loop-a", "--data", res}, "cannot use the documents folder"},
        {"documents too long a name", {"--documents", tooLong, "--data", res}, "cannot use the documents folder"},
        {"documents a file", {"--documents", dir + "/plain.txt", "--data", res}, "not a folder"},
        {"data a link loop", {"--documents", docs, "--data", dir + "/loop-a"}, "cannot use the resource folder"},
        {"data missing", {"--documents", docs, "--data", dir + "/no-such"}, "No such file or directory"},
        {"data too long a name", {"--documents", docs, "--data", tooLong}, "cannot use the resource folder"},
        {"input a folder", {"--documents", docs, "--data", res, "--input", dir + "/scripts"}, "is a folder"},
        {"input without end", {"--documents", docs, "--data", res, "--input", "/dev/zero"}, "is larger than"},
        {"input a link loop", {"--documents", docs, "--data", res, "--input", dir + "/loop-a"}, "cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "--headless");
        ::testing::internal::CaptureStderr();
        // Not run(), which would add a second --documents and --data to those under test.
        const int rc = runAsGiven(args);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 2);
        EXPECT_FALSE(booted);
        EXPECT_EQ(err.rfind("pomvale: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // The first line break has to be the last character too.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
    }
}

// The game's own check of the options stops the run as a bad option does.
TEST_F(AppTest, OptionsTheGameCannotTakeAreAClearErrorWithStatusTwo) {
    std::vector<std::string> args{"pomvale", "--headless", "--level", "7", "--frames", "1", "--documents",
                                  dir + "/docs", "--data", POMVALE_TEST_RES_DIR};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    auto boot = [&](eng::Engine&, const eng::Options&) { booted = true; };
    // False stops the run before boot, and runApp prints the text with the program's name in
    // front: level 7 gives status 2, level 5 passes.
    auto check = [](const eng::Options& o, std::string& error) {
        if (o.level > 5) error = "--level wants 1 to 5";
        return o.level <= 5;
    };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(eng::runApp(static_cast<int>(args.size()), argv.data(), boot, check), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "pomvale: --level wants 1 to 5\n");
    EXPECT_FALSE(booted);
    EXPECT_FALSE(fs::exists(dir + "/docs"));  // nothing started
    // argv[3] points at this string's characters. The new value is as long as the old one, so it
    // is written over them in place and argv still holds.
    args[3] = "5";
    EXPECT_EQ(eng::runApp(static_cast<int>(args.size()), argv.data(), boot, check), 0);
    EXPECT_TRUE(booted);
}

TEST_F(AppTest, BadOptionExitsWithTwoHelpAndVersionWithZero) {
    EXPECT_EQ(run({"--headless", "--frames"}), 2);
    EXPECT_EQ(run({"--help"}), 0);
    for (const char* version : {"--version", "-v"}) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(run({version}), 0);
        // MatchesRegex wants the whole output to match, so nothing else may be printed.
        EXPECT_THAT(::testing::internal::GetCapturedStdout(), ::testing::MatchesRegex("pomvale [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    }
    EXPECT_FALSE(booted);
}

TEST_F(AppTest, QuitEndsTheRun) {
    std::vector<std::string> args{"pomvale", "--headless", "--documents", dir + "/docs",
                                  "--data", POMVALE_TEST_RES_DIR};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    long seen = 0;
    const int rc = eng::runApp(static_cast<int>(args.size()), argv.data(), [&](eng::Engine& e, const eng::Options&) {
        // No --frames is given, so quit() is what ends this run. seen takes the number of each
        // frame, and its staying at 3 shows that no frame came after the call.
        e.addFrameListener([&](const eng::FrameEvent& f) {
            seen = f.frame;
            if (f.frame == 3) e.quit();
        });
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(seen, 3);
}
