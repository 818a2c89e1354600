// The generated pictures: every manifest entry exists at 1x and 2x with the manifest's size,
// and the names the game builds from stems and text values are all covered.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/Startup.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string path;
    int width = 0, height = 0;
    int line = 0;
};

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

const fs::path& resDir() {
    static const fs::path dir = POMVALE_TEST_RES_DIR;
    return dir;
}

// Reads the installed manifest on its own terms (not through the generator's code).
std::vector<Entry> readManifest(std::string& problem) {
    std::vector<Entry> out;
    std::ifstream in(resDir() / "data" / "sprites" / "manifest.txt");
    if (!in) {
        problem = "manifest not installed in the resource folder";
        return out;
    }
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n) {
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, '|');) cols.push_back(trim(c));
        Entry e;
        e.line = n;
        if (cols.size() == 5) {
            e.path = cols[0];
            std::istringstream size(cols[1]);
            size >> e.width >> e.height;
        }
        if (e.path.empty() || e.width <= 0 || e.height <= 0) {
            problem = "manifest line " + std::to_string(n) + " is malformed: " + line;
            return out;
        }
        out.push_back(e);
    }
    return out;
}

fs::path fileOf(const std::string& path, bool twin) {
    std::string rel = twin ? path.substr(0, path.size() - 4) + "-x2.png" : path;
    if (!rel.empty() && rel[0] == '/') return resDir() / rel.substr(1);
    return resDir() / "data" / "sprites" / rel;
}

struct PngSize {
    bool ok = false;
    std::string problem;
    std::uint32_t width = 0, height = 0;
};

// Width and height from the IHDR chunk: bytes 16-23, big-endian.
PngSize readPngSize(const fs::path& file) {
    PngSize r;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.problem = "missing";
        return r;
    }
    std::array<unsigned char, 24> b{};
    in.read(reinterpret_cast<char*>(b.data()), b.size());
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (in.gcount() != 24 || !std::equal(sig, sig + 8, b.begin()) || std::string(b.begin() + 12, b.begin() + 16) != "IHDR") {
        r.problem = "not a PNG";
        return r;
    }
    auto be = [&](int at) {
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    r.width = be(16);
    r.height = be(20);
    r.ok = true;
    return r;
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        entries = readManifest(problem);
        ASSERT_TRUE(problem.empty()) << problem;
        ASSERT_FALSE(entries.empty());
        for (const auto& e : entries) paths.insert(e.path);
    }
    std::vector<Entry> entries;
    std::set<std::string> paths;
};

TEST_F(Pictures, EveryPictureExistsAtBothResolutionsWithItsSize) {
    for (const auto& e : entries) {
        for (bool twin : {false, true}) {
            int k = twin ? 2 : 1;
            fs::path file = fileOf(e.path, twin);
            PngSize s = readPngSize(file);
            ASSERT_TRUE(s.ok) << file << ": " << s.problem << " (manifest line " << e.line << ")";
            EXPECT_EQ(s.width, std::uint32_t(e.width * k)) << file;
            EXPECT_EQ(s.height, std::uint32_t(e.height * k)) << file;
        }
    }
}

TEST_F(Pictures, ManifestListsEachPictureOnce) {
    EXPECT_EQ(paths.size(), entries.size());
}

// Names the game forms at run time from stems, level backgrounds and text values; a gap here
// is a picture that silently fails to show.
TEST_F(Pictures, NamesTheGameBuildsAreAllPainted) {
    std::vector<std::string> wanted = {"/Default-Landscape.png", "dark_background.png", "SceneCrack.png",
                                       "GameOver.png", "Shadow.png", "Darkness.png", "splash.png", "fly_shadow.png",
                                       "free_power.png", "no_power.png", "free.png"};
    for (int i = 1; i <= 6; ++i) {
        std::string bg = "Background" + std::to_string(i);
        wanted.push_back("LvlBackgrounds/" + bg + ".png");
        wanted.push_back("LvlBackgrounds/Icons/" + bg + "_Active.png");
        wanted.push_back("LvlBackgrounds/Icons/" + bg + "_NotActive.png");
    }
    for (const char* img : {"fly", "bomb", "shield"})
        for (const char* look : {"_icon.png", "_icon_active.png", "_icon_zero.png"})
            wanted.push_back(std::string("Special/") + img + look);
    // Yes/no popup stems get "Disabled.png".
    for (const char* stem : {"GS_MainMenu/PopUpExit_yes", "GS_MainMenu/PopUpExit_no", "GS_MainMenu/PopUpexpert",
                             "GS_MainMenu/PopUpbeginner"})
        wanted.push_back(std::string(stem) + "Disabled.png");
    // Text values joined to their screens' folders.
    for (const char* name : {"GS_MainMenu/PopUpExit_Text.png", "ResetLevelsPopup/PopUpReset_Text.png", "GameOver.png",
                             "GS_SelectLevel/levelEnabled.png", "GS_SelectLevel/levelDisabled.png",
                             "GS_SendScore/FHeaderDisabled.png", "GS_SendScore/FHeaderEnabled.png",
                             "GS_SendScore/THeaderDisabled.png", "GS_SendScore/THeaderEnabled.png",
                             "GS_Rate/yes_disabled.png", "GS_Rate/yes_enabled.png", "GS_Rate/no_disabled.png",
                             "GS_Rate/no_enabled.png", "GS_Rate/later_disabled.png", "GS_Rate/later_enabled.png"})
        wanted.push_back(name);
    for (int stars = 0; stars <= 5; ++stars) wanted.push_back("GS_SelectLevel/Stars_" + std::to_string(stars) + ".png");
    // Pressed main-menu pictures carry a blank before "_press".
    for (const char* b : {"play", "high-score", "credits", "options"})
        wanted.push_back(std::string("GS_MainMenu2/") + b + " _press.png");
    wanted.push_back("GS_TotalScore2/reset down.png");
    for (const auto& name : wanted) EXPECT_TRUE(paths.count(name)) << name << " is not in the manifest";
}

