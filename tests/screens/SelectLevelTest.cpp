// The level list through the booted game: rows, locks, stars, start position and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "frame/CGS_Loading.h"
#include "engine/Audio.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "screens/CGS_SelectLevel.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

using screentest::InkBounds;
using screentest::Levels;
using screentest::WonRecord;

namespace {

class SelectLevelTest : public ::testing::Test {
protected:
    explicit SelectLevelTest(int pictureScale = 1) : g(configFor(pictureScale)) {}
    static GameHarness::Config configFor(int pictureScale) {
        GameHarness::Config c;
        c.scale = pictureScale;
        return c;
    }
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }

    CGS_SelectLevel& screen() { return *static_cast<CGS_SelectLevel*>(gsMgr->GetStateByName("SelectLevel")); }

    // Enters the list with n levels of which the first `won` have stored records.
    void enter(int n, int won, double endScores = 6500) {
        screen().levelsData = Levels(n, endScores);
        levelsDetailed = Value::table();
        for (int i = 1; i <= won; ++i) levelsDetailed.set(i, WonRecord(1300.0 * i));
        gsMgr->SetState("SelectLevel");
        g.step();
        ASSERT_EQ(g.state(), "SelectLevel");
    }

    // The screen y of row i's centre.
    float rowY(int i) { return screen().listOffset() + 50.f * float(i); }

    // The level the loading state was entered with (the switch follows the request in the
    // same frame when the request came from a touch).
    int requestedLevel() {
        if (gsMgr->pendingStateName() == "Loading") g.step();
        if (g.state() != "Loading") return 0;
        auto* loading = dynamic_cast<CGS_Loading*>(gsMgr->GetStateByName("Loading"));
        return loading ? loading->params["lvl"].asInt() : 0;
    }

    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }

    GameHarness g;
};

TEST_F(SelectLevelTest, RowsOpenUpToTheFirstUnwonLevelAndTheListStartsThere) {
    struct Case {
        int levels, won;
        float offset;  // the list's start position
    };
    const Case cases[] = {
        {8, 0, 68},              // first start: the upper limit
        {8, 2, 68},              // row 3 shows among the top rows: no row cut under the frame
        {8, 3, 68},              // row 4, the last whole row at the top
        {8, 4, 68 - 200},        // row 5 at the top
        {12, 5, 68 - 250},       // row 6 at the top
        {8, 7, 268 - 50 * 8},    // the last row open: the lower limit
        {8, 8, 268 - 50 * 8},    // everything won: still the lower limit
        {3, 0, 68},              // too few rows to scroll: the top
        {3, 2, 68},
    };
    for (const Case& c : cases) {
        enter(c.levels, c.won);
        const auto& rows = screen().rows();
        ASSERT_EQ(int(rows.size()), c.levels);
        for (int i = 1; i <= c.levels; ++i) {
            const auto& row = rows.at(i);
            const bool open = i <= c.won + 1;
            EXPECT_EQ(row.enabled, open) << "row " << i << " with " << c.won << " won";
            ASSERT_TRUE(row.LvlIcon && row.LvlText && row.LvlNum && row.Stars) << "row " << i;
            const std::string icon = row.LvlIcon->path();
            EXPECT_NE(icon.find(open ? "_Active.png" : "_NotActive.png"), std::string::npos) << icon;
            EXPECT_NE(row.LvlText->path().find(open ? "levelEnabled" : "levelDisabled"), std::string::npos);
            EXPECT_EQ(row.LvlNum->text(), std::to_string(i));
            // Records of 1300 * i against a five-star score of 6500: i stars, up to five.
            const std::string stars = "Stars_" + std::to_string(i <= c.won ? std::min(i, 5) : 0);
            EXPECT_NE(row.Stars->path().find(stars), std::string::npos) << row.Stars->path() << " row " << i;
        }
        EXPECT_FLOAT_EQ(screen().listOffset(), c.offset) << c.levels << " levels, " << c.won << " won";
    }
}

TEST_F(SelectLevelTest, TapOnAnOpenRowStartsThatLevel) {
    enter(8, 2);
    tapAt(200, rowY(3));
    EXPECT_EQ(requestedLevel(), 3);
}

