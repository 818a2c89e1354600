/*
 * Drives the scrolling list and the carousel with hand-made touches and hand-made updates, so that
 * each position can be worked out exactly. Touches go straight to onTouch: began and moved shift
 * the content, ended either counts as a tap or hands over to the movement after release. That
 * movement advances only through update, and state tells when it has come to rest. Children that
 * record the phases they receive show what is passed on, and the carousel cases build on the same
 * fixture and helpers.
 */
#include "toolkit/gui/Scroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/gui/GuiTestHost.h"
#include "toolkit/gui/ScrollCarousel.h"

using gui::Control;
using gui::ControlPtr;
using gui::ScrollState;

namespace {

// A child that records the phases it is offered and takes what its flag says.
struct Probe : Control {
    using Control::Control;
    // Phases in the order of arrival; tests clear it between gestures.
    std::vector<std::string> seen;
    bool take = true;
    bool onTouch(const gui::Touch& e) override {
        // Recorded before the answer is given, so a phase the probe refuses still shows up in
        // seen.
        seen.push_back(e.phaseName());
        return take;
    }
};

Value box(double w, double h) { return Value::table({{"width", w}, {"height", h}}); }

}  // namespace

class ScrollTest : public GuiTest {
protected:
    ScrollTest() { root = loadRoot(); }
    // A 100 x 100 vertical list holding three 100 x 50 children.
    std::shared_ptr<gui::Scroll> list() {
        // Three children make 150 points of content in a 100 point view, which leaves 50 to
        // scroll.
        auto l = Control::create<gui::Scroll>(box(100, 100));
        root->add(l);
        for (int i = 0; i < 3; ++i) l->add(Control::create<Probe>(box(100, 50)));
        return l;
    }
    // Sends one phase to the control directly. (x0, y0) is where the gesture began and has to stay
    // the same through all its phases, as the direction of a fling comes from the whole drag.
    void send(const ControlPtr& c, Phase p, float x, float y, float x0, float y0) {
        c->onTouch(touch(p, x, y, x0, y0));
    }
    ControlPtr root;
};

TEST_F(ScrollTest, ChildrenStackOnTheAxis) {
    auto l = list();
    EXPECT_EQ(l->getChildById(2)->getPos().y, 50);
    EXPECT_EQ(l->getChildById(3)->getPos().y, 100);
    // With scroll_type 1 the children stack along x. Across the axis they are centred: the second
    // is 40 high in a row of 60, so its y is (60 - 40) / 2 = 10.
    auto row = Control::create<gui::Scroll>(Value::table({{"width", 200}, {"height", 60}, {"scroll_type", 1}}));
    row->add(Control::create(box(50, 20)));
    row->add(Control::create(box(70, 40)));
    EXPECT_EQ(row->getChildById(2)->getPos().x, 50);
    EXPECT_EQ(row->getChildById(2)->getPos().y, 10);
}

TEST_F(ScrollTest, ContentPulledPastItsStartComesBackAnEighthAnUpdate) {
    auto l = list();
    send(l, Phase::Began, 50, 50, 50, 50);
    // The finger goes from 50 to 90, so the content follows by 40 and leaves a gap above the first
    // child.
    send(l, Phase::Moved, 50, 90, 50, 50);
    EXPECT_EQ(l->getChildById(1)->getPos().y, 40);
    send(l, Phase::Ended, 50, 90, 50, 50);  // where the last move ended: no fling
    EXPECT_EQ(l->slideY, 0);
    EXPECT_EQ(l->state, ScrollState::relocating);
    // One update takes off an eighth of the gap: 40 - 40 / 8 = 35.
    l->update(16);
    EXPECT_EQ(l->getChildById(1)->getPos().y, 35);
    float prev = 35;
    // The bound keeps a list that never settles from hanging the test.
    for (int i = 0; i < 200 && l->state == ScrollState::relocating; ++i) {
        l->update(16);
        const float y = l->getChildById(1)->getPos().y;
        // The way back is monotonic, with no bounce away from the start.
        EXPECT_LE(y, prev);
        prev = y;
    }
    EXPECT_EQ(l->state, ScrollState::idle);
    // Steps of an eighth only approach 0, so an exact 0 means that the last small remainder is
    // closed in one go.
    EXPECT_EQ(l->getChildById(1)->getPos().y, 0);
}

