// The result screen: its figures, its buttons after a win and a loss, the touch block and the
// cross-promotion popup.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/CGameStateManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "gameplay/LevelData.h"
#include "screens/CGS_LevelWin.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

using screentest::TextsIn;
using screentest::WonRecord;

namespace {

Value endParams(int lvl, const Value& scores, bool enableNext, int result) {
    return Value::table({{"scores", scores},
                         {"bg", "data/sprites/LvlBackgrounds/Background1.png"},
                         {"lvl", lvl},
                         {"enableNext", enableNext},
                         {"result", result}});
}

bool hasText(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

class LevelWinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }
    CGS_LevelWin& screen() { return *static_cast<CGS_LevelWin*>(gsMgr->GetStateByName("LevelWin")); }
    void enter(const Value& params) {
        gsMgr->SetState("LevelWin", params);
        g.step();
        ASSERT_EQ(g.state(), "LevelWin");
    }
    // Past the half second in which touches are ignored.
    void enterAndWait(const Value& params) {
        enter(params);
        g.stepMs(520);
    }
    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }
    GameHarness g;
};

TEST_F(LevelWinTest, FiguresOfTheRunTheLevelAndAllStoredLevels) {
    const int levels = int(getLevelData().length());
    const int endFruits = getLevelData()[1]["endFruits"].asInt();
    char fruitCounter[32];
    std::snprintf(fruitCounter, sizeof fruitCounter, "(05/%02d)", endFruits);

    // Stored: level 1 at 2100 + 500 + 300 - 160 = 2740 (its Total is not read), level 2 at 1000.
    Value best = WonRecord(2100, 500, 300, 0, 160);
    best.set("Total", 1);
    levelsDetailed = Value::table({{1, best}, {2, WonRecord(1000)}});

    struct Case {
        const char* what;
        Value run;
        std::vector<std::string> shown, absent;
    };
    const Case cases[] = {
        {"every kind scored", WonRecord(1050, 1500, 412, 0, 320, 4123, 5, 3),
         {"1/" + std::to_string(levels), "6765", "2740", "3740", "1050", fruitCounter, "412", "1500", "-320", "4123"},
         {}},
        {"fruits only", WonRecord(1050, 0, 0, 0, 0, 0, 5, 0),
         {"1050", fruitCounter, "0"},
         {"-0"}},
    };
    for (const Case& c : cases) {
        enter(endParams(1, c.run, false, 0));
        const auto texts = TextsIn(*sg_background);
        for (const auto& t : c.shown) EXPECT_TRUE(hasText(texts, t)) << c.what << ": no " << t;
        for (const auto& t : c.absent) EXPECT_FALSE(hasText(texts, t)) << c.what << ": " << t;
        // Without creature points neither creature text shows: only three large figures and
        // the small ones remain.
        if (c.run["Worms"]["scores"].asNumber() == 0) {
            EXPECT_EQ(texts.size(), 7u) << c.what;
        }
    }
}

TEST_F(LevelWinTest, CountersShowTwoDigitsAtLeast) {
    Value run = WonRecord(100, 500, 0, 0, 0, 0, 123, 7);
    enter(endParams(1, run, false, 0));
    const auto texts = TextsIn(*sg_background);
    const int endEnemies = getLevelData()[1]["endEnemies"].asInt();
    char worms[32];
    std::snprintf(worms, sizeof worms, "(07/%02d)", endEnemies);
    EXPECT_TRUE(hasText(texts, worms));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("(123/", 0) == 0; }));
}

// The visible text under `obj` that reads `text`; null when none.
const eng::Text* findText(const eng::DisplayObject& obj, const std::string& text) {
    if (!obj.isVisible) return nullptr;
    if (obj.kind() == eng::DisplayObject::Kind::Text) {
        const auto& t = static_cast<const eng::Text&>(obj);
        return t.text() == text ? &t : nullptr;
    }
    if (obj.kind() == eng::DisplayObject::Kind::Group)
        for (const auto& c : static_cast<const eng::Group&>(obj).children())
            if (const eng::Text* t = findText(*c, text)) return t;
    return nullptr;
}

