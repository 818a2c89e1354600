// The program with a level file that does not read: it stops before it starts, with exit
// status 2 and one line naming the file, the line and the key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/engine/Program.h"

namespace {

namespace fs = std::filesystem;

TEST(BrokenLevel, StopsTheStartWithOneLineNamingFileLineAndKey) {
    const fs::path dir = fs::temp_directory_path() / ("pomvale-broken-level-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The build's resource folder, but for a level folder of its own.
    const fs::path res = dir / "res", shipped = POMVALE_TEST_RES_DIR;
    fs::create_directories(res / "levels");
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "levels") fs::create_symlink(e.path(), res / e.path().filename());
    for (const auto& e : fs::directory_iterator(shipped / "levels"))
        fs::copy_file(e.path(), res / "levels" / e.path().filename());
    const fs::path broken = res / "levels" / "02-orchard-worms.toml";
    std::string text = readWholeFile(broken);
    ASSERT_NE(text.find("\nhealth = "), std::string::npos);
    text.replace(text.find("\nhealth = "), 9, "\nhelth = ");
    std::ofstream(broken, std::ios::trunc) << text;
    const int line = 1 + int(std::count(text.begin(), text.begin() + long(text.find("helth")), '\n'));

    const int rc = runProgram({POMVALE_TEST_BINARY, "--headless", "--platform", "desktop", "--frames", "5", "--data",
                               res.string(), "--documents", (dir / "docs").string()},
                              "", (dir / "out.txt").string());
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(readWholeFile(dir / "out.txt"),
              "pomvale: " + broken.string() + ":" + std::to_string(line) + ": unknown key \"helth\"\n");
    // Nothing started: no settings were written.
    EXPECT_FALSE(fs::exists(dir / "docs" / "MainSettings.cfg"));
    fs::remove_all(dir);
}

}  // namespace