TEST_F(ScrollTest, ReleaseWhileMovingFlingsInTheDirectionOfTheWholeDrag) {
    auto l = list();
    send(l, Phase::Began, 50, 80, 50, 80);
    send(l, Phase::Moved, 50, 40, 50, 80);
    send(l, Phase::Moved, 50, 50, 50, 80);  // the last move went down
    // The release is 5 points from the last move, which sets the size of the fling. The whole drag
    // is 55 - 80 = -25, which sets its sign, hence -5.
    send(l, Phase::Ended, 50, 55, 50, 80);
    EXPECT_EQ(l->slideY, -5);  // but the whole drag went up
    const float before = l->yOffset;
    l->update(16);
    // The speed is damped before it is applied, so the first step is -5 / 1.02, about -4.902, and
    // not the full 5.
    EXPECT_NEAR(l->yOffset - before, -5 / 1.02, 1e-4);
}

TEST_F(ScrollTest, ContentShorterThanTheListComesToRestAtItsStart) {
    // 100 points of content in a 300 point list. After a pull of 40 upwards it must return to the
    // top and not line up with the lower end.
    auto l = Control::create<gui::Scroll>(box(100, 300));
    root->add(l);
    l->add(Control::create(box(100, 50)));
    l->add(Control::create(box(100, 50)));
    send(l, Phase::Began, 50, 150, 50, 150);
    send(l, Phase::Moved, 50, 110, 50, 150);
    send(l, Phase::Ended, 50, 110, 50, 150);
    for (int i = 0; i < 300 && l->state != ScrollState::idle; ++i) l->update(16);
    EXPECT_EQ(l->state, ScrollState::idle);
    EXPECT_EQ(l->getChildById(1)->getPos().y, 0);
}

TEST_F(ScrollTest, TapPassesBeganThenEndedToTheChildUnderTheFinger) {
    auto l = list();
    auto second = std::static_pointer_cast<Probe>(l->getChildById(2));
    // y = 70 falls in the second child, which covers 50 to 100. The release is 2 points off on
    // each axis and still counts as a tap.
    send(l, Phase::Began, 50, 70, 50, 70);
    send(l, Phase::Ended, 52, 72, 50, 70);
    EXPECT_EQ(second->seen, (std::vector<std::string>{"began", "ended"}));
    // A child that does not take the began gets no ended.
    second->seen.clear();
    second->take = false;
    send(l, Phase::Began, 50, 70, 50, 70);
    send(l, Phase::Ended, 50, 70, 50, 70);
    EXPECT_EQ(second->seen, std::vector<std::string>{"began"});
    // Four points of travel is a drag.
    second->seen.clear();
    send(l, Phase::Began, 50, 70, 50, 70);
    send(l, Phase::Ended, 50, 74, 50, 70);
    // Not even the began arrives, so the list holds it back until the release shows whether the
    // gesture was a tap.
    EXPECT_TRUE(second->seen.empty());
}

TEST_F(ScrollTest, TouchesOutsideOrWhileHiddenAreNotTaken) {
    auto l = list();
    // x = 150 lies outside the list, which is 100 wide. The second touch is at a point inside it
    // and is refused because the list is hidden.
    EXPECT_FALSE(l->onTouch(touch(Phase::Began, 150, 50)));
    l->setVisible(false);
    EXPECT_FALSE(l->onTouch(touch(Phase::Began, 50, 50)));
}

TEST(CarouselRound, HalfUp) {
    // Half up works by scale, add a half, floor: 1.23456 becomes 1234.56, then 1235, then 1.235.
    // For -0.5 the result is 0, where std::round would give -1.
    EXPECT_DOUBLE_EQ(gui::round(1.23456, 3), 1.235);
    EXPECT_DOUBLE_EQ(gui::round(2.5), 3);
    EXPECT_DOUBLE_EQ(gui::round(-0.5), 0);
}

class CarouselTest : public ScrollTest {
protected:
    // A 400 x 200 horizontal carousel of four 40 x 40 items.
    std::shared_ptr<gui::ScrollCarousel> carousel(int n = 4) {
        auto c = Control::create<gui::ScrollCarousel>(Value::table(
            {{"width", 400}, {"height", 200}, {"scroll_type", 1}, {"onTopObjectChanged", [this] { ++changes; }}}));
        root->add(c);
        for (int i = 0; i < n; ++i) {
            auto item = Control::create<Probe>(box(40, 40));
            // Keeps the order in which items were added, because the carousel reorders its own
            // children. A second carousel in the same test appends, so its items begin at index 4.
            ring.push_back(item);
            c->add(item);
        }
        return c;
    }
    // Updates until the ring stops turning. It may also end at the bound, so callers check where
    // the ring stands.
    void settle(const std::shared_ptr<gui::ScrollCarousel>& c) {
        for (int i = 0; i < 300 && c->state == ScrollState::relocating; ++i) c->update(16);
    }
    int changes = 0;
    std::vector<std::shared_ptr<Probe>> ring;
};

