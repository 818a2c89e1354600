// The toolkit's developer services: the frame-rate overlay and the sprite-sheet loader.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "frame/Globals.h"
#include "tests/support/engine/EngineHarness.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/PerformanceOutput.h"
#include "toolkit/tools/SpriteSheetLoader.h"

namespace {

using tools::PerformanceOutput;
using tools::SpriteSheetLoader;

// The overlay is one shared object that would otherwise live on into the next test, so each test
// ends by resetting it. gtest runs TearDown before it destroys the fixture, so the reset happens
// while the harness's engine still exists.
class OverlayTest : public ::testing::Test {
protected:
    void TearDown() override { PerformanceOutput::Reset(); }
    EngineHarness h_;
};

TEST_F(OverlayTest, OneOverlayWhoseFirstRateSpansTheWholeRun) {
    h_.step(9);  // 150 ms since the start
    PerformanceOutput& first = PerformanceOutput::New();
    // Comparing addresses shows that a second New hands back the existing overlay. The count that
    // follows checks the same on the display side, where a second group of that name would give 2.
    EXPECT_EQ(&PerformanceOutput::New(), &first);
    int groups = 0;
    for (auto* o : h_.all())
        if (o->name == "tools.PerformanceOutput") ++groups;
    EXPECT_EQ(groups, 1);
    EXPECT_FLOAT_EQ(first.group->x, 100);
    EXPECT_FLOAT_EQ(first.group->y, 30);

    h_.step();
    // The tenth frame ends near 167 ms, so the first rate is about 6. Measured from the previous
    // frame it would be about 60.
    EXPECT_EQ(tools::curFps, int(1000 / h_.nowMs()));  // from the start of the run, not from New
}

TEST_F(OverlayTest, AverageAfterEachSixtyFramesAndLaggingAvFps) {
    PerformanceOutput& p = PerformanceOutput::New();
    h_.step();  // the first rate spans the run so far
    // With the step above, this loop takes the sample count to kSamples - 1 = 59. No average may
    // appear before the window is full, so each of these frames must still read 0.
    for (int i = 1; i < PerformanceOutput::kSamples - 1; ++i) {
        h_.step();
        ASSERT_EQ(tools::avFps, 0) << "frame " << i;
    }
    EXPECT_EQ(g_avFps, 0);
    EXPECT_NE(p.framerate->text().find("(av: 0)"), std::string::npos) << p.framerate->text();
    h_.step();  // the 60th sample
    // A frame of 16.67 ms gives a rate of 60 or a fraction below it, so the average may come out
    // as 59 or 60.
    EXPECT_GE(g_avFps, 59);
    EXPECT_LE(g_avFps, 60);
    EXPECT_EQ(tools::avFps, 0);  // still the average before this frame
    h_.step();
    EXPECT_EQ(tools::avFps, g_avFps);
    EXPECT_EQ(tools::curFps, 60);
    EXPECT_EQ(p.meter().largest(), 60);

    // This gives the overlay time to rewrite its text, which last showed an average of 0. The
    // rfind calls with position 0 are prefix tests: they match only at the very start of the text.
    h_.advanceMs(200);
    EXPECT_EQ(p.framerate->text().rfind("FPS: ", 0), 0u) << p.framerate->text();
    EXPECT_EQ(p.framerate->text().find("(av: 0)"), std::string::npos) << p.framerate->text();
    EXPECT_EQ(p.vRAM->text().rfind("vRAM: ", 0), 0u);
    EXPECT_EQ(p.RAM->text().rfind("RAM: ", 0), 0u);
}

TEST_F(OverlayTest, TwoTicksAtOneClockReadingCountOnce) {
    PerformanceOutput& p = PerformanceOutput::New();
    h_.step();
    const int before = tools::curFps;
    // The interval since the last frame is zero here, and a rate computed from it would divide by
    // zero. The handler has to skip the sample and leave the published rate alone.
    p.onFrame(h_.nowMs());  // no time passed: no rate to take
    EXPECT_EQ(tools::curFps, before);
}

// Lays the frames side by side in one row, 32 pixels apart, so four names start at x 0, 32, 64 and
// 96. The order of the names is the order of the frames, and runs count frames from 1 in that
// order.
SpriteSheetLoader::SheetData sheetOf(const std::vector<std::string>& names) {
    SpriteSheetLoader::SheetData d;
    d.sheetW = d.sheetH = 1024;
    int x = 0;
    for (const auto& n : names) {
        eng::SheetFrame f;
        f.x = x;
        f.width = f.height = f.sourceWidth = f.sourceHeight = 32;
        x += 32;
        d.frames.push_back({n, f});
    }
    return d;
}

class SheetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second walk run, walk_03 after hit_01, is deliberate: it shows whether runs with
        // equal stems are kept apart.
        const auto walk = sheetOf({"walk_01.png", "walk_02.png", "hit_01.png", "walk_03.png"});
        // The same data goes in under both names, because the loader asks for the -x2 name when
        // the host reports low resolution as off. The lambdas hold their own copy of the sheet,
        // since they are called after SetUp has returned.
        SpriteSheetLoader::provide("aoApple", [walk] { return walk; });
        SpriteSheetLoader::provide("aoApple-x2", [walk] { return walk; });
    }
    // Provided sheets and the installed host are shared by the whole process, so both must be
    // taken back or the next test would start with them.
    void TearDown() override {
        SpriteSheetLoader::clearProvided();
        tools::Game::setInst(nullptr);
    }
    EngineHarness h_;
};

