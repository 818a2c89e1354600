/*
 * Checks the prize wheel and two gauges that redraw themselves from a value. The wheel is filled
 * with weighted prizes first, then Spin draws a target and update turns the wheel until it stops
 * just before that target's angle; weights of zero make the random draw predictable. The wheel's
 * turning is stepped by calling update, while the cross-fade of the overlays runs on the host
 * clock. The gauges need no updates: recreate draws the new value at once and returns a factor
 * that depends on how low the value is.
 */
#include "toolkit/gui/Roulette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/toolkit/gui/GuiTestHost.h"
#include "toolkit/gui/BonusIndicator.h"
#include "toolkit/gui/Image.h"
#include "toolkit/gui/Sector.h"

using gui::Control;

namespace {

Value prizes(std::initializer_list<double> weights) {
    Value list = Value::table();
    int i = 1;
    // Keys start at 1, so the first weight belongs to prize 1.
    for (double w : weights) list.set(i++, Value::table({{"name", "gem"}, {"weight", w}}));
    return list;
}

// Brings an angle into 0 to 360. std::fmod keeps the sign of its input, so -12 stays -12, becomes
// 348 after the addition, and the outer call folds a sum of 360 or more back.
double mod360(double a) { return std::fmod(std::fmod(a, 360) + 360, 360); }

}  // namespace

class WheelTest : public GuiTest {
protected:
    WheelTest() { root = loadRoot(); }
    // Centres the wheel at (240, 160), overriding any x and y in the description. The default
    // argument is evaluated on each call, so wheels do not share a table.
    std::shared_ptr<gui::Roulette> wheel(Value d = Value::table()) {
        d.set("x", 240);
        d.set("y", 160);
        auto r = Control::create<gui::Roulette>(d);
        root->add(r);
        return r;
    }
    // Updates of 16 ms until the wheel stands still (or a bound is reached).
    int spinOut(const std::shared_ptr<gui::Roulette>& r) {
        int n = 0;
        // The bound of 5000 updates is 80 seconds of wheel time. Reaching it ends the loop with
        // the wheel still turning, so callers check isSpinning afterwards.
        while (r->isSpinning() && n < 5000) {
            r->update(16);
            ++n;
        }
        return n;
    }
    gui::ControlPtr root;
};

TEST_F(WheelTest, PrizesStandOnSixteenSectorsFromTwelveDegrees) {
    auto r = wheel();
    EXPECT_EQ(r->width, 340);
    // An empty list is refused, and the wheel can still be filled afterwards.
    EXPECT_FALSE(r->addBonuses(Value::table()));
    Value list = Value::table();
    // One prize more than there are sectors, to see where the extra one goes.
    for (int i = 1; i <= 17; ++i)
        list.set(i, Value::table({{"name", i == 1 ? "none" : "coins"}, {"weight", 1}, {"min", 1}, {"max", 5}}));
    ASSERT_TRUE(r->addBonuses(list));
    EXPECT_DOUBLE_EQ(r->bonuses[1]["angle"].asNumber(), 12);
    // Sectors are 360 / 16 = 22.5 degrees wide: 12 + 15 * 22.5 = 349.5. The 17th prize wraps round
    // to the first angle, 12.
    EXPECT_DOUBLE_EQ(r->bonuses[16]["angle"].asNumber(), 349.5);
    EXPECT_DOUBLE_EQ(r->bonuses[17]["angle"].asNumber(), 12);
    EXPECT_EQ(r->bonuses[2]["count"].asNumber(), 1);   // coins with a range count 1
    EXPECT_FALSE(r->bonuses[1].has("count"));
    EXPECT_FALSE(list[2].has("angle"));                // the given list is copied
    auto lose = std::dynamic_pointer_cast<gui::Image>(r->bonuses[1]["image"].as<gui::Control>());
    ASSERT_TRUE(lose && lose->img);
    // The picture of the "none" prize is mirrored, and it stands 66 points from the centre along
    // its angle.
    EXPECT_FLOAT_EQ(lose->img->xScale, -1);
    EXPECT_NEAR(lose->x, 66 * std::cos(12 * M_PI / 180), 0.5);
    // The picture rests at -180, half a turn away from the logical angle; the spin test adds the
    // 180 back.
    EXPECT_FLOAT_EQ(r->whl->group()->rotation, -180);
    // A coin prize with a count: its count picture first, then the prize, on the wheel.
    EXPECT_EQ(r->whl->getChildrenNum(), 1 + 2 * 16u);
}

TEST_F(WheelTest, DrawByWeight) {
    // A weight of zero can't win while another is positive, and when all are zero the first prize
    // is taken.
    struct Case {
        std::initializer_list<double> weights;
        int want;
    } cases[] = {{{0, 5}, 2}, {{0, 0}, 1}, {{3, 0, 0}, 1}};
    for (const auto& c : cases) {
        // The draw is random, so each set is tried several times. Every run needs a fresh wheel,
        // since Spin does nothing on one that is already turning.
        for (int run = 0; run < 10; ++run) {
            auto r = wheel();
            r->addBonuses(prizes(c.weights));
            r->Spin();
            // Compares identity and not content: the prizes of a list differ in little more than
            // weight and angle.
            EXPECT_TRUE(r->target.same(r->bonuses[c.want]));
            r->dispose();
        }
    }
}

