// Curved paths: the band, the fill-in points, the stepping speed, the escape legs and the
// one-leg-per-frame budget. The owner is a plain stand-in; the engine gives the random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/CCurve.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

struct FakeOwner : CCurve::Owner {
    eng::Point pos{}, size{}, scale{1, 1};
    std::vector<eng::Point> moves;
    std::vector<int> dirs;
    int selfDeaths = 0;
    eng::Point curvePosition() const override { return pos; }
    eng::Point curveSize() const override { return size; }
    eng::Point curveScale() const override { return scale; }
    void setPos(float x, float y) override {
        pos = {x, y};
        moves.push_back(pos);
    }
    void SetSpriteDir(int d) override { dirs.push_back(d); }
    void SelfDeath() override { ++selfDeaths; }
};

Value border(double top, double bottom, double left, double right) {
    return Value::table({{"top", top}, {"bottom", bottom}, {"left", left}, {"right", right}});
}

// A band that is a single point: every drawn control and end point is (100, 100).
Value pointBand() { return border(100, 220, 100, 380); }

class CurveTest : public ::testing::Test {
protected:
    void SetUp() override { buildCurvPframe = 0; }
    EngineHarness h;
};

}  // namespace

TEST_F(CurveTest, BandUsesUnscaledLowerAndScaledUpperLimits) {
    FakeOwner o;
    o.size = {70, 40};
    o.scale = {-0.5f, 0.5f};
    CCurve c(&o, border(70, 40, 10, 10));
    EXPECT_FLOAT_EQ(c.minX, 10 + 35);
    EXPECT_FLOAT_EQ(c.minY, 70 + 20);
    EXPECT_FLOAT_EQ(c.maxX, 480 - 10 - 35 * 0.5f);
    EXPECT_FLOAT_EQ(c.maxY, 320 - 40 - 20 * 0.5f);
}

TEST_F(CurveTest, SamplesFarApartGetEvenlySpacedPointsBetween) {
    FakeOwner o;
    // The first sample lies 7 points from the start: 1 - (39/40)^3 of the way to (100, 100).
    const float firstGap = 7.0f;
    o.pos = {100 + firstGap / (4681.0f / 64000.0f), 100};
    CCurve c(&o, pointBand());
    c.buildCurve();
    ASSERT_GT(c.segmentsCount, 3);
    EXPECT_FLOAT_EQ(c.point(1).x, o.pos.x);
    // n = 3 parts: two points inserted 7/3 apart, then the sample itself.
    EXPECT_NEAR(c.point(1).x - c.point(2).x, firstGap / 3, 1e-3);
    EXPECT_NEAR(c.point(2).x - c.point(3).x, firstGap / 3, 1e-3);
    EXPECT_NEAR(c.point(1).x - c.point(4).x, firstGap, 1e-3);
    // Everywhere: never a gap of 4 or more, and the points run towards the end.
    for (int i = 2; i <= c.segmentsCount; ++i) {
        EXPECT_LT(lineLen(c.point(i - 1), c.point(i)), 4.0f) << i;
        EXPECT_LE(c.point(i).x, c.point(i - 1).x) << i;
    }
    EXPECT_EQ(c.pointInc, 2);
    EXPECT_FLOAT_EQ(c.prevX, c.point(1).x);
}

TEST_F(CurveTest, CloseSamplesGetNoFillIn) {
    FakeOwner o;
    o.pos = {100, 100};  // the whole leg stands on one point
    CCurve c(&o, pointBand());
    c.buildCurve();
    EXPECT_EQ(c.segmentsCount, CCurve::kSamples);
}

TEST_F(CurveTest, ALegLongerThanTheInitialPointsIsStoredWhole) {
    FakeOwner o;
    o.pos = {3000, 100};
    CCurve c(&o, pointBand());
    c.buildCurve();
    EXPECT_GT(c.segmentsCount, int(CCurve::kInitialPoints));
    EXPECT_GE(c.capacity(), size_t(c.segmentsCount));
    // The last stored point is the last sample, t = 39/40, not the end point.
    const float t = 39.0f / 40, u = 1 - t;
    EXPECT_NEAR(c.point(c.segmentsCount).x, u * u * u * 3000 + (1 - u * u * u) * 100, 1e-2);
}