struct AlphaStats {
    bool ok = false;
    long pixels = 0, clear = 0, partial = 0, solid = 0;
};

// Decoded through SDL_image (tests only; the game reads pictures through the engine); the
// rows from `firstRow` down.
AlphaStats alphaOf(const fs::path& file, int firstRow = 0) {
    AlphaStats st;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return st;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return st;
    for (int y = firstRow; y < rgba->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            unsigned a = row[x * 4 + 3];
            ++st.pixels;
            if (a == 0) ++st.clear;
            else if (a == 255) ++st.solid;
            else ++st.partial;
        }
    }
    SDL_FreeSurface(rgba);
    st.ok = true;
    return st;
}

// Scenery must cover the screen without holes (a hole shows the black stage); pictures
// laid over play must let it show through, at both resolutions.
TEST(PictureAlpha, ScenesAreOpaqueAndOverlaysSeeThrough) {
    enum Look { Opaque, SeeThrough };
    const std::vector<std::pair<std::string, Look>> cases = {
        {"/Default-Landscape.png", Opaque},
        {"LvlBackgrounds/Background1.png", Opaque}, {"LvlBackgrounds/Background2.png", Opaque},
        {"LvlBackgrounds/Background3.png", Opaque}, {"LvlBackgrounds/Background4.png", Opaque},
        {"LvlBackgrounds/Background5.png", Opaque}, {"LvlBackgrounds/Background6.png", Opaque},
        {"GS_SendScore/FHeader.png", Opaque},       {"GS_SendScore/THeader.png", Opaque},
        {"dark_background.png", SeeThrough},        {"Shadow.png", SeeThrough},
        {"Darkness.png", SeeThrough},               {"SceneCrack.png", SeeThrough},
        {"crack_01.png", SeeThrough},               {"crack_02.png", SeeThrough},
        {"crack_03.png", SeeThrough},               {"splash.png", SeeThrough},
        {"Special/shield.png", SeeThrough},         {"fly_shadow.png", SeeThrough},
        {"GameOver.png", SeeThrough},
    };
    for (const auto& [path, look] : cases) {
        for (bool twin : {false, true}) {
            fs::path file = fileOf(path, twin);
            AlphaStats st = alphaOf(file);
            ASSERT_TRUE(st.ok) << file << ": " << IMG_GetError();
            if (look == Opaque) {
                EXPECT_EQ(st.solid, st.pixels) << file << " has see-through pixels";
            } else {
                // Mostly see-through: fewer than half of the pixels fully cover what lies below.
                EXPECT_LT(st.solid * 2, st.pixels) << file << " hides too much of the play";
                EXPECT_GT(st.partial + st.solid, 0) << file << " is empty";
            }
        }
    }
}

// A help card ends at the bottom of the screen, where the level's advert strip covers it: all
// the card shows must stand above the strip.
TEST_F(Pictures, HelpCardsLeaveTheAdvertStripClear) {
    constexpr int kStripH = static_cast<int>(kAdStripH);
    bool any = false;
    for (const auto& e : entries) {
        if (e.path.rfind("HelpPopups/", 0) != 0) continue;
        any = true;
        for (bool twin : {false, true}) {
            const fs::path file = fileOf(e.path, twin);
            const AlphaStats st = alphaOf(file, (e.height - kStripH) * (twin ? 2 : 1));
            ASSERT_TRUE(st.ok) << file << ": " << IMG_GetError();
            EXPECT_EQ(st.clear, st.pixels) << file << " shows something under the advert strip";
        }
    }
    EXPECT_TRUE(any) << "no help card in the manifest";
}

}  // namespace
