// Pictures are checked by what their header declares before any decoding: a few bytes may
// declare gigabytes of pixels. Refused pictures are logged and read as missing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PictureCheck.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/PictureBytes.h"

using namespace eng;
using picture_test::jpegDeclaring;
using picture_test::pngDeclaring;

TEST(PictureHeader, SizesWithinTheLimitsPassAndOthersAreRefusedBeforeDecoding) {
    const std::string png = pngDeclaring(16, 8);
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        const char* why;  // part of the reason when refused
    } cases[] = {
        {"small PNG", png, true, ""},
        {"PNG at the side limit", pngDeclaring(4096, 2048), true, ""},
        {"PNG one wider", pngDeclaring(4097, 1), false, "declares 4097x1"},
        {"PNG one taller", pngDeclaring(1, 4097), false, "declares 1x4097"},
        {"PNG too many pixels", pngDeclaring(4096, 4096), false, "declares 4096x4096"},
        {"PNG bomb", pngDeclaring(16384, 16384), false, "declares 16384x16384"},
        {"PNG largest", pngDeclaring(0xFFFFFFFFu, 0xFFFFFFFFu), false, "declares 4294967295x4294967295"},
        {"PNG no width", pngDeclaring(0, 8), false, "broken PNG"},
        {"PNG cut short", png.substr(0, 20), false, "broken PNG"},
        {"PNG without its header chunk first", png.substr(0, 12) + "tEXt" + png.substr(16), false, "broken PNG"},
        {"small JPEG", jpegDeclaring(640, 480), true, ""},
        {"JPEG too wide", jpegDeclaring(5000, 10), false, "declares 5000x10"},
        {"JPEG too many pixels", jpegDeclaring(4000, 4000), false, "declares 4000x4000"},
        {"JPEG height given later", jpegDeclaring(64, 0), false, "broken JPEG"},
        {"JPEG data before any frame", std::string("\xFF\xD8\xFF\xDA\x00\x08", 6) + std::string(8, '\0'), false,
         "broken JPEG"},
        {"JPEG cut short", jpegDeclaring(64, 64).substr(0, 24), false, "broken JPEG"},
        {"GIF", std::string("GIF89a\xFF\xFF\xFF\xFF", 10), false, "not a PNG or JPEG"},
        {"BMP", "BM" + std::string(60, '\xFF'), false, "not a PNG or JPEG"},
        {"SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"65535\" height=\"65535\"/>", false,
         "not a PNG or JPEG"},
        {"nothing", "", false, "not a PNG or JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PictureHeader h;
        std::string why;
        EXPECT_EQ(checkPictureHeader(c.bytes, h, why), c.ok) << why;
        if (!c.ok) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
    PictureHeader h;
    std::string why;
    ASSERT_TRUE(checkPictureHeader(png, h, why));
    EXPECT_EQ(h.format, PictureHeader::Format::Png);
    EXPECT_EQ(h.width, 16);
    EXPECT_EQ(h.height, 8);
}

// What passes the check is decoded as the format checked and nothing else: bytes with a JPEG
// header that the JPEG decoder does not take must not fall through to another decoder (the
// SVG one reads any size from text anywhere in the first bytes).
TEST(PictureHeader, PassedBytesAreDecodedOnlyAsTheFormatChecked) {
    // A frame header (320 by 304) whose length runs past the end, then text that the SVG
    // decoder takes for a picture of the same size (its test stops at the first zero byte).
    const std::string jpegThenSvg = std::string("\xFF\xD8\xFF\xC0\x50\x50\x08\x01\x30\x01\x40") +
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"304\"></svg>";
    PictureHeader h;
    std::string why;
    ASSERT_TRUE(checkPictureHeader(jpegThenSvg, h, why)) << why;
    SDL_Surface* s = decodePicture(jpegThenSvg, why);
    EXPECT_EQ(s, nullptr);
    if (s) SDL_FreeSurface(s);
    // A real one of each still decodes.
    for (bool jpeg : {false, true}) {
        SDL_Surface* real = decodePicture(picture_test::encoded(64, 48, jpeg), why);
        ASSERT_NE(real, nullptr) << why;
        EXPECT_EQ(real->w, 64);
        SDL_FreeSurface(real);
    }
}

// Each scan of a progressive JPEG is another pass of the decoder over the whole picture, so a
// few bytes of repeated scans would take seconds: past a handful more than encoders write, the
// picture is refused before it is decoded; within that it decodes.
TEST(PictureHeader, AProgressiveJpegOfTooManyScansIsRefusedUndecoded) {
    const struct {
        int acScans;
        bool ok;
    } cases[] = {{0, true}, {9, true}, {kMaxJpegScans - 1, true}, {kMaxJpegScans, false}, {5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.acScans + 1) + " scans");
        const std::string jpeg = picture_test::progressiveJpeg(512, 256, c.acScans);
        PictureHeader h;
        std::string why;
        EXPECT_EQ(checkPictureHeader(jpeg, h, why), c.ok) << why;
        SDL_Surface* s = decodePicture(jpeg, why);
        EXPECT_EQ(s != nullptr, c.ok) << why;
        if (s) {
            EXPECT_EQ(s->w, 512);
            SDL_FreeSurface(s);
        } else {
            EXPECT_NE(why.find("more than " + std::to_string(kMaxJpegScans) + " scans"), std::string::npos) << why;
        }
    }
}

// Through the texture cache, from the documents folder: a real picture past the limit is
// refused although it would decode, and one within it shows.
TEST(PictureLoading, RefusedPicturesAreLoggedAndReadAsMissing) {
    EngineHarness h;
    const std::string wide = picture_test::encoded(kMaxPictureSide + 1, 2);
    ASSERT_FALSE(wide.empty());
    h.writeDocument("wide.png", wide);
    h.writeDocument("bomb.png", pngDeclaring(30000, 30000));
    h.writeDocument("fine.png", picture_test::encoded(524, 200));
    h.writeDocument("fine.jpg", picture_test::encoded(64, 32, true));
    h.writeDocument("picture.png", "GIF89a" + std::string(64, '\x01'));
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    auto& cache = h.engine().textures();
    EXPECT_EQ(cache.get("wide.png", Base::Documents), nullptr);
    EXPECT_EQ(cache.get("bomb.png", Base::Documents), nullptr);
    EXPECT_EQ(cache.get("picture.png", Base::Documents), nullptr);
    auto png = cache.get("fine.png", Base::Documents);
    auto jpg = cache.get("fine.jpg", Base::Documents);
    setLogSink(nullptr);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 524);
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->height(), 32);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("wide.png: declares 4097x2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("bomb.png: declares 30000x30000"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("picture.png: not a PNG or JPEG"), std::string::npos) << lines[2];
}