TEST_F(CurveTest, OwnerAdvancesOnePointPerThirtyMillisecondsAtSpeedOne) {
    struct Case { double speed, dt; int steps, expectedIndex; };
    for (const Case k : {Case{1, 15, 2, 3}, Case{1, 15, 1, 2}, Case{2, 15, 1, 3}, Case{1, 30, 3, 5}}) {
        buildCurvPframe = 0;
        FakeOwner o;
        o.pos = {300, 100};
        CCurve c(&o, pointBand(), k.speed);
        c.buildCurve();
        for (int i = 0; i < k.steps; ++i) c.update(k.dt);
        EXPECT_EQ(c.pointInc, k.expectedIndex) << k.speed << " " << k.dt << " " << k.steps;
        ASSERT_FALSE(o.moves.empty());
        EXPECT_FLOAT_EQ(o.moves.back().x, c.point(k.expectedIndex).x);
    }
}

TEST_F(CurveTest, OneLegPerFrameOverAllPaths) {
    FakeOwner a, b;
    a.pos = b.pos = {200, 150};
    CCurve ca(&a, border(70, 40, 10, 10)), cb(&b, border(70, 40, 10, 10));
    ca.buildCurve();
    cb.buildCurve();  // same frame: deferred
    EXPECT_GT(ca.segmentsCount, 0);
    EXPECT_EQ(cb.segmentsCount, 0);
    EXPECT_TRUE(cb.needRebuildCurve);
    cb.update(16);  // still the same frame: stands still
    EXPECT_TRUE(cb.needRebuildCurve);
    EXPECT_TRUE(b.moves.empty());
    buildCurvPframe = 0;  // the level's next update
    cb.update(16);
    EXPECT_FALSE(cb.needRebuildCurve);
    EXPECT_GT(cb.segmentsCount, 0);
    EXPECT_TRUE(b.moves.empty());  // the frame of the build does not move
}

TEST_F(CurveTest, PositionsStayInsideTheBandVertically) {
    FakeOwner o;
    o.pos = {240, 150};
    o.size = {40, 40};
    CCurve c(&o, border(70, 40, 10, 10), 3);
    for (int frame = 0; frame < 2000; ++frame) {
        buildCurvPframe = 0;
        c.update(16);
    }
    ASSERT_GT(o.moves.size(), 100u);
    for (const auto& p : o.moves) {
        ASSERT_GE(p.y, c.minY);
        ASSERT_LE(p.y, c.maxY);
    }
    // Direction reports follow the moves.
    EXPECT_FALSE(o.dirs.empty());
}

TEST_F(CurveTest, EscapeLegsEndBeyondTheBandAndEndTheirOwner) {
    FakeOwner o;
    o.size = {70, 40};
    o.pos = {240, 150};
    int left = 0, right = 0;
    for (int i = 0; i < 60; ++i) {
        buildCurvPframe = 0;
        CCurve c(&o, border(70, 40, 10, 10), 1, 2);  // band x 45..435
        c.buildCurve();
        ASSERT_TRUE(c.p2.x == 45 - 250 || c.p2.x == 435 + 250) << c.p2.x;
        (c.p2.x < 0 ? left : right)++;
    }
    // Drawn ends below the band's width (390) leave left: most of them.
    EXPECT_GT(left, right);
    EXPECT_GT(right, 0);

    buildCurvPframe = 0;
    CCurve c(&o, border(70, 40, 10, 10), 5, 2);
    c.buildCurve();
    int frames = 0;
    while (o.selfDeaths == 0 && frames++ < 100000) c.update(16);
    EXPECT_EQ(o.selfDeaths, 1);
    // It left sideways, beyond the band.
    EXPECT_TRUE(o.moves.back().x < c.minX || o.moves.back().x > c.maxX) << o.moves.back().x;
}