TEST_F(SelectLevelTest, ATapOnALockedLevelClicksAndShakesItsPadlock) {
    enter(8, 2);
    auto& audio = static_cast<eng::RecordingAudio&>(g.engine().audio());
    auto clicks = [&] {
        int n = 0;
        for (const auto& e : audio.log())
            if (e.op == "playEvent" && e.path == "sounds/menu_click.wav") ++n;  // the buttons' click
        return n;
    };
    const auto& rows = screen().rows();
    ASSERT_TRUE(rows.at(4).Lock && rows.at(5).Lock);
    EXPECT_FALSE(rows.at(3).Lock);  // open rows have none
    const float home = rows.at(4).Lock->x;
    audio.clearLog();
    tapAt(200, rowY(4));  // the last row in the list area
    EXPECT_EQ(requestedLevel(), 0);
    EXPECT_EQ(clicks(), 1);
    float furthest = 0;
    for (int f = 0; f < 30; ++f) {
        g.step();
        furthest = std::max(furthest, std::abs(rows.at(4).Lock->x - home));
        EXPECT_EQ(rows.at(5).Lock->x, home);  // only the tapped level's padlock
    }
    EXPECT_GT(furthest, 1.5f);
    EXPECT_LE(furthest, 5.f);  // a small shake
    EXPECT_EQ(rows.at(4).Lock->x, home);  // and back in its place

    // Beside the list, or under it, no answer.
    audio.clearLog();
    tapAt(363, rowY(4));
    tapAt(200, 281);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(SelectLevelTest, TapsThatStartNothing) {
    enter(8, 2);
    struct Case {
        const char* what;
        float x, y;
    };
    const Case cases[] = {
        {"a locked row", 200, rowY(4)},
        {"left of the list area", 99, rowY(3)},
        {"right of the list area", 363, rowY(3)},
        {"below the list area", 200, 281},
    };
    for (const Case& c : cases) {
        tapAt(c.x, c.y);
        EXPECT_EQ(gsMgr->pendingStateName(), "") << c.what;
        EXPECT_EQ(g.state(), "SelectLevel") << c.what;
    }
}

TEST_F(SelectLevelTest, ReleaseOnTheBorderOfTwoRowsStartsTheHighlightedOneOnly) {
    enter(8, 2);
    const float border = rowY(2) + 25;  // row 2's band ends where row 3's begins
    g.touchDown(200, border);
    g.step();
    EXPECT_EQ(screen().highlightedRow(), 2);
    g.touchUp(200, border);
    g.step();
    EXPECT_EQ(requestedLevel(), 2);
}

TEST_F(SelectLevelTest, ADragStartsNoLevel) {
    enter(8, 2);
    const float y = rowY(2);
    g.touchDown(200, y);
    g.step();
    g.touchMove(200, y + 15);
    g.step();
    g.touchMove(200, y);
    g.step();
    g.touchUp(200, y);
    g.step();
    EXPECT_EQ(gsMgr->pendingStateName(), "");
    EXPECT_EQ(g.state(), "SelectLevel");
}

TEST_F(SelectLevelTest, OpenLevelsSwitchOpensEveryRowAtTheNextEntry) {
    screen().openLevels(true);
    enter(6, 1);
    for (const auto& [i, row] : screen().rows()) {
        EXPECT_TRUE(row.enabled) << i;
        if (i > 1) {
            EXPECT_NE(row.Stars->path().find("Stars_0"), std::string::npos) << i;
        }
    }
    screen().openLevels(false);
}

TEST_F(SelectLevelTest, BackButtonAndBackKeyReturnToTheMainMenu) {
    for (bool key : {false, true}) {
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        enter(8, 0);
        EXPECT_EQ(g.history(), (std::vector<std::string>{"MainMenu", "SelectLevel"}));
        if (key) g.key("back");
        else tapAt(440, 30);
        ASSERT_TRUE(g.stepUntilState("MainMenu", 5)) << (key ? "back key" : "back button");
        EXPECT_EQ(g.history(), (std::vector<std::string>{"MainMenu"}));
    }
}

TEST_F(SelectLevelTest, LeavingRemovesEveryPictureOfTheVisit) {
    enter(8, 3);
    const size_t before = g.visibleImages().size();
    EXPECT_GT(before, 8u * 3);
    gsMgr->SetState("MainMenu");
    ASSERT_TRUE(g.stepUntilState("MainMenu"));
    for (const std::string& path : g.visibleImages()) {
        EXPECT_EQ(path.find("GS_SelectLevel/"), std::string::npos) << path;
        EXPECT_EQ(path.find("Icons/"), std::string::npos) << path;
    }
}

// The rows' look at both picture scales.
class SelectLevelLook : public SelectLevelTest, public ::testing::WithParamInterface<int> {
protected:
    SelectLevelLook() : SelectLevelTest(GetParam()) {}
    // The box of everything a row draws.
    static eng::Bounds rowInk(const CGS_SelectLevel::Row& row) {
        eng::Bounds u{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto* img : {row.LvlIcon.get(), row.LvlText.get(), row.Stars.get(), row.Lock.get()}) {
            if (!img) continue;
            const auto ink = InkBounds(*img);
            if (!ink) continue;
            u = {std::min(u.xMin, ink->xMin), std::min(u.yMin, ink->yMin), std::max(u.xMax, ink->xMax),
                 std::max(u.yMax, ink->yMax)};
        }
        return u;
    }
    // A picture of the screen's folder, at either picture scale.
    eng::Image* picture(const std::string& stem) {
        eng::Image* img = g.findImage("GS_SelectLevel/" + stem + ".png");
        return img ? img : g.findImage("GS_SelectLevel/" + stem + "-x2.png");
    }
};

TEST_P(SelectLevelLook, NumbersInTheGameFontSitOnTheWordsBaselineAtItsSize) {
    enter(30, 24);  // open to 25, locked from 26
    for (int i : {1, 9, 10, 20, 25, 26, 28, 30}) {
        SCOPED_TRACE("level " + std::to_string(i));
        const auto& row = screen().rows().at(i);
        const eng::Text& num = *row.LvlNum;
        EXPECT_EQ(num.font(), g_font);
        EXPECT_NEAR(num.size() * num.yScale, CGS_SelectLevel::kWordLetterSize, 0.01);  // two figures too
        // The word's lettering: an open row's solid outline ends half a stroke below the
        // baseline; a locked row's plain ink ends on it.
        const auto word = InkBounds(*row.LvlText, 128);
        ASSERT_TRUE(word);
        const float wordBaseline = word->yMax - (row.enabled ? CGS_SelectLevel::kWordLetterSize * 0.08f : 0);
        const eng::Bounds b = num.contentBounds();
        EXPECT_NEAR(b.yMin + num.baseline() * num.yScale, wordBaseline, 0.75f);
        // After the word, a space away, and clear of the first star.
        EXPECT_GT(b.xMin, word->xMax);
        EXPECT_LT(b.xMin, word->xMax + 8);
        const auto stars = InkBounds(*row.Stars);
        ASSERT_TRUE(stars);
        EXPECT_LT(b.xMax + 1.2f + 1.5f, stars->xMin);  // the outline and a little air
    }
}

// The share of a picture's opaque pixels that have about the colour c.
double ShareInColour(const eng::Image& img, const eng::Color& c) {
    SDL_Surface* raw = IMG_Load((eng::engine().files().resourceDir() + "/" + img.path()).c_str());
    if (!raw) return 0;
    SDL_Surface* px = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    int opaque = 0, alike = 0;
    auto near = [](std::uint8_t v, float want) { return std::fabs(float(v) / 255 - want) < 0.05f; };
    for (int y = 0; y < px->h; ++y)
        for (int x = 0; x < px->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(px->pixels) + y * px->pitch + x * 4;
            if (p[3] < 255) continue;
            ++opaque;
            alike += near(p[0], c.r) && near(p[1], c.g) && near(p[2], c.b);
        }
    SDL_FreeSurface(px);
    return opaque ? double(alike) / opaque : 0;
}

TEST_P(SelectLevelLook, NumbersAreInTheColoursOfTheWordBesideThem) {
    enter(30, 2);
    for (int i : {1, 3, 4}) {  // open, open, locked
        SCOPED_TRACE("level " + std::to_string(i));
        const auto& row = screen().rows().at(i);
        EXPECT_GT(ShareInColour(*row.LvlText, row.LvlNum->color()), 0.2);
    }
}

TEST_P(SelectLevelLook, RowsKeepApartAndShowWholeAtBothEndsOfTheList) {
    for (int won : {0, 17}) {  // the upper limit, then the lower one
        SCOPED_TRACE(won ? "lower limit" : "upper limit");
        enter(18, won);
        const auto& rows = screen().rows();
        for (int i = 1; i < 18; ++i) EXPECT_LT(rowInk(rows.at(i)).yMax, rowInk(rows.at(i + 1)).yMin) << "rows " << i;
        ASSERT_TRUE(picture("top") && picture("down"));
        const auto top = InkBounds(*picture("top"), 128), bottom = InkBounds(*picture("down"), 128);
        ASSERT_TRUE(top && bottom);
        if (won == 0) EXPECT_GT(rowInk(rows.at(1)).yMin, top->yMax);
        else EXPECT_LT(rowInk(rows.at(18)).yMax, bottom->yMin);

        // The highlight spans the touched row's pictures and stays within its pitch.
        const int touched = won ? 17 : 1;
        g.touchDown(200, rowY(touched));
        g.step();
        ASSERT_EQ(screen().highlightedRow(), touched);
        ASSERT_TRUE(picture("selection"));
        const auto light = InkBounds(*picture("selection"));
        ASSERT_TRUE(light);
        const eng::Bounds row = rowInk(rows.at(touched));
        EXPECT_LE(light->xMin, row.xMin);
        EXPECT_GE(light->xMax, row.xMax);
        if (touched > 1) {
            EXPECT_GT(light->yMin, rowInk(rows.at(touched - 1)).yMax);
        }
        EXPECT_LT(light->yMax, rowInk(rows.at(touched + 1)).yMin);
        g.touchMove(200, rowY(touched) + 40);  // a drag: nothing starts
        g.touchUp(200, rowY(touched) + 40);
        g.step();
    }
}

INSTANTIATE_TEST_SUITE_P(PictureScales, SelectLevelLook, ::testing::Values(1, 2));

}  // namespace
