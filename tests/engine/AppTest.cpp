// The program's runner, headless: options, the script check before boot, frames, screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/Engine.h"

namespace fs = std::filesystem;

namespace {

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        std::string tmpl = (fs::temp_directory_path() / "pomvale-app-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
    }
    ~AppTest() override { fs::remove_all(dir); }

    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "pomvale");
        args.insert(args.end(), {"--documents", dir + "/docs", "--data", POMVALE_TEST_RES_DIR});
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
    std::ofstream(dir + "/bad.txt") << "at 10 tap 1 2\nat 20 squash 3 4\n";
    EXPECT_EQ(run({"--headless", "--frames", "5", "--input", dir + "/bad.txt"}), 2);
    EXPECT_FALSE(booted);
    EXPECT_EQ(run({"--headless", "--input", dir + "/missing.txt"}), 2);
    EXPECT_FALSE(booted);
}

TEST_F(AppTest, BadOptionExitsWithTwoAndHelpWithZero) {
    EXPECT_EQ(run({"--headless", "--frames"}), 2);
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_FALSE(booted);
}

TEST_F(AppTest, QuitEndsTheRun) {
    std::vector<std::string> args{"pomvale", "--headless", "--documents", dir + "/docs",
                                  "--data", POMVALE_TEST_RES_DIR};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    long seen = 0;
    const int rc = eng::runApp(static_cast<int>(args.size()), argv.data(), [&](eng::Engine& e, const eng::Options&) {
        e.addFrameListener([&](const eng::FrameEvent& f) {
            seen = f.frame;
            if (f.frame == 3) e.quit();
        });
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(seen, 3);
}