TEST_F(LevelWinTest, LongFiguresStayInTheirColumnsOnTheirLines) {
    // A fruit score as wide as the room before its counter, a creature score wider still,
    // and an overall total of many levels.
    Value run = WonRecord(5990, 123456, 400, 0, 987650, 0, 25, 12);
    levelsDetailed = Value::table({{1, WonRecord(9999999)}, {2, WonRecord(1)}});
    enter(endParams(1, run, true, 0));
    struct Case {
        const char* text;
        float x, right;  // the column
    };
    const Case cases[] = {
        {"5990", 150, 200},        // before the fruit counter
        {"123456", 150, 200},      // before the creature counter
        {"(25/25)", 200, 283},     // before the clock
        {"-987650", 315, 416},     // inside the paper
        {"9999999", 320, 416},     // best
        {"10000000", 280, 416},    // overall
    };
    for (const Case& c : cases) {
        const eng::Text* t = findText(*sg_background, c.text);
        ASSERT_NE(t, nullptr) << c.text;
        const eng::Bounds b = t->contentBounds();
        EXPECT_NEAR(b.xMin, c.x, 0.01f) << c.text << " keeps its left end";
        EXPECT_LE(b.xMax, c.right) << c.text;
    }
    // A shrunk figure keeps the baseline of its row's other large figure (the same font
    // and size: the same bottom when unshrunk).
    const eng::Text* fruits = findText(*sg_background, "5990");
    const eng::Text* time = findText(*sg_background, "400");
    ASSERT_TRUE(fruits && time);
    const float fruitsBase = fruits->contentBounds().yMax, timeBase = time->contentBounds().yMax;
    EXPECT_LT(fruits->xScale, time->xScale);
    // Bottoms differ by the shrunk descent only: a small part of the line.
    EXPECT_NEAR(fruitsBase, timeBase, 0.2f * (time->contentBounds().yMax - time->contentBounds().yMin));
    EXPECT_LE(fruitsBase, timeBase);
}

