// The picture's place in windows of every shape, and touches mapped back through it.
#include <gtest/gtest.h>

#include "engine/Placement.h"

using namespace eng;

TEST(Placement, KeepsTheScreensShapeCentredWithBarsOnTheSpareSides) {
    const struct {
        int w, h;
        PixelBox box;
    } cases[] = {
        {960, 640, {0, 0, 960, 640}},     // the screen's shape: filled exactly
        {480, 320, {0, 0, 480, 320}},
        {1200, 540, {195, 0, 810, 540}},  // wide: bars left and right
        {800, 600, {0, 33, 800, 533}},    // tall: bars above and below
        {1600, 1000, {50, 0, 1500, 1000}},
        {481, 320, {0, 0, 480, 320}},     // one spare column goes to the right
        {1, 1, {0, 0, 1, 1}},
        {0, 0, {0, 0, 1, 1}},             // nothing to draw into yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const PixelBox b = placePicture(c.w, c.h);
        EXPECT_EQ(b, c.box) << b.x << "," << b.y << " " << b.w << "x" << b.h;
        // Round things stay round: one scale across and down, to the pixel.
        EXPECT_NEAR(b.w / 480.0, b.h / 320.0, 1.0 / 320);
    }
}

TEST(Placement, PointsOfTheWindowAreMappedThroughThePicture) {
    const PixelBox b = placePicture(1200, 540);
    const Point centre = toLogical(b, 600, 270);
    EXPECT_FLOAT_EQ(centre.x, 240);
    EXPECT_FLOAT_EQ(centre.y, 160);
    const Point corner = toLogical(b, 195, 0);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    // On a bar: off the logical screen, and not on the picture.
    EXPECT_LT(toLogical(b, 100, 270).x, 0);
    EXPECT_GT(toLogical(b, 1100, 270).x, 480);
    EXPECT_FALSE(insidePicture(b, 194, 270));
    EXPECT_TRUE(insidePicture(b, 195, 270));
    EXPECT_TRUE(insidePicture(b, 1004, 539));
    EXPECT_FALSE(insidePicture(b, 1005, 270));
    EXPECT_FALSE(insidePicture(b, 600, 540));
}