TEST_F(WheelTest, SecondSpinWhileTurningChangesNothing) {
    auto r = wheel();
    r->addBonuses(prizes({1, 1, 1, 1}));
    r->Spin();
    const Value target = r->target;
    // 20 updates of 16 ms bring the wheel well into its turn before the second Spin.
    for (int i = 0; i < 20; ++i) r->update(16);
    const int step = r->step;
    r->Spin();
    // One sound loop although Spin was called twice; a second loop would mean that the spin had
    // been started again.
    EXPECT_EQ(host->wheelLoops, 1);
    EXPECT_TRUE(r->target.same(target));
    EXPECT_EQ(r->step, step);
    EXPECT_DOUBLE_EQ(r->colorAnimateSpeed, 1500);
}

TEST_F(WheelTest, SpinStopsJustShortOfThePrizeAndCallsBack) {
    int stopped = 0;
    auto r = wheel(Value::table({{"callback", [&] { ++stopped; }}}));
    // Prize 3 is the only one that can win. Its angle is 12 + 2 * 22.5 = 57, so the wheel has to
    // stop close to 303.
    r->addBonuses(prizes({0, 0, 1, 0}));
    for (int spin = 0; spin < 2; ++spin) {
        // Leaves only this spin's speeds, which the comparison of first and last below relies on.
        host->speeds.clear();
        // The second spin starts where the first one stopped, so progress is measured from here
        // and not from zero.
        const double start = r->angle;
        r->Spin();
        // Full speed for three quarters of a turn from where the spin began.
        while (r->angle - start < 260) {
            r->update(16);
            // The loop ends at 260, a little before the three quarters at 270, so that the last
            // update can't run into the slowing down.
            EXPECT_DOUBLE_EQ(r->speed, 30);
        }
        spinOut(r);
        EXPECT_FALSE(r->isSpinning());
        EXPECT_EQ(stopped, spin + 1);
        // The degrees still missing to the target in the direction of travel. Overshooting by one
        // degree would give 359 and fail, so this proves both that the wheel is near and that it
        // stopped short.
        const double rem = mod360(-r->target["angle"].asNumber() - r->angle);
        EXPECT_LT(rem, 2) << spin;
        // The picture stands where the wheel stopped.
        EXPECT_NEAR(mod360(r->whl->group()->rotation + 180), mod360(r->angle), 1e-3);
        EXPECT_EQ(host->stopped.size(), size_t(spin + 1));
        ASSERT_FALSE(host->speeds.empty());
        // The sound slows down together with the wheel.
        EXPECT_LT(host->speeds.back(), host->speeds.front());
        // A stop sets up eight quick colour steps of 250 ms; the overlay test follows them to
        // their end.
        EXPECT_EQ(r->StopAnimCount, 8);
        EXPECT_DOUBLE_EQ(r->colorAnimateSpeed, 250);
    }
}

TEST_F(WheelTest, LongStepsNeverTurnTheWheelBackwards) {
    auto r = wheel();
    r->addBonuses(prizes({1}));
    r->Spin();
    for (int i = 0; i < 200 && r->isSpinning(); ++i) {
        // A 900 ms step, as after a long pause, can take off more speed than is left. The speed
        // must then end at zero and not go below it.
        r->update(900);
        EXPECT_GE(r->speed, 0);
    }
}

TEST_F(WheelTest, ReleaseOnTheWheelSpinsItButLetsTheTouchGoOn) {
    auto r = wheel(Value::table({{"inputAccept", true}}));
    r->addBonuses(prizes({1}));
    // The release starts the spin yet returns false, so controls that come later can still receive
    // the touch.
    EXPECT_FALSE(r->onTouch(touch(Phase::Ended, 240, 160)));
    EXPECT_TRUE(r->isSpinning());
    auto far = wheel(Value::table({{"inputAccept", true}}));
    far->addBonuses(prizes({1}));
    // (5, 5) is about 281 points from the centre, far outside a wheel 340 wide.
    far->onTouch(touch(Phase::Ended, 5, 5));
    EXPECT_FALSE(far->isSpinning());
}