// The board's art has an icon just left of each figure that stands without a word: the
// dark outline of a drawing there, not bare paper.
TEST_F(LevelWinTest, EveryFigureWithoutAWordHasItsIconBeside) {
    enter(endParams(16, WonRecord(1450, 2660, 1300, 0, 320, 8246, 21, 12), true, 0));
    const eng::Image* board = g.findImage("GS_LevelWin2/plank.png");
    ASSERT_NE(board, nullptr);
    SDL_Surface* raw = IMG_Load((g.engine().files().resourceDir() + "/" + board->path()).c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* px = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const eng::Bounds b = board->contentBounds();
    // Dark pixels in the box of screen points left of a figure's left end.
    auto darkLeftOf = [&](const eng::Text& figure) {
        const eng::Bounds f = figure.contentBounds();
        const float kx = float(px->w) / b.width(), ky = float(px->h) / b.height();
        int dark = 0;
        for (int y = int((f.yMin - b.yMin) * ky); y < int((f.yMax - b.yMin) * ky); ++y)
            for (int x = int((f.xMin - 34 - b.xMin) * kx); x < int((f.xMin - 2 - b.xMin) * kx); ++x) {
                const auto* p = static_cast<const std::uint8_t*>(px->pixels) + y * px->pitch + x * 4;
                dark += p[3] == 255 && p[0] + p[1] + p[2] < 3 * 90;
            }
        return dark;
    };
    for (const char* figure : {"1450", "1300", "2660", "-320", "8246"}) {
        const eng::Text* t = findText(*sg_background, figure);
        ASSERT_NE(t, nullptr) << figure;
        EXPECT_GT(darkLeftOf(*t), 20) << figure;
    }
    SDL_FreeSurface(px);
}

TEST_F(LevelWinTest, FiguresBesideTheBoardsWordsShareTheirLine) {
    levelsDetailed = Value::table({{1, WonRecord(2100)}});
    enter(endParams(1, WonRecord(100), false, 0));
    // Run score and best: one line, the same size; overall and level each on their own word.
    const eng::Text* run = findText(*sg_background, "100");
    const eng::Text* best = findText(*sg_background, "2100");
    ASSERT_TRUE(run && best);
    EXPECT_FLOAT_EQ(run->contentBounds().yMin, best->contentBounds().yMin);
    EXPECT_EQ(run->font(), g_font);
    EXPECT_EQ(best->font(), g_font);
}

TEST_F(LevelWinTest, ButtonRowIsCentredOnTheBoardAndOnOneLine) {
    for (bool next : {true, false}) {
        enter(endParams(1, WonRecord(100), next, next ? 0 : 1));
        std::vector<eng::Bounds> row;
        for (const char* pic : {"GS_LevelWin2/replay.png", "GS_LevelWin2/main_menu.png", "GS_LevelWin2/continue.png"}) {
            const eng::Image* img = g.findImage(pic);
            if (!next && std::string(pic).find("continue") != std::string::npos) {
                EXPECT_EQ(img, nullptr);
                continue;
            }
            ASSERT_NE(img, nullptr) << pic;
            row.push_back(img->contentBounds());
        }
        // The buttons keep their own sizes.
        EXPECT_FLOAT_EQ(row[0].xMax - row[0].xMin, 61);
        EXPECT_FLOAT_EQ(row[1].xMax - row[1].xMin, 95);
        EXPECT_NEAR((row.front().xMin + row.back().xMax) / 2, 240, 0.01f) << "next " << next;
        const float gap = row[1].xMin - row[0].xMax;
        EXPECT_GT(gap, 20);
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_NEAR(row[i].xMin - row[i - 1].xMax, gap, 0.01f) << "next " << next;
            EXPECT_NEAR(row[i].yMin + row[i].yMax, row[0].yMin + row[0].yMax, 0.01f) << "next " << next;
        }
        EXPECT_FLOAT_EQ(row[0].yMin, 250);  // the tallest keeps its place
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
    }
}

TEST_F(LevelWinTest, CreaturePointsOfFliesAloneStillShow) {
    Value run = WonRecord(100, 0, 0, 0, 0, 0, 5, 0);
    run["Flies"].set("scores", 250);
    run["Flies"].set("count", 2);
    enter(endParams(1, run, false, 0));
    const auto texts = TextsIn(*sg_background);
    EXPECT_TRUE(hasText(texts, "250"));
    const int endEnemies = getLevelData()[1]["endEnemies"].asInt();
    char worms[32];
    std::snprintf(worms, sizeof worms, "(00/%02d)", endEnemies);
    EXPECT_TRUE(hasText(texts, worms));
}

TEST_F(LevelWinTest, HeaderAndWayOnByResult) {
    struct Case {
        int result;
        bool enableNext;
        const char* header;
        bool nextShown;
        int levelWinsCounted;
    };
    const Case cases[] = {
        {0, true, "Congratulation.png", true, 1},
        {0, false, "Congratulation.png", false, 0},  // the last level
        {1, false, "time_is_up.png", false, 0},
        {2, false, "too_much_damage.png", false, 0},
    };
    for (const Case& c : cases) {
        const double before = g_rateMgr->data["completeLevels"].asNumber();
        enter(endParams(1, WonRecord(100), c.enableNext, c.result));
        EXPECT_NE(g.findImage(std::string("GS_LevelWin2/") + c.header), nullptr) << c.result;
        EXPECT_EQ(g.findImage("GS_LevelWin2/continue.png") != nullptr, c.nextShown) << c.result;
        EXPECT_EQ(g_rateMgr->data["completeLevels"].asNumber() - before, c.levelWinsCounted) << c.result;
    }
}