TEST_F(CarouselTest, FirstItemComesToTheFrontAtOnce) {
    auto c = carousel(1);
    EXPECT_EQ(c->topControl, ring[0]);
    // The callback has already run once while the item was being added, without any update.
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(ring[0]->group()->xScale, 1.35f);
}

TEST_F(CarouselTest, FrontItemIsDrawnOnTopAndIsTheLastChild) {
    auto c = carousel();
    // The front item is moved to the end of both lists, the controls and the drawn groups, which
    // must stay in step.
    EXPECT_EQ(c->children.back(), ring[0]);
    EXPECT_EQ(c->group()->children().back(), ring[0]->group());
    EXPECT_FLOAT_EQ(ring[1]->group()->xScale, 0.6f);
    // The neighbours stand 160 points to either side of 200, the second item on the right and the
    // fourth on the left.
    EXPECT_FLOAT_EQ(ring[1]->getPos().x, 360);
    EXPECT_FLOAT_EQ(ring[3]->getPos().x, 40);
}

// Four items are 90 degrees apart, so the ring changes front past 45. A drag of 60 turns it -30
// and it falls back to 0; a drag of 100 turns it -50 and it goes on to -90, the second item.
TEST_F(CarouselTest, DragTurnsHalfADegreeAPointAndSnapsToTheNearestItem) {
    struct Case {
        float drag;
        double turn;
        double rest;
        int front;
    } cases[] = {{60, -30, 0, 0}, {100, -50, -90, 1}};
    for (const auto& k : cases) {
        // Starts the indices again, so that k.front refers to the items of this case's carousel.
        ring.clear();
        auto c = carousel();
        send(c, Phase::Began, 300, 100, 300, 100);
        send(c, Phase::Moved, 300 - k.drag, 100, 300, 100);
        EXPECT_DOUBLE_EQ(c->xOffset, k.turn) << k.drag;
        send(c, Phase::Ended, 300 - k.drag, 100, 300, 100);
        const double before = c->xOffset;
        c->update(16);
        // An eighth of the way to the resting angle: -30 becomes -26.25, and -50 becomes -50 - 40
        // / 8 = -55.
        EXPECT_NEAR(c->xOffset, before - (before - k.rest) / 8, 1e-3) << k.drag;
        settle(c);
        EXPECT_NEAR(c->xOffset, k.rest, 1) << k.drag;
        EXPECT_EQ(c->topControl, ring[size_t(k.front)]) << k.drag;
        c->dispose();
    }
}

TEST_F(CarouselTest, TapOnASideItemTurnsTheRingTowardsIt) {
    auto c = carousel();
    send(c, Phase::Began, 370, 110, 370, 110);  // the second item, right of the front one
    send(c, Phase::Ended, 370, 110, 370, 110);
    settle(c);
    EXPECT_EQ(c->topControl, ring[1]);
    // A tap on a side item is spent on turning the ring; the item itself sees no phase.
    EXPECT_TRUE(ring[1]->seen.empty());
    auto d = carousel();
    send(d, Phase::Began, 50, 110, 50, 110);  // the fourth item, left of the front one
    send(d, Phase::Ended, 50, 110, 50, 110);
    settle(d);
    // The fourth item of the second carousel: four from the first, then index 3, makes 7.
    EXPECT_EQ(d->topControl, ring[7]);
}

TEST_F(CarouselTest, TapOnTheFrontItemReachesIt) {
    auto c = carousel();
    send(c, Phase::Began, 220, 120, 220, 120);
    // Five points of travel still pass as a tap here, whereas four are already a drag in the plain
    // list.
    send(c, Phase::Ended, 225, 120, 220, 120);
    EXPECT_EQ(ring[0]->seen, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(CarouselTest, SetVisibleElement) {
    auto c = carousel();
    // Elements count from 1, so 3 is ring[2]. Without animation the offset is set at once: two
    // steps of 90 degrees give -180.
    c->setVisibleElement(3, false);
    EXPECT_EQ(c->topControl, ring[2]);
    EXPECT_DOUBLE_EQ(c->xOffset, -180);
    c->setVisibleElement(3, true);
    EXPECT_EQ(c->indexToShow, 3);
    settle(c);
    EXPECT_NEAR(c->xOffset, 270, 1);
}

TEST_F(CarouselTest, RemovingARingItemClosesTheRing) {
    auto c = carousel();
    EXPECT_TRUE(c->remove(ring[1]));
    EXPECT_EQ(c->items.size(), 3u);
    // The three items left share the circle again, 360 / 3 = 120. The removed one must be gone
    // from items and from the children alike.
    EXPECT_DOUBLE_EQ(c->degree_between_items, 120);
    EXPECT_EQ(c->getChildrenNum(), 3u);
}