// Both answers start out empty: without a value in low the host gives no resolution, and with a
// null loader the loader that was called keeps the sheets itself.
struct LowResHost : tools::Game {
    std::optional<bool> low;
    SpriteSheetLoader* loader = nullptr;
    std::optional<bool> lowRes() const override { return low; }
    SpriteSheetLoader* spriteSheetLoader() override { return loader; }
};

TEST_F(SheetLoaderTest, RunsFollowTheFrameNames) {
    using Run = SpriteSheetLoader::Run;
    // Only neighbouring frames with the same stem join. Frames 1 and 2 form walk, frame 3 is hit,
    // and frame 4 opens a second walk run instead of extending the first.
    EXPECT_EQ(SpriteSheetLoader::parseSpriteSheetData("aoApple"),
              (std::vector<Run>{{"walk", 1, 2}, {"hit", 3, 1}, {"walk", 4, 1}}));
    EXPECT_TRUE(SpriteSheetLoader::parseSpriteSheetData("missing").empty());

    // The stem loses the extension, the -x2 mark wherever it stands, and a trailing number that
    // follows an underscore or a dash. In walk01 no separator precedes the digits, so they stay
    // part of the stem.
    struct Case {
        const char* frame;
        const char* stem;
    } cases[] = {{"fly_idle_001.png", "fly_idle"},
                 {"fly-idle-001.png", "fly-idle"},
                 {"fly_idle_001-x2.png", "fly_idle"},
                 {"fly-x2_idle_01.png", "fly_idle"},
                 {"walk01.png", "walk01"}};
    for (const auto& c : cases) EXPECT_EQ(SpriteSheetLoader::stemOf(c.frame), c.stem) << c.frame;
}

TEST_F(SheetLoaderTest, SheetsAreCachedUntilCleaned) {
    SpriteSheetLoader loader;
    EXPECT_TRUE(loader.clean);
    auto sheet = loader.getSpriteSheet("aoApple");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(loader.clean);
    EXPECT_EQ(loader.getSpriteSheet("aoApple"), sheet);
    EXPECT_EQ(loader.sheets.count("aoApple"), 1u);
    loader.cleansSpriteSheets();
    EXPECT_TRUE(loader.clean);
    EXPECT_TRUE(loader.sheets.empty());
    EXPECT_NE(loader.getSpriteSheet("aoApple"), sheet);  // made again

    EXPECT_EQ(loader.getSpriteSheet("missing"), nullptr);
    // The name has provided data, yet asking for it in a folder that does not exist still gives
    // null.
    EXPECT_EQ(SpriteSheetLoader().getSpriteSheet("aoApple", "no/such/folder/"), nullptr);

    // Low resolution exactly off: the double-size data set.
    auto host = std::make_shared<LowResHost>();
    host->low = false;
    tools::Game::setInst(host);
    ASSERT_NE(loader.getSpriteSheet("aoApple"), nullptr);
    // The cache key is the name that was really loaded, suffix included, not the name the caller
    // passed.
    EXPECT_EQ(loader.sheets.count("aoApple-x2"), 1u);
}

TEST_F(SheetLoaderTest, SpriteHasASequencePerRun) {
    SpriteSheetLoader loader;
    // The first entry maps the stem walk to a sequence called run. The second gives no stem, so it
    // is matched by its own name, hit.
    auto sprite = loader.initSprite("aoApple", {{"run", std::string("walk"), 500, 2}, {"hit", std::nullopt, 300, 0}});
    ASSERT_NE(sprite, nullptr);
    std::vector<std::string> got;
    for (const auto& s : sprite->sequences())
        got.push_back(s.name + " " + std::to_string(s.start) + "+" + std::to_string(s.count) + " " +
                      std::to_string(int(s.time)) + "x" + std::to_string(s.loop));
    // Both walk runs take the settings of the one matching entry, so run appears twice, with
    // different start frames.
    EXPECT_EQ(got, (std::vector<std::string>{"run 1+2 500x2", "hit 3+1 300x0", "run 4+1 500x2"}));
    EXPECT_FLOAT_EQ(sprite->xScale, 1);

    // Unmatched runs get a second-long single pass of their own name; full size halves.
    auto host = std::make_shared<LowResHost>();
    host->low = false;
    tools::Game::setInst(host);
    auto plain = loader.initSprite("aoApple", {});
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->sequences().size(), 3u);
    EXPECT_EQ(plain->sequences()[0].name, "walk");
    EXPECT_EQ(plain->sequences()[0].time, 1000);
    EXPECT_EQ(plain->sequences()[0].loop, 1);
    EXPECT_FLOAT_EQ(plain->xScale, 0.5f);
    // A scale given by the caller is used as it is: the result is 3, not the 1.5 that halving for
    // full size would give.
    EXPECT_FLOAT_EQ(loader.initSprite("aoApple", {}, 2, 3)->yScale, 3);

    EXPECT_EQ(loader.initSprite("missing", {}), nullptr);
}

TEST_F(SheetLoaderTest, TheHostsLoaderKeepsTheSheets) {
    SpriteSheetLoader own, hosts;
    auto host = std::make_shared<LowResHost>();
    host->loader = &hosts;
    tools::Game::setInst(host);
    // The call goes to own, but the sheet is cached in the host's loader. Loaders that share a
    // host therefore share its sheets.
    ASSERT_NE(own.initSprite("aoApple", {}), nullptr);
    EXPECT_TRUE(own.sheets.empty());
    EXPECT_EQ(hosts.sheets.count("aoApple"), 1u);
}

}  // namespace
