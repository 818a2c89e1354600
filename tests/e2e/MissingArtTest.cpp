// The program with a creature's sprite set missing from its resource folder: it stops before
// it starts, with exit status 2 and one line naming the kind and the set.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/engine/Program.h"

namespace {

namespace fs = std::filesystem;

// Links every entry of `from` into `to`, but those that `skip` names.
template <class Skip>
void linkAll(const fs::path& from, const fs::path& to, Skip skip) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (!skip(e.path().filename().string())) fs::create_symlink(e.path(), to / e.path().filename());
}

TEST(MissingArt, StopsTheStartWithOneLineNamingTheKind) {
    const fs::path dir = fs::temp_directory_path() / ("pomvale-missing-art-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The build's resource folder without the fly's sprite set.
    const fs::path res = dir / "res", shipped = POMVALE_TEST_RES_DIR;
    linkAll(shipped, res, [](const std::string& n) { return n == "data"; });
    linkAll(shipped / "data", res / "data", [](const std::string& n) { return n == "anims"; });
    linkAll(shipped / "data" / "anims", res / "data" / "anims",
            [](const std::string& n) { return n.rfind("aoFly.", 0) == 0 || n.rfind("aoFly-x2.", 0) == 0; });

    const int rc = runProgram({POMVALE_TEST_BINARY, "--headless", "--platform", "desktop", "--frames", "5", "--data",
                               res.string(), "--documents", (dir / "docs").string()},
                              "", (dir / "out.txt").string());
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(readWholeFile(dir / "out.txt"), "pomvale: creature \"fly\": its sprite set \"aoFly\" is not in " +
                                                  res.string() + "/data/anims/ (aoFly.txt, .png, -x2.txt, -x2.png)\n");
    EXPECT_FALSE(fs::exists(dir / "docs" / "MainSettings.cfg"));
    fs::remove_all(dir);
}

}  // namespace
