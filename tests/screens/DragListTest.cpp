// The drag list driven by touches with explicit times on a headless engine.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "screens/CDragList.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

constexpr float kUp = 68;
constexpr TouchRect kArea{100, 51, 362, 280};

class DragListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list_ = eng::display::newGroup();
        drag_ = std::make_unique<CDragList>(list_, kArea);
        useRows(10);
    }

    // Limits as the level list sets them for n rows of 50 points, four of them visible.
    void useRows(int n) {
        drag_->SetLimits(kUp, kUp - 50.f * float(n) + 200);
        drag_->Reset(kUp);
    }

    static eng::TouchEvent at(eng::TouchEvent::Phase phase, float x, float y, double t) {
        eng::TouchEvent e;
        e.phase = phase;
        e.x = x;
        e.y = y;
        e.time = t;
        return e;
    }
    bool down(float x, float y, double t) { return drag_->onTouch(at(eng::TouchEvent::Phase::Began, x, y, t)); }
    void move(float x, float y, double t) { drag_->onMove(at(eng::TouchEvent::Phase::Moved, x, y, t)); }
    CDragList::Release up(float x, float y, double t) { return drag_->onEnded(at(eng::TouchEvent::Phase::Ended, x, y, t)); }
    // Lets tweens run for `ms` of the fake clock.
    void run(double ms) { h_.advanceMs(ms); }
    float offset() const { return drag_->offset(); }

    EngineHarness h_;
    eng::GroupPtr list_;
    std::unique_ptr<CDragList> drag_;
};

TEST_F(DragListTest, ReleaseIsATapUnlessTheFingerWanderedMoreThanTenPoints) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> moves;
        std::pair<float, float> release;
        CDragList::Release expected;
    };
    const Case cases[] = {
        {"still", {}, {200, 150}, CDragList::Release::Tap},
        {"ten points in x and y", {{210, 160}}, {210, 160}, CDragList::Release::Tap},
        {"eleven points down", {{200, 161}}, {200, 161}, CDragList::Release::Drag},
        {"eleven points sideways", {{189, 150}}, {189, 150}, CDragList::Release::Drag},
        {"wandered away and came back", {{200, 180}, {200, 150}}, {200, 150}, CDragList::Release::Drag},
        {"release alone wandered", {}, {200, 170}, CDragList::Release::Drag},
    };
    for (const Case& c : cases) {
        drag_->Reset(kUp);
        ASSERT_TRUE(down(200, 150, 0)) << c.what;
        double t = 0;
        for (auto [x, y] : c.moves) move(x, y, t += 20);
        EXPECT_EQ(up(c.release.first, c.release.second, t + 20), c.expected) << c.what;
        EXPECT_FALSE(drag_->started()) << c.what;
        EXPECT_FALSE(drag_->isMoved()) << c.what;
    }
}

TEST_F(DragListTest, TouchOutsideTheAreaStartsNothing) {
    for (auto [x, y] : {std::pair{99.f, 150.f}, {363.f, 150.f}, {200.f, 50.f}, {200.f, 281.f}}) {
        EXPECT_FALSE(down(x, y, 0));
        move(x, y - 100, 100);
        EXPECT_FLOAT_EQ(offset(), kUp);
        EXPECT_EQ(up(x, y - 100, 120), CDragList::Release::Ignored);
    }
    EXPECT_TRUE(down(100, 51, 0));  // the area's bounds belong to it
}

