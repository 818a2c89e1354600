// The code's map names files and folders that exist: a move that leaves it behind fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Architecture, EveryPathItNamesExists) {
    const fs::path root = POMVALE_TEST_SOURCE_DIR;
    std::ifstream in(root / "ARCHITECTURE.md");
    ASSERT_TRUE(in) << "no ARCHITECTURE.md";
    std::stringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    // A path in backticks: a top folder of the tree, then more; a name made up of a placeholder
    // (<Kind>) or of choices ({h,cpp}) is a pattern, not a file.
    const std::regex path("`((engine|frame|anim|toolkit|online|gameplay|screens|src|devtools|data|tests|bench|packaging|"
                          "scripts)/[^` ]*)`");
    int named = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), path); it != std::sregex_iterator(); ++it) {
        const std::string p = (*it)[1];
        if (p.find_first_of("<{") != std::string::npos) continue;
        ++named;
        EXPECT_TRUE(fs::exists(root / p)) << p;
    }
    EXPECT_GT(named, 0) << "no path found: the pattern no longer reads the page";
}

}  // namespace