TEST_F(WheelTest, OverlaysCrossFadeThroughTheColours) {
    auto r = wheel(Value::table({{"colors", Value::list({Value::rgba(255, 0, 0), Value::rgba(0, 255, 0)})}}));
    auto a = Control::create<gui::Image>(Value::table({{"src", "gui/prize.png"}, {"alpha", 0}}));
    auto b = Control::create<gui::Image>(Value::table({{"src", "gui/prize.png"}, {"alpha", 0}}));
    root->add(a);
    root->add(b);
    r->addCtrlToAnimateColorSpeeds(a, b);
    // The first overlay comes to the front in the next colour.
    EXPECT_FLOAT_EQ(a->img->tint.g, 1);
    EXPECT_FLOAT_EQ(b->img->tint.r, 1);
    // The first overlay took the second colour and the other one the first, so the index now
    // stands at 2.
    EXPECT_EQ(r->colorIndex, 2);
    // Just past one resting period of 4000 ms, so the first fade is over and the next has barely
    // begun.
    h.advanceMs(4050);
    // The first fade ended at full opacity; the next one is taking it out again.
    EXPECT_GT(a->group()->alpha, 0.95f);
    EXPECT_LT(a->group()->alpha, 1.0f);
    // Coming forward means moving to the end of the parent's children, which are drawn in that
    // order.
    EXPECT_EQ(root->children.back(), b);
    // Second step: the second overlay comes forward, in the colour after the second.
    EXPECT_FLOAT_EQ(b->img->tint.r, 1);
    EXPECT_FLOAT_EQ(a->img->tint.g, 1);
    // After a stop, eight quick steps, then the resting period again.
    r->wheelStopped();
    // 4050 ms let the running fade end, and nine times 270 ms leave slack for eight steps of 250.
    h.advanceMs(4050 + 9 * 270);
    // The count becomes empty once the quick steps are used up, and the period goes back to 4000
    // ms.
    EXPECT_FALSE(r->StopAnimCount.has_value());
    EXPECT_DOUBLE_EQ(r->colorAnimateSpeed, 4000);
    r->dispose();
}

class GaugeTest : public GuiTest {};

TEST_F(GaugeTest, SectorFillsBySectorsAndColoursByValue) {
    auto s = Control::create<gui::Sector>(Value::table({{"radius", 30},
                                                         {"maxValue", 100},
                                                         {"color", Value::rgba(0, 255, 0)},
                                                         {"colorWarning", Value::rgba(255, 255, 0)},
                                                         {"colorCritical", Value::rgba(255, 0, 0)}}));
    EXPECT_DOUBLE_EQ(s->innerRadius, 29.2);
    // A full circle is 36 sectors, and partial ones are dropped: 29 gives 10.44 and so 10, 16
    // gives 5, 2 gives 0.72 and so none. Normal and warning colours both have full green, so the
    // factor 1.025 is what shows the warning. With nothing drawn the factor is back to 1.
    struct Case {
        double value;
        size_t sectors;
        double factor;
        float green;
    } cases[] = {{100, 36, 1, 1}, {29, 10, 1.025, 1}, {16, 5, 1.05, 0}, {2, 0, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(s->recreate(c.value), c.factor) << c.value;
        // Must stop the test on failure, because child(0) is read next.
        ASSERT_EQ(s->sect->numChildren(), c.sectors) << c.value;
        if (c.sectors) {
            auto* line = static_cast<eng::Line*>(s->sect->child(0).get());
            EXPECT_FLOAT_EQ(line->color.g, c.green) << c.value;
            EXPECT_EQ(line->points.size(), 5u);
            // The first sector starts at the top.
            EXPECT_NEAR(line->x, 0, 1e-4);
            // y grows downwards, so the top of the circle is at minus the inner radius.
            EXPECT_NEAR(line->y, -29.2, 1e-4);
        }
    }
    EXPECT_EQ(s->group()->numChildren(), 1u);  // one drawing at a time
}

TEST_F(GaugeTest, BonusIndicatorDotsAndStickyColours) {
    auto g = Control::create<gui::BonusIndicator>(Value::table({{"maxValue", 100}}));
    // The order matters, as one gauge goes through all the steps. After 8 has turned it red, 60
    // and 100 return the factor to 1 but keep the red colour, with green at 20 / 255.
    struct Step {
        double value;
        size_t dots;
        double factor;
        float green;
    } steps[] = {{60, 58, 1, 1}, {25, 24, 1.025, 168.0f / 255}, {8, 8, 1.05, 20.0f / 255}, {60, 58, 1, 20.0f / 255},
                 {100, 92, 1, 20.0f / 255}};
    for (const auto& s : steps) {
        EXPECT_DOUBLE_EQ(g->recreate(s.value), s.factor) << s.value;
        ASSERT_EQ(g->line.size(), s.dots) << s.value;
        EXPECT_NEAR(g->line.back()->color.g, s.green, 1e-6) << s.value;
    }
    // Each side ends on its second corner.
    EXPECT_FLOAT_EQ(g->line[22]->x, 158);
    EXPECT_FLOAT_EQ(g->line[22]->y, 130);
    EXPECT_EQ(gui::BonusIndicator::vectorLength(0, 0, 3, 4), 5);

    auto empty = Control::create<gui::BonusIndicator>(Value::table({{"maxValue", 100}}));
    // A fresh gauge at zero draws no dots but still turns red and returns 1.05, unlike the sector,
    // which returns 1 when it has nothing to draw.
    EXPECT_DOUBLE_EQ(empty->recreate(0), 1.05);
    EXPECT_TRUE(empty->line.empty());
    EXPECT_TRUE(empty->isRed);
}