TEST_F(DragListTest, FollowsTheFingerThenGlidesAQuarterOfItsRise) {
    down(200, 250, 1000);
    move(200, 220, 1030);  // within 50 ms: the fling source stays 0
    EXPECT_FLOAT_EQ(offset(), kUp - 30);
    EXPECT_FLOAT_EQ(drag_->speed(), 0);
    move(200, 150, 1100);
    EXPECT_FLOAT_EQ(offset(), kUp - 100);
    EXPECT_FLOAT_EQ(drag_->speed(), 100);  // the whole rise since the touch-down
    EXPECT_EQ(up(200, 150, 1120), CDragList::Release::Drag);
    EXPECT_TRUE(drag_->isGliding());
    run(700);
    EXPECT_FLOAT_EQ(offset(), kUp - 100 - 25);
    EXPECT_FALSE(drag_->isGliding());
    run(1000);  // inside its limits: no spring-back
    EXPECT_FLOAT_EQ(offset(), kUp - 125);
}

TEST_F(DragListTest, AFlickWithinFiftyMillisecondsDoesNotGlide) {
    drag_->Reset(0);
    down(200, 250, 0);
    move(200, 150, 40);
    EXPECT_EQ(up(200, 150, 45), CDragList::Release::Drag);
    run(700);
    EXPECT_FLOAT_EQ(offset(), -100);
}

TEST_F(DragListTest, OverscrollStopsThirtyPastALimitAndFollowsBackWithoutAJump) {
    down(200, 100, 0);
    move(200, 120, 100);
    EXPECT_FLOAT_EQ(offset(), 88);
    move(200, 145, 200);
    EXPECT_FLOAT_EQ(offset(), 113);  // the move that crosses the line still counts
    move(200, 200, 300);
    move(200, 170, 400);             // still below the point where it stopped
    EXPECT_FLOAT_EQ(offset(), 113);
    move(200, 140, 500);             // back above it: follows by the last step only
    EXPECT_FLOAT_EQ(offset(), 108);
    up(200, 140, 520);
    run(600 + 400 + 100);
    EXPECT_FLOAT_EQ(offset(), kUp);
}

TEST_F(DragListTest, SpringsBackToTheLowerLimitWhenLeftBelowIt) {
    const float low = drag_->scrollDownLimit();
    drag_->Reset(low);
    down(200, 250, 0);
    move(200, 230, 100);
    up(200, 230, 120);  // a rise of 20: glides 5 further down
    run(1100);
    EXPECT_FLOAT_EQ(offset(), low);
}

TEST_F(DragListTest, ATouchDownHoldsTheListAgainstGlideAndSpringBack) {
    struct Case {
        const char* what;
        double grabAfterMs;  // after the release
    };
    // During the glide, and during the spring-back that follows it.
    for (const Case& c : {Case{"glide", 200}, Case{"spring-back", 700}}) {
        drag_->Reset(kUp);
        down(200, 100, 0);
        move(200, 125, 100);
        up(200, 125, 120);  // 25 past the upper limit, gliding 6.25 upwards, then springing back
        run(c.grabAfterMs);
        const float held = offset();
        EXPECT_GT(held, kUp) << c.what;
        down(10, 10, 10000);  // outside the list area: it still stops the list
        run(1500);
        EXPECT_FLOAT_EQ(offset(), held) << c.what;
        // The next drag's release springs it back.
        down(200, 150, 20000);
        move(200, 170, 20100);
        up(200, 170, 20120);
        run(1100);
        EXPECT_FLOAT_EQ(offset(), kUp) << c.what;
    }
}

TEST_F(DragListTest, TooFewRowsToScrollSettleAtTheUpperLimit) {
    for (int n : {1, 2, 3, 4}) {
        useRows(n);
        EXPECT_FLOAT_EQ(drag_->scrollDownLimit(), kUp) << n << " rows";
        // Pulled either way and let go, it comes to rest at the top and stays there.
        for (float pull : {40.f, -40.f}) {
            drag_->Reset(kUp);
            down(200, 150, 0);
            move(200, 150 + pull, 100);
            up(200, 150 + pull, 120);
            run(1100);
            EXPECT_FLOAT_EQ(offset(), kUp) << n << " rows, pull " << pull;
            run(1000);
            EXPECT_FLOAT_EQ(offset(), kUp) << n << " rows, pull " << pull;
        }
    }
}

}  // namespace
