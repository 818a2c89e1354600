// The installed game: `cmake --install` of this build into a temporary prefix, then the
// installed program started from an unrelated folder, as a menu entry starts it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "tests/support/engine/Program.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    std::set<Uint32> colours;
};

// Decoded through SDL_image; no picture gives width 0.
Picture decode(const fs::path& file) {
    Picture p;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        p.colours.insert(row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return p;
}

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("pomvale-install-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "elsewhere");
        installStatus_ = runProgram({POMVALE_TEST_CMAKE, "--install", POMVALE_TEST_BUILD_DIR, "--prefix",
                                     prefix().string()},
                                    "", (root_ / "install.log").string());
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override { ASSERT_EQ(installStatus_, 0) << readWholeFile(root_ / "install.log"); }

    static fs::path prefix() { return root_ / "prefix"; }

    static inline fs::path root_;
    static inline int installStatus_ = -1;
};

// Only the program, its resources, its menu entry, icons, metadata, manual page and
// documents: no test, benchmark or tool.
TEST_F(Installed, HoldsTheProgramResourcesMenuEntryIconsAndDocuments) {
    const std::set<std::string> tops = {"bin/pomvale",
                                        "share/applications/pomvale.desktop",
                                        "share/metainfo/org.example.pomvale.metainfo.xml",
                                        "share/man/man6/pomvale.6.gz",
                                        "share/doc/pomvale/copyright",
                                        "share/doc/pomvale/changelog.gz"};
    std::set<std::string> icons;
    for (int side : {16, 32, 48, 64, 128, 256}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        icons.insert("share/icons/hicolor/" + size + "/apps/pomvale.png");
    }
    const std::string scalable = "share/icons/hicolor/scalable/apps/pomvale.svg";
    std::set<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(prefix())) {
        if (e.is_directory() && !e.is_symlink()) continue;
        const std::string rel = e.path().lexically_relative(prefix()).string();
        EXPECT_TRUE(tops.count(rel) || icons.count(rel) || rel == scalable || rel.rfind("share/pomvale/", 0) == 0)
            << rel;
        found.insert(rel);
    }
    for (const auto& rel : tops) EXPECT_TRUE(found.count(rel)) << rel;
    for (const auto& rel : icons) {
        const int side = std::stoi(rel.substr(rel.find("hicolor/") + 8));
        const Picture icon = decode(prefix() / rel);
        EXPECT_EQ(icon.width, side) << rel;
        EXPECT_EQ(icon.height, side) << rel;
        EXPECT_GT(icon.colours.size(), side < 32 ? 50u : 100u) << rel;
    }
    // The vector icon: paths on a 64-pixel page, no picture inside, and it draws.
    const std::string svg = readWholeFile(prefix() / scalable);
    EXPECT_NE(svg.find("viewBox=\"0 0 64 64\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "the vector icon holds a bitmap";
    const Picture drawn = decode(prefix() / scalable);
    EXPECT_EQ(drawn.width, 64);
    EXPECT_GT(drawn.colours.size(), 100u);
    // The fonts are the system's, reached through the resource folder.
    for (const char* font : {"rolina.ttf", "DejaVuSans.ttf"})
        EXPECT_TRUE(fs::is_regular_file(prefix() / "share/pomvale/fonts" / font)) << font;
    EXPECT_TRUE(fs::is_regular_file(prefix() / "share/pomvale/data/sprites/GS_MainMenu2/main-menu.png"));
}

TEST_F(Installed, MenuEntryNamesTheProgramAndItsIcon) {
    const fs::path entry = prefix() / "share/applications/pomvale.desktop";
    std::ifstream in(entry);
    std::map<std::string, std::string> keys;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    while (std::getline(in, line))
        if (auto eq = line.find('='); eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Pomvale");
    EXPECT_FALSE(keys["Comment"].empty());
    EXPECT_EQ(keys["Categories"], "Game;ArcadeGame;");
    EXPECT_TRUE(fs::exists(prefix() / "bin" / keys["Exec"])) << keys["Exec"];
    EXPECT_TRUE(fs::exists(prefix() / "share/icons/hicolor/48x48/apps" / (keys["Icon"] + ".png"))) << keys["Icon"];

    const fs::path log = root_ / "validate.log";
    const int rc = runProgram({"desktop-file-validate", entry.string()}, "", log.string());
    if (rc == -1 || rc == 127) {
        std::printf("desktop-file-validate is not installed; the entry was only read\n");
    } else {
        EXPECT_EQ(rc, 0) << readWholeFile(log);
        EXPECT_EQ(readWholeFile(log), "");
    }
}

// Started from a folder that has nothing to do with it, it finds share/pomvale from its own
// place and draws the menu in the game's pictures and fonts.
TEST_F(Installed, StartsFromAnotherFolderAndDrawsTheMenu) {
    const fs::path out = root_ / "run.log";
    const int rc = runProgram({(prefix() / "bin/pomvale").string(), "--headless", "--platform", "desktop",
                               "--documents", (root_ / "docs").string(), "--window", "480x320", "--frames", "60",
                               "--screenshot", "menu.png"},
                              (root_ / "elsewhere").string(), out.string());
    const std::string log = readWholeFile(out);
    ASSERT_EQ(rc, 0) << log;
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    EXPECT_EQ(log.find("picture "), std::string::npos) << log;
    const Picture shot = decode(root_ / "elsewhere/menu.png");
    EXPECT_EQ(shot.width, 480);
    EXPECT_EQ(shot.height, 320);
    EXPECT_GT(shot.colours.size(), 500u) << "the menu was not drawn";

    const fs::path version = root_ / "version.log";
    EXPECT_EQ(runProgram({(prefix() / "bin/pomvale").string(), "--version"}, (root_ / "elsewhere").string(),
                         version.string()),
              0);
    EXPECT_EQ(readWholeFile(version), "pomvale " POMVALE_TEST_VERSION "\n");
}

// A copy of the program with no resources beside it or above it says where it looked.
TEST_F(Installed, WithoutResourcesSaysWhereItLookedAndStops) {
    const fs::path lone = root_ / "lone" / "bin";
    fs::create_directories(lone);
    std::error_code ec;
    fs::create_hard_link(prefix() / "bin/pomvale", lone / "pomvale", ec);
    if (ec) fs::copy_file(prefix() / "bin/pomvale", lone / "pomvale");
    const fs::path out = root_ / "lone.log";
    const int rc = runProgram({(lone / "pomvale").string(), "--headless", "--frames", "1"},
                              (root_ / "elsewhere").string(), out.string());
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(readWholeFile(out), "pomvale: no resource folder: looked in " + (lone / "res").string() + " and " +
                                (root_ / "lone/share/pomvale").string() + "; give one with --data DIR\n");
}

// What is under a folder: each path with what it is (a file and its size, a link and where
// it points, a folder).
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> t;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = e.path().lexically_relative(root).string();
        if (e.is_symlink())
            t[rel] = "link to " + fs::read_symlink(e.path()).string();
        else if (e.is_directory())
            t[rel] = "folder";
        else
            t[rel] = "file of " + std::to_string(e.file_size()) + " bytes";
    }
    return t;
}

// `cmake --install` into a prefix, then the build's uninstall target: the place is as it was,
// whether the prefix was not there, empty, or already held folders and files of other
// programs that the install shares and must leave, and after a second install over the first.
TEST(Uninstall, LeavesThePrefixAsItWas) {
    const fs::path root = fs::temp_directory_path() / ("pomvale-uninstall-" + std::to_string(::getpid()));
    const fs::path place = root / "place", prefix = place / "prefix";
    const struct {
        const char* what;
        std::function<void()> before;
        int installs = 1;
    } cases[] = {
        {"no prefix yet", [] {}},
        {"an empty prefix", [&] { fs::create_directories(prefix); }},
        {"no prefix yet, installed twice", [] {}, 2},
        {"a prefix shared with other programs",
         [&] {
             fs::create_directories(prefix / "bin");  // empty, as the install finds it
             fs::create_directories(prefix / "share/man/man6");
             fs::create_directories(prefix / "share/icons/hicolor/48x48/apps");
             fs::create_directories(prefix / "share/applications");
             std::ofstream(prefix / "share/applications/other game.desktop") << "[Desktop Entry]\n";
             fs::create_symlink("other game.desktop", prefix / "share/applications/other.desktop");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(place);
        c.before();
        const auto before = tree(place);
        const fs::path log = root / "log";
        for (int i = 0; i < c.installs; ++i) {
            ASSERT_EQ(runProgram({POMVALE_TEST_CMAKE, "--install", POMVALE_TEST_BUILD_DIR, "--prefix", prefix.string()},
                                 "", log.string()),
                      0)
                << readWholeFile(log);
        }
        const auto installed = tree(place);
        EXPECT_TRUE(installed.count("prefix/bin/pomvale"));
        EXPECT_TRUE(installed.count("prefix/share/pomvale/fonts/rolina.ttf"));
        EXPECT_TRUE(installed.count("prefix/share/pomvale/data/sprites/GS_MainMenu2/play _press.png"));
        ASSERT_EQ(runProgram({POMVALE_TEST_CMAKE, "--build", POMVALE_TEST_BUILD_DIR, "--target", "uninstall"}, "",
                             log.string()),
                  0)
            << readWholeFile(log);
        EXPECT_EQ(tree(place), before) << readWholeFile(log);
    }
    fs::remove_all(root);
}

}  // namespace
