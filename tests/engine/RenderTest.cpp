// What the renderer puts on screen, read back from headless screenshots.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "tests/support/engine/EngineHarness.h"

using namespace eng;

namespace {

struct Shot {
    SDL_Surface* s = nullptr;
    explicit Shot(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        if (raw) SDL_FreeSurface(raw);
    }
    ~Shot() {
        if (s) SDL_FreeSurface(s);
    }
    // Colour at a pixel as 0xRRGGBB.
    std::uint32_t at(int x, int y) const {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        return row[x] & 0xFFFFFFu;
    }
};

class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(EngineHarness::Config cfg = {}) : h(std::move(cfg)) {}
    std::string shoot() {
        const std::string path = h.tempPath("shot.png");
        EXPECT_TRUE(h.screenshot(path));
        return path;
    }
    EngineHarness h;
};

}  // namespace

TEST_F(RenderTest, ScreenshotIsA960By640Png) {
    display::newRect(nullptr, 0, 0, 480, 320)->setFillColor({1, 0, 0, 1});
    const std::string path = shoot();
    std::ifstream f(path, std::ios::binary);
    unsigned char head[24] = {};
    f.read(reinterpret_cast<char*>(head), sizeof head);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::memcmp(head, sig, 8), 0);
    const unsigned w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    const unsigned hgt = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    EXPECT_EQ(w, 960u);
    EXPECT_EQ(hgt, 640u);
}

TEST_F(RenderTest, LogicalScreenIsStretchedAndLaterObjectsDrawAbove) {
    display::newRect(nullptr, 0, 0, 240, 320)->setFillColor({1, 0, 0, 1});
    display::newRect(nullptr, 120, 0, 240, 320)->setFillColor({0, 0, 1, 1});
    auto hidden = display::newRect(nullptr, 400, 0, 80, 320);
    hidden->isVisible = false;
    Shot s(shoot());
    ASSERT_TRUE(s.s);
    EXPECT_EQ(s.at(100, 300), 0xFF0000u);
    EXPECT_EQ(s.at(300, 300), 0x0000FFu);  // point 150: the blue one lies above
    EXPECT_EQ(s.at(900, 300), 0x000000u);
}

// A window of another shape: the picture keeps the screen's shape in the middle, and what
// the game has beyond the screen's edges stays under the bars.
TEST(Letterbox, PictureKeepsItsShapeBetweenBars) {
    const struct {
        int w, h;
        int x0, y0, x1, y1;  // the picture's pixels
    } cases[] = {{1200, 540, 195, 0, 1005, 540}, {800, 600, 0, 33, 800, 566}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EngineHarness::Config cfg;
        cfg.windowW = c.w;
        cfg.windowH = c.h;
        EngineHarness h(cfg);
        display::newRect(nullptr, 0, 0, 480, 320)->setFillColor({1, 0, 0, 1});
        display::newRect(nullptr, -60, -60, 600, 40)->setFillColor({0, 0, 1, 1});   // above the screen
        display::newRect(nullptr, -60, 0, 60, 320)->setFillColor({0, 0, 1, 1});     // left of it
        display::newRect(nullptr, 480, 340, 60, 60)->setFillColor({0, 0, 1, 1});    // below right
        const std::string path = h.tempPath("box.png");
        ASSERT_TRUE(h.screenshot(path));
        Shot s(path);
        ASSERT_TRUE(s.s);
        EXPECT_EQ(s.s->w, c.w);
        EXPECT_EQ(s.s->h, c.h);
        const std::uint32_t bars = s.at(0, 0);
        EXPECT_NE(bars, 0xFF0000u);
        EXPECT_NE(bars, 0x0000FFu);
        EXPECT_EQ(s.at(c.x0, c.y0), 0xFF0000u);
        EXPECT_EQ(s.at(c.x1 - 1, c.y1 - 1), 0xFF0000u);
        EXPECT_EQ(s.at(c.x0 - (c.x0 > 0), c.y0 - (c.y0 > 0)), bars);
        EXPECT_EQ(s.at(c.w - 1, c.h - 1), bars);
        EXPECT_EQ(s.at((c.x0 + c.x1) / 2, c.h - 1), c.y1 < c.h ? bars : 0xFF0000u);
        EXPECT_FLOAT_EQ(h.engine().contentScaleX(), 480.0f / float(c.x1 - c.x0));
        EXPECT_FLOAT_EQ(h.engine().contentScaleY(), 320.0f / float(c.y1 - c.y0));
    }
}

TEST_F(RenderTest, MasksClipAndNestedMasksIntersect) {
    auto outer = display::newGroup();
    outer->setMask({0, 0, 200, 100});
    auto inner = display::newGroup(outer.get());
    inner->x = 100;
    inner->setMask({0, 0, 200, 200});  // reaches outside the outer mask
    display::newRect(inner.get(), -100, 0, 480, 320)->setFillColor({0, 1, 0, 1});
    Shot s(shoot());
    ASSERT_TRUE(s.s);
    EXPECT_EQ(s.at(150, 50), 0x000000u);   // point 75: left of the inner mask
    EXPECT_EQ(s.at(250, 50), 0x00FF00u);   // point 125: inside both
    EXPECT_EQ(s.at(450, 50), 0x000000u);   // point 225: right of the outer mask
    EXPECT_EQ(s.at(250, 250), 0x000000u);  // below the outer mask
}

