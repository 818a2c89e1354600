// Pictures are held once: a hold keeps what a level loads until the level goes, and the
// engine's renderer takes the pixels over from the picture once it has its own copy.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Limits.h"
#include "engine/Log.h"
#include "engine/PictureDecoder.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/PictureBytes.h"

using namespace eng;

namespace {
const char* kPicture = "data/sprites/crack_01.png";
}

TEST(TextureCache, AHoldKeepsEveryPictureLoadedWhileItLastsAndThenLetsThemGo) {
    EngineHarness h;
    TextureCache& cache = h.engine().textures();
    std::weak_ptr<Texture> seen = cache.get(kPicture);
    EXPECT_TRUE(seen.expired());  // nothing shows it: gone at once

    auto hold = cache.hold();
    seen = cache.get(kPicture);
    auto img = display::newImageRect(nullptr, kPicture, 10, 10);
    img->removeSelf();
    img.reset();
    EXPECT_FALSE(seen.expired());
    EXPECT_EQ(cache.get(kPicture), seen.lock());  // the same picture, not decoded again
    EXPECT_EQ(hold->size(), 1u);

    hold.reset();
    EXPECT_TRUE(seen.expired());
}

TEST(TextureCache, TheEnginesRendererTakesThePixelsOverAndMasksStillFindTheOpaqueBox) {
    EngineHarness h;
    auto img = display::newImageRect(nullptr, kPicture, 80, 80);
    img->translate(240, 160);
    const auto box = img->texture()->opaqueBounds();
    ASSERT_TRUE(img->texture()->surface());
    ASSERT_TRUE(h.screenshot(h.tempPath("a.png")));
    EXPECT_EQ(img->texture()->surface(), nullptr);  // held once, by the renderer
    EXPECT_TRUE(h.screenshot(h.tempPath("b.png")));  // and drawn from there

    // A mask made from the picture after that reads the file again.
    auto g = display::newGroup();
    g->setBitmapMask(kPicture, 0, 0);
    ASSERT_TRUE(g->mask());
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(g->mask()->xMin, box->xMin);
    EXPECT_FLOAT_EQ(g->mask()->yMax, box->yMax);
}

TEST(TextureCache, OnceThereIsARendererPicturesAndSheetsAreUploadedAsTheyAreMade) {
    // A level makes all its pictures under its loading cover: none waits decoded for the
    // first frame beside the others.
    EngineHarness h;
    ASSERT_TRUE(h.screenshot(h.tempPath("renderer.png")));
    auto img = display::newImageRect(nullptr, kPicture, 80, 80);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->texture()->surface(), nullptr);
    auto sheet = display::newImageSheet("data/sprites/Gui/heart.png", {{0, 0, 10, 10, 0, 0, 10, 10}}, 20, 20);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->texture()->surface(), nullptr);
}

namespace {

// Pictures from outside: decoded away from the frame loop and handed over by the frame, at
// no more than the size they are shown at, all together within their budget.
class OutsidePictures : public ::testing::Test {
protected:
    OutsidePictures() { setLogSink([this](const std::string& l) { log_.push_back(l); }); }
    ~OutsidePictures() override { setLogSink(nullptr); }

    struct Asked {
        TextureCache::Request request;
        std::shared_ptr<std::optional<std::shared_ptr<Texture>>> answer =
            std::make_shared<std::optional<std::shared_ptr<Texture>>>();
    };
    Asked ask(const std::string& file, int w, int h) {
        Asked a;
        a.request = h_.engine().textures().requestOutside(file, w, h, [answer = a.answer](std::shared_ptr<Texture> t) {
            *answer = std::move(t);
        });
        return a;
    }
    bool logged(const std::string& part) const {
        for (const auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    EngineHarness h_;
    std::vector<std::string> log_;
};

TEST_F(OutsidePictures, AreHandedOverByTheFrameAtNoMoreThanTheSizeShown) {
    h_.writeDocument("big.png", picture_test::encoded(kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide));
    h_.writeDocument("small.jpg", picture_test::encoded(64, 32, true));
    h_.writeDocument("scans.jpg", picture_test::progressiveJpeg(512, 256, 1000));
    Asked big = ask("big.png", 524, 200), small = ask("small.jpg", 524, 200), scans = ask("scans.jpg", 524, 200),
          missing = ask("missing.png", 524, 200), dropped = ask("big.png", 524, 200);
    dropped.request.reset();
    EXPECT_FALSE(big.answer->has_value());  // nothing before the frame
    h_.step();

    ASSERT_TRUE(big.answer->has_value() && **big.answer);
    EXPECT_EQ((**big.answer)->width(), 524);
    EXPECT_EQ((**big.answer)->height(), 200);
    ASSERT_TRUE(small.answer->has_value() && **small.answer);
    EXPECT_EQ((**small.answer)->width(), 64);  // never made larger
    EXPECT_EQ((**small.answer)->height(), 32);
    for (const Asked* refused : {&scans, &missing}) {
        ASSERT_TRUE(refused->answer->has_value());
        EXPECT_EQ(**refused->answer, nullptr);
    }
    EXPECT_FALSE(dropped.answer->has_value());
    EXPECT_TRUE(logged("scans.jpg: has more than 32 scans"));
    EXPECT_TRUE(logged("missing.png: missing"));
    EXPECT_EQ(h_.engine().textures().outsideBytes(), (524u * 200 + 64 * 32) * 4);

    // Once nothing shows them, they are gone.
    big.answer->reset();
    small.answer->reset();
    EXPECT_EQ(h_.engine().textures().outsideBytes(), 0u);
}

TEST_F(OutsidePictures, PastTheirBudgetAreRefusedUntilOthersGo) {
    const int w = kMaxPictureSide, h = static_cast<int>(kMaxPicturePixels / kMaxPictureSide);
    h_.writeDocument("big.png", picture_test::encoded(w, h));
    const size_t each = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    const size_t fit = kOutsidePicturesBudget / each;
    std::vector<Asked> kept;
    for (size_t i = 0; i <= fit; ++i) kept.push_back(ask("big.png", w, h));
    h_.step();
    for (size_t i = 0; i < fit; ++i) EXPECT_NE(**kept[i].answer, nullptr) << i;
    EXPECT_EQ(**kept[fit].answer, nullptr);
    EXPECT_TRUE(logged("big.png: over the 64 MiB that pictures from outside may take"));
    EXPECT_LE(h_.engine().textures().outsideBytes(), kOutsidePicturesBudget);

    kept.front().answer->reset();
    Asked again = ask("big.png", w, h);
    h_.step();
    EXPECT_NE(**again.answer, nullptr);
}

// Shrinking averages what each pixel covers, colours weighted by how opaque they are.
TEST(DecodePictureScaled, AveragesTheCoveredPixelsByTheirAlpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    const int stride = s->pitch / 4;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) px[y * stride + x] = x < 2 ? 0xFFFF0000u : 0u;
    px[3] = 0xFF0000FFu;  // one opaque blue among three clear pixels
    const std::string png = picture_test::encodedSurface(s);
    SDL_FreeSurface(s);
    std::string why;
    SDL_Surface* out = decodePictureScaled(png, 2, 1, why);
    ASSERT_NE(out, nullptr) << why;
    ASSERT_EQ(out->w, 2);
    ASSERT_EQ(out->h, 1);
    const auto* o = static_cast<const std::uint32_t*>(out->pixels);
    EXPECT_EQ(o[0], 0xFFFF0000u);
    EXPECT_EQ(o[1], 0x400000FFu);  // a quarter opaque, and still blue
    SDL_FreeSurface(out);
}

}  // namespace
