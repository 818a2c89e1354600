// Fitting texts to their room: one text shrunk to a width, and the size that fits lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "frame/TextFit.h"
#include "tests/frame/FrameEnv.h"

namespace {

// A shrunk text keeps its left end (its middle when centred), and the line it was asked to
// keep: its baseline in the game font, the middle of its line otherwise; a text that fits is
// left alone.
TEST(TextFit, ShrinkKeepsTheLeftEndAndTheChosenLine) {
    FrameEnv env;
    struct Case {
        const char* font;
        FitLine keep;
        bool baseline;  // else the middle of the line stays
        bool centred;   // its reference point moved to its centre before the shrink
    } cases[] = {
        {"rolina", FitLine::Baseline, true, false},
        {"rolina", FitLine::Middle, false, false},
        {"DejaVu Sans", FitLine::Baseline, false, false},
        {"rolina", FitLine::Middle, false, true},
        {"rolina", FitLine::Baseline, true, true},
    };
    for (const auto& c : cases) {
        for (int scale : {1, 2}) {
            g_font = c.font;
            g_scale = scale;
            auto t = NewTextWScale("1234567890", 100, 50, c.font, 24);
            if (c.centred) t->setReferencePoint(eng::RefPoint::Center);
            const eng::Bounds before = t->contentBounds();
            const float kept = c.baseline ? 50 + kGameFontBaseline * 24 : (before.yMin + before.yMax) / 2;
            shrinkToWidth(*t, 24, before.width() / 2, c.keep);
            const eng::Bounds after = t->contentBounds();
            EXPECT_NEAR(after.width(), before.width() / 2, 0.05) << c.font << " " << scale;
            if (c.centred) EXPECT_NEAR((after.xMin + after.xMax) / 2, (before.xMin + before.xMax) / 2, 0.05);
            else EXPECT_NEAR(after.xMin, 100, 0.05) << c.font << " " << scale;
            const float now = c.baseline ? after.yMin + kGameFontBaseline * 24 * 0.5f : (after.yMin + after.yMax) / 2;
            EXPECT_NEAR(now, kept, 0.05) << c.font << " " << scale;

            shrinkToWidth(*t, 24, after.width() + 10, c.keep);
            EXPECT_NEAR(t->contentBounds().width(), after.width(), 0.01) << "fits: unchanged";
        }
    }
    g_font = "rolina";
    g_scale = 1;
}

TEST(TextFit, OneSizeForTheWidestLine) {
    FrameEnv env;
    const std::vector<std::string> lines = {"short", "a much longer line of text   ", ""};
    for (int scale : {1, 2}) {
        const float width = eng::Text("a much longer line of text", "rolina", 28 * scale).measuredWidth() / scale;
        EXPECT_FLOAT_EQ(fitSize(lines, "rolina", 28, width + 1, scale), 28) << "trailing blanks take no room";
        const float s = fitSize(lines, "rolina", 28, width / 2, scale);
        EXPECT_LT(s, 28);
        EXPECT_LE(eng::Text("a much longer line of text", "rolina", s * scale).measuredWidth() / scale, width / 2);
    }
    EXPECT_FLOAT_EQ(fitSize(lines, "rolina", 28, 0), 28);
}

}  // namespace