TEST_F(RenderTest, PictureTintAndAlphaMultiply) {
    std::vector<std::uint32_t> white(16, 0xFFFFFFFFu);
    auto tex = h.engine().textures().fromPixels("white", 4, 4, white.data());
    auto img = std::make_shared<Image>(tex, 480.0f, 320.0f);
    img->x = 240;
    img->y = 160;
    img->setFillColor({1, 0.5f, 0, 1});
    img->alpha = 0.5f;
    h.stage().insert(img);
    Shot s(shoot());
    ASSERT_TRUE(s.s);
    const std::uint32_t c = s.at(480, 320);
    EXPECT_NEAR(static_cast<int>(c >> 16), 128, 3);
    EXPECT_NEAR(static_cast<int>((c >> 8) & 0xFF), 64, 3);
    EXPECT_EQ(c & 0xFF, 0u);
}

TEST_F(RenderTest, TextIsDrawnInItsColour) {
    auto t = display::newText(nullptr, "MMMM", 10, 10, display::nativeSystemFont(), 40);
    t->setTextColor({1, 1, 0, 1});
    Shot s(shoot());
    ASSERT_TRUE(s.s);
    int yellow = 0;
    const Bounds b = t->contentBounds();
    for (int y = static_cast<int>(b.yMin * 2); y < static_cast<int>(b.yMax * 2); ++y)
        for (int x = static_cast<int>(b.xMin * 2); x < static_cast<int>(b.xMax * 2); ++x)
            if (s.at(x, y) == 0xFFFF00u) ++yellow;
    EXPECT_GT(yellow, 500);
}

TEST_F(RenderTest, OverlayDrawsAboveTheStage) {
    display::newRect(nullptr, 0, 0, 480, 320)->setFillColor({1, 0, 0, 1});
    auto panel = std::make_shared<Rect>(100.0f, 100.0f);
    panel->x = 50;
    panel->y = 50;
    panel->setFillColor({0, 0, 1, 1});
    h.engine().overlay().insert(panel);
    Shot s(shoot());
    ASSERT_TRUE(s.s);
    EXPECT_EQ(s.at(100, 100), 0x0000FFu);
    EXPECT_EQ(s.at(400, 400), 0xFF0000u);
}

TEST_F(RenderTest, UnwritablePathFailsCleanly) {
    EXPECT_FALSE(h.screenshot(h.tempPath("no-such-dir/shot.png")));
}

TEST(BitmapMask, ClipsToTheOpaqueAreaOfThePicture) {
    // A 40x20 picture whose opaque part is the 10x10 block at (20, 5).
    EngineHarness::Config cfg;
    const std::string res = (std::filesystem::temp_directory_path() / "pomvale-mask-res").string();
    std::filesystem::create_directories(res);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    const SDL_Rect block{20, 5, 10, 10};
    SDL_FillRect(s, &block, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(s, (res + "/mask.png").c_str()), 0);
    SDL_FreeSurface(s);
    cfg.resourceDir = res;
    EngineHarness h(cfg);
    auto g = display::newGroup();
    g->setBitmapMask("mask.png", 100, 100);  // picture centred on (100, 100): block at (100..110, 95..105)
    ASSERT_TRUE(g->mask());
    EXPECT_FLOAT_EQ(g->mask()->xMin, 100);
    EXPECT_FLOAT_EQ(g->mask()->yMin, 95);
    EXPECT_FLOAT_EQ(g->mask()->xMax, 110);
    EXPECT_FLOAT_EQ(g->mask()->yMax, 105);
    g->setBitmapMask("missing.png", 0, 0);
    EXPECT_FALSE(g->mask());  // no picture, no clipping
    std::filesystem::remove_all(res);
}

