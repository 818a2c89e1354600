// Pictures are held once: a hold keeps what a level loads until the level goes, and the
// engine's renderer takes the pixels over from the picture once it has its own copy.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "tests/support/engine/EngineHarness.h"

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