TEST_F(LevelWinTest, ButtonsAskForTheirScreensOnlyAfterHalfASecond) {
    struct Case {
        const char* what;
        float x, y;
        const char* state;
        const char* action;
    };
    const Case cases[] = {
        {"replay", 102 + 30, 250 + 13, "Loading", "current"},
        {"next", 325 + 38, 250 + 12, "Loading", "NextLvl"},
        {"main menu", 196 + 47, 250 + 11, "ScoreSend", nullptr},
    };
    for (const Case& c : cases) {
        enter(endParams(1, WonRecord(100), true, 0));
        tapAt(c.x, c.y);  // within the first 500 ms
        g.step();
        EXPECT_EQ(g.state(), "LevelWin") << c.what;
        g.stepMs(500);
        tapAt(c.x, c.y);
        ASSERT_EQ(g.state(), c.state) << c.what;
        if (c.action) {
            // The request's parameters sit in the history entry of the level's marker name.
            EXPECT_EQ(gsMgr->history().back().name, "unreturnable");
        }
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
    }
}

TEST_F(LevelWinTest, CrossPromotionNeverAfterLevelOneAndAtMostThreeTimesARun) {
    for (int i = 0; i < 20; ++i) {
        enter(endParams(1, WonRecord(100), true, 0));
        EXPECT_EQ(screen().popup, nullptr);
    }
    EXPECT_EQ(CGS_LevelWin::popupsShown(), 0);
    int shown = 0;
    for (int i = 0; i < 40; ++i) {
        enter(endParams(2, WonRecord(100), true, 0));
        if (screen().popup) ++shown;
        EXPECT_NE(screen().popup != nullptr, g.findImage("GS_MainMenu2/vlk_plank.png") == nullptr);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(CGS_LevelWin::popupsShown(), 3);
}

class LevelWinPopupTest : public LevelWinTest {
protected:
    // Enters level 2's result until the popup shows (about every other visit); the run's
    // limit of three is lifted for each case.
    void enterWithPopup() {
        CGS_LevelWin::ResetPopupsShown();
        for (int i = 0; i < 50 && !(g.state() == "LevelWin" && screen().popup); ++i)
            enterAndWait(endParams(2, WonRecord(100), true, 0));
        ASSERT_NE(screen().popup, nullptr);
    }
};

TEST_F(LevelWinPopupTest, AnswersAndTheAreaThatCountsAsGetIt) {
    struct Case {
        const char* what;
        float downX, downY, upX, upY;
        size_t urlsOpened;
    };
    const Case cases[] = {
        {"get-it button", 245, 243, 245, 243, 1},
        {"middle of the picture", 240, 140, 240, 140, 1},
        // The button fires on the release, which also lies in the middle: one answer.
        {"get-it pressed, released in the middle", 245, 243, 240, 140, 1},
        {"close button", 429, 24, 429, 24, 0},
        {"close pressed, released in the middle", 429, 24, 240, 140, 0},
    };
    for (const Case& c : cases) {
        enterWithPopup();
        const size_t before = g.engine().openedURLs().size();
        g.touchDown(c.downX, c.downY);
        g.step();
        g.touchUp(c.upX, c.upY);
        g.step();
        EXPECT_EQ(screen().popup, nullptr) << c.what;
        EXPECT_EQ(g.findImage("GS_MainMenu2/vlk_plank.png"), nullptr) << c.what;
        EXPECT_EQ(g.engine().openedURLs().size() - before, c.urlsOpened) << c.what;
        EXPECT_EQ(g.state(), "LevelWin") << c.what;
    }
}

TEST_F(LevelWinPopupTest, AReleaseOutsideEverythingKeepsItOpen) {
    enterWithPopup();
    tapAt(60, 300);
    EXPECT_NE(screen().popup, nullptr);
    EXPECT_TRUE(g.engine().openedURLs().empty());
}

TEST_F(LevelWinPopupTest, WhileOpenOnlyThePopupReacts) {
    enterWithPopup();
    tapAt(102 + 30, 250 + 13);  // the replay button lies outside the popup's picture area
    g.step();
    EXPECT_EQ(g.state(), "LevelWin");
    EXPECT_NE(screen().popup, nullptr);
}

}  // namespace
