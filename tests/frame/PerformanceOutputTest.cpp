#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/PerformanceOutput.h"
#include "tests/frame/FakeState.h"
#include "tests/frame/FrameEnv.h"

namespace {

// A fresh overlay made at a known clock reading and fed by hand, with the engine's own frames
// kept away from it (the test never steps the engine after making it).
class PerformanceOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeState::registerAll({"MainMenu"});
        env.boot();
        env.step(179);  // three seconds into the run
        PerformanceOutput::Reset();
        overlay = &PerformanceOutput::New();
        now = env.engine().runMs();
    }
    // Frames after these steps (ms), from the current reading on.
    void frames(const std::vector<double>& steps) {
        for (double s : steps) {
            now += s;
            overlay->onFrame(now);
        }
    }
    // 60 frames that take 1000 ms: forty of 17 ms and twenty of 16 ms.
    void secondAt60fps() {
        std::vector<double> steps;
        for (int i = 0; i < 20; ++i) steps.insert(steps.end(), {17, 17, 16});
        frames(steps);
    }

    FrameEnv env;
    PerformanceOutput* overlay = nullptr;
    double now = 0;
};

TEST_F(PerformanceOutputTest, FiguresAt60FramesASecond) {
    overlay->setTextsEnabled(true);
    // The first frame is timed from the start of the run, so its rate is tiny.
    frames({17});
    EXPECT_EQ(overlay->meter().lastSample(), 0);
    EXPECT_EQ(overlay->meter().smallest(), 0);
    frames(std::vector<double>(59, 17));
    EXPECT_EQ(overlay->meter().average(), 58);  // 60 frames in 1020 ms

    secondAt60fps();
    EXPECT_EQ(overlay->meter().smallest(), 58);
    EXPECT_EQ(overlay->meter().largest(), 62);
    EXPECT_EQ(overlay->meter().average(), 60);
    // Seven frames of 16 ms pass the 100 ms refresh and leave a 17 ms frame in the ring.
    frames(std::vector<double>(7, 16));
    EXPECT_EQ(overlay->framerate->text(), "FPS: 62(min: 58)(max: 62)(av: 60)");
}

TEST_F(PerformanceOutputTest, TheAverageComesFromTheElapsedTimeOfWhole60Frames) {
    // The overlay was made at `now`: 59 frames leave the average untouched, the 60th sets it.
    frames(std::vector<double>(59, 25));
    EXPECT_EQ(overlay->meter().average(), 0);
    frames({25});
    EXPECT_EQ(overlay->meter().average(), 40);
    // A stall inside the next 60 frames pulls the average down, however quick the rest.
    std::vector<double> steps(59, 10);
    steps.push_back(1410);
    frames(steps);
    EXPECT_EQ(overlay->meter().average(), 30);
    EXPECT_EQ(overlay->meter().smallest(), 0);
    EXPECT_EQ(overlay->meter().largest(), 100);
}

TEST_F(PerformanceOutputTest, ATickWithoutTimePassingIsNotCounted) {
    frames(std::vector<double>(30, 20));
    const int before = overlay->meter().lastSample();
    frames({0, 0});
    EXPECT_EQ(overlay->meter().lastSample(), before);
    frames(std::vector<double>(29, 20));
    EXPECT_EQ(overlay->meter().average(), 0);
    frames({20});
    EXPECT_EQ(overlay->meter().average(), 50);
}

TEST_F(PerformanceOutputTest, TextsRefreshAtMostEvery100msAndOnlyWhenSwitchedOn) {
    EXPECT_EQ(overlay->vRAM->text(), "0/10");
    EXPECT_EQ(overlay->RAM->text(), "0");
    EXPECT_EQ(overlay->framerate->text(), "0");
    secondAt60fps();
    // Off: the texts keep their first contents while the figures go on.
    EXPECT_EQ(overlay->framerate->text(), "0");
    EXPECT_EQ(overlay->meter().average(), 60);

    overlay->setTextsEnabled(true);
    frames({50});
    const std::string shown = overlay->framerate->text();
    EXPECT_EQ(shown, "FPS: 20(min: 20)(max: 62)(av: 60)");
    frames({40, 40});  // 80 ms since the refresh
    EXPECT_EQ(overlay->framerate->text(), shown);
    frames({20});
    EXPECT_EQ(overlay->framerate->text(), "FPS: 50(min: 20)(max: 62)(av: 60)");
}

TEST_F(PerformanceOutputTest, MemoryFigures) {
    ASSERT_EQ(env.engine().textureMemoryBytes(), 0u);
    // A 480 by 320 picture of four bytes a pixel: 614400 bytes, 0.5859 megabytes.
    std::ifstream in(std::string(POMVALE_TEST_RES_DIR) + "/Default-Landscape.png", std::ios::binary);
    env.addResource("start.png", std::string(std::istreambuf_iterator<char>(in), {}));
    auto picture = eng::display::newImageRect(nullptr, "start.png", 480, 320);
    ASSERT_TRUE(picture);
    overlay->setTextsEnabled(true);
    frames({120});
    EXPECT_EQ(overlay->vRAM->text(), "vRAM: 0.5859 mb;");
    EXPECT_TRUE(std::regex_match(overlay->RAM->text(), std::regex(R"(RAM: \d+\.\d{4} kb)"))) << overlay->RAM->text();
#if defined(__GLIBC__)
    EXPECT_NE(overlay->RAM->text(), "RAM: 0.0000 kb");
#endif
    picture->removeSelf();
    picture.reset();
    frames({120});
    EXPECT_EQ(overlay->vRAM->text(), "vRAM: 0.0000 mb;");
}

TEST_F(PerformanceOutputTest, OneOverlayForTheRunInTheIndicatorsGroup) {
    EXPECT_EQ(&PerformanceOutput::New(), overlay);
    EXPECT_EQ(overlay->group->parent(), sg_debugIndicators.get());
    // Texts stay readable: the left-middle anchors keep them where they start as they grow.
    const float left = overlay->RAM->contentBounds().xMin;
    overlay->setTextsEnabled(true);
    frames({120});
    EXPECT_NEAR(overlay->RAM->contentBounds().xMin, left, 0.01);
}

}  // namespace