namespace {

// Every pixel of two screenshots, RGBA.
bool sameShots(const std::string& a, const std::string& b) {
    Shot x(a), y(b);
    if (!x.s || !y.s || x.s->w != y.s->w || x.s->h != y.s->h) return false;
    for (int row = 0; row < x.s->h; ++row)
        if (std::memcmp(static_cast<const std::uint8_t*>(x.s->pixels) + row * x.s->pitch,
                        static_cast<const std::uint8_t*>(y.s->pixels) + row * y.s->pitch, size_t(x.s->w) * 4) != 0)
            return false;
    return true;
}

// Half-transparent turned pictures that overlap, over a background and a sprite-like picture
// above and below them: the layer has to blend every pixel as drawing them one by one does.
class LayerTest : public RenderTest {
protected:
    explicit LayerTest(EngineHarness::Config cfg = {}) : RenderTest(std::move(cfg)) {}
    void SetUp() override {
        display::newImageRect(nullptr, "data/sprites/LvlBackgrounds/Background1.png", 480, 320)->translate(240, 160);
        group = display::newGroup();
        for (int i = 0; i < 12; ++i) add(160 + 13 * i, 120 + 7 * (i % 5), float(17 * i + 1));
        above = display::newRect(nullptr, 200, 100, 60, 60);
        above->setFillColor({0.2f, 0.5f, 1, 0.5f});
    }
    std::shared_ptr<Image> add(float x, float y, float turn) {
        auto img = display::newImageRect(group.get(), "data/sprites/crack_0" + std::to_string(1 + int(turn) % 3) + ".png",
                                         80, 80);
        img->x = x;
        img->y = y;
        img->rotation = turn;
        return img;
    }
    // The same screen shot with the group as a layer and drawn picture by picture.
    void expectSameAsOneByOne(const char* what) {
        SCOPED_TRACE(what);
        group->drawAsLayer = true;
        const std::string layered = h.tempPath(std::string("layer-") + what + ".png");
        ASSERT_TRUE(h.screenshot(layered));
        group->drawAsLayer = false;
        const std::string plain = h.tempPath(std::string("plain-") + what + ".png");
        ASSERT_TRUE(h.screenshot(plain));
        EXPECT_TRUE(sameShots(layered, plain));
        group->drawAsLayer = true;
    }
    GroupPtr group;
    std::shared_ptr<Rect> above;
};

}  // namespace

TEST_F(LayerTest, LayeredGroupDrawsTheSamePixelsAsItsPicturesOneByOne) {
    expectSameAsOneByOne("first");
    // Pictures added on top are drawn in; moving, hiding or removing one starts again.
    add(230, 150, 33);
    add(231, 151, 34);
    expectSameAsOneByOne("added");
    group->child(3)->x += 5;
    expectSameAsOneByOne("moved");
    group->child(0)->isVisible = false;
    expectSameAsOneByOne("hidden");
    group->remove(size_t(5));
    expectSameAsOneByOne("removed");
    group->alpha = 0.5f;
    expectSameAsOneByOne("faded group");
    // Something that is not a plain picture: drawn as usual.
    display::newRect(group.get(), 100, 100, 30, 30)->setFillColor({1, 0, 0, 0.5f});
    expectSameAsOneByOne("with a rectangle");
}

// The layers work in pixels of the output: the picture's offset between the bars as well.
class WideLayerTest : public LayerTest {
protected:
    WideLayerTest() : LayerTest(wide()) {}
    static EngineHarness::Config wide() {
        EngineHarness::Config cfg;
        cfg.windowW = 1200;
        cfg.windowH = 540;
        return cfg;
    }
};

TEST_F(WideLayerTest, LayeredGroupBetweenBarsDrawsTheSamePixels) {
    expectSameAsOneByOne("wide window");
    add(20, 300, 12);  // across the picture's edge, into the bar
    expectSameAsOneByOne("at the edge");
}

TEST_F(LayerTest, PicturesPiledOverTheWholeScreenStayTheSame) {
    // Enough of them, deep enough, that the layers' tiles fill several pages, and runs of
    // tiles meet the edges of the screen and of the pages.
    for (int i = 0; i < 50; ++i) add(float(i * 37 % 520) - 20, float(i * 53 % 360) - 20, float(i * 29 % 360));
    expectSameAsOneByOne("piled");
    add(240, 160, 7);
    expectSameAsOneByOne("one more");
}

TEST_F(RenderTest, SpriteShowsItsFrameWhateverPartOfTheSheetIsUploaded) {
    // The frames use the left quarter of a 64x32 picture; the rest is blue, and never shows.
    // The sheet is described at the picture's size, or at half of it.
    struct Case { const char* what; int described; int frameSide; };
    for (const Case c : {Case{"as described", 1, 8}, Case{"picture twice the described size", 2, 4}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> px(64 * 32, 0xFF0000FFu);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) px[size_t(y * 64 + x)] = x < 8 ? 0xFFFF0000u : 0xFF00FF00u;
        auto tex = h.engine().textures().fromPixels(std::string("sheet-") + c.what, 64, 32, px.data());
        const int f = c.frameSide;
        auto sheet = std::make_shared<SpriteSheet>(
            tex, std::vector<SheetFrame>{{0, 0, f, f, 0, 0, f, f}, {f, 0, f, f, 0, 0, f, f}}, 64 / c.described,
            32 / c.described);
        auto s = display::newSprite(nullptr, sheet, {{"green", 2, 1, 100, 0}});
        s->setSequence("green");
        s->translate(100, 100);
        Shot shot(shoot());
        ASSERT_TRUE(shot.s);
        // The frame covers f by f points around (100, 100): 2f by 2f pixels around (200, 200).
        for (const int d : {-f + 1, 0, f - 1}) EXPECT_EQ(shot.at(200 + d, 200 + d), 0x00FF00u) << d;
        EXPECT_NE(shot.at(200 + f + 1, 200), 0x0000FFu);
        s->removeSelf();
    }
}
