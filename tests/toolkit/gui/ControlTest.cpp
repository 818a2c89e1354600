/*
 * Exercises Control trees on a fake clock: how descriptions become controls, how open and close
 * animations cascade through siblings and children, and how touches, focus, lookup and drawing
 * order behave. The cascade tests build controls from description tables, hang them under a root
 * from loadRoot, move time with h.advanceMs and then compare hook order and times. HookLog
 * supplies those hooks and gathers their calls in one log, which a test clears before the phase it
 * wants to examine. Whatever is asserted before the clock is advanced must have happened inside
 * the triggering call itself.
 */
#include "toolkit/gui/Control.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/toolkit/gui/GuiTestHost.h"

using gui::Control;
using gui::ControlPtr;

namespace {

// Records when each named control's hooks run, on the fake clock.
struct HookLog {
    // Must be set before a hook runs, because the hooks read the clock through it without a check.
    // The ControlTest constructor does this.
    EngineHarness* h = nullptr;
    std::vector<std::string> events;
    // Keyed like the events, for example "A:beforeOpen". A hook that runs again overwrites its
    // time here, while events keeps both runs.
    std::map<std::string, double> at;
    Value hooks(const std::string& who) {
        // Makes the callback for one hook name. The callback copies both strings but holds a bare
        // pointer to this log, so it may run only while the log is alive.
        auto rec = [this, who](const std::string& what) {
            return [this, who, what] {
                events.push_back(who + ":" + what);
                at[who + ":" + what] = h->nowMs();
            };
        };
        return Value::table({{"beforeOpenCallback", rec("beforeOpen")},
                              {"afterOpenCallback", rec("afterOpen")},
                              {"beforeCloseCallback", rec("beforeClose")},
                              {"afterCloseCallback", rec("afterClose")}});
    }
    // A description with the hooks and the given keys.
    Value desc(const std::string& who, std::initializer_list<std::pair<Key, Value>> keys) {
        // The hooks and the name go in first and the given keys last, so a test can override any
        // of them.
        Value d = hooks(who);
        d.set("name", who);
        for (const auto& [k, v] : keys) d.set(k, v);
        return d;
    }
};

// One frame at 60 per second, about 16.7 ms. Time tolerances are multiples of it because
// animations advance in whole frames.
constexpr double kFrame = 1000.0 / 60.0;

}  // namespace

class ControlTest : public GuiTest {
protected:
    // The harness belongs to the base fixture, so it already exists when its address is taken
    // here.
    ControlTest() { log.h = &h; }
    HookLog log;
};

TEST_F(ControlTest, DescriptionMergesIntoDefaultsAndIsCopied) {
    Value nested = Value::table({{"r", 10}});
    auto label = Control::create(Value::table({{"name", "title"}}));
    int pressed = 0;
    Value d = Value::table(
        {{"width", 120}, {"bg_color", nested}, {"title", label}, {"onPressed", [&](Control&) { ++pressed; }}});
    auto c = Control::create(d);

    EXPECT_EQ(c->width, 120);
    EXPECT_EQ(c->height, 10);  // default kept
    // The description gives no name, so the control builds one from its own id.
    EXPECT_EQ(c->name, "control_" + std::to_string(c->id));
    // Tables are copied into the control, not shared with the description.
    ASSERT_TRUE(c->field("bg_color").isTable());
    // same() asks whether both are one table, not whether the contents are equal. The later change
    // of r to 99 confirms it: the control still reads 10.
    EXPECT_FALSE(c->field("bg_color").same(nested));
    nested.set("r", 99);
    EXPECT_EQ(c->field("bg_color")["r"].asNumber(), 10);
    // A control in the description becomes a child and a field of that name.
    EXPECT_EQ(c->getChildrenNum(), 1u);
    EXPECT_EQ(c->field("title").as<Control>(), label);
    EXPECT_EQ(label->parentControl(), c);
    // The function from the description is kept as a field and receives the control as its
    // argument.
    c->field("onPressed").call(*c);
    EXPECT_EQ(pressed, 1);
    // params is the description itself.
    EXPECT_TRUE(c->params.same(d));

    // Nested defaults of the target survive where the source does not replace them.
    Value target = Value::table({{"label", Value::table({{"text", "sample"}, {"font_size", 16}})}});
    // Merges the first table into the second in place. The merge goes down into label instead of
    // replacing it, so text becomes "OK" while font_size keeps its 16.
    Control::initParams(Value::table({{"label", Value::table({{"text", "OK"}})}}), target);
    EXPECT_EQ(target["label"]["text"].asString(), "OK");
    EXPECT_EQ(target["label"]["font_size"].asNumber(), 16);
}

TEST_F(ControlTest, IdsCountUpAcrossClasses) {
    auto a = Control::create();
    auto b = Control::create();
    // Comparing the two ids with each other keeps the test independent of how many controls were
    // made before.
    EXPECT_EQ(b->id, a->id + 1);
}

// With no time given an open lasts 250 ms, and the next sibling may start at the half, 125 ms. So
// A runs from 0 to 250, B from 125 to 375 and C from 250 to 500. Only then does the cascade go
// down a level to gA.
TEST_F(ControlTest, OpenCascadeRunsTwoAtATimeEachFromTheHalfOfTheOneBefore) {
    auto root = loadRoot();
    auto A = Control::create(log.desc("A", {{"openTrans", Value::table()}}));
    auto B = Control::create(log.desc("B", {{"openTrans", Value::table()}}));
    auto C = Control::create(log.desc("C", {{"openTrans", Value::table()}}));
    auto gA = Control::create(log.desc("gA", {{"openTrans", Value::table()}}));
    A->add(gA, true);
    auto P = Control::create(Value::table({{"a", A}, {"b", B}, {"c", C}}));
    // Waiting controls with an open animation stay hidden.
    EXPECT_FALSE(B->group()->isVisible);

    const double t0 = h.nowMs();
    root->add(P);
    // The first child starts inside add, before the clock moves, so its hook has exactly the time
    // t0 and its group already has the tiny starting scale.
    EXPECT_EQ(log.at.at("A:beforeOpen"), t0);
    EXPECT_TRUE(A->is_opening);
    EXPECT_FLOAT_EQ(A->group()->xScale, 0.005f);
    h.advanceMs(1000);

    auto near = [&](const std::string& key, double ms) {
        // Stops this helper when the hook has not run. Without it, the lookup by index below would
        // insert a time of 0 and report a misleading difference.
        ASSERT_TRUE(log.at.count(key)) << key;
        // Timers and tween steps each land on a frame boundary.
        EXPECT_NEAR(log.at[key] - t0, ms, 3 * kFrame) << key;
    };
    near("B:beforeOpen", 125);
    near("A:afterOpen", 250);
    near("C:beforeOpen", 250);
    near("B:afterOpen", 375);
    near("C:afterOpen", 500);
    // A's own child opens only after all three siblings are done.
    near("gA:beforeOpen", 500);
    EXPECT_FLOAT_EQ(A->group()->xScale, 1.0f);
    EXPECT_TRUE(C->group()->isVisible);
}

// A lasts 1000 ms, so B starts at 500 and reaches its half at 700. A is still opening then, which
// makes two, so C has to wait until B ends at 500 + 400 = 900 ms.
TEST_F(ControlTest, NoMoreThanTwoChildrenOpenAtOnce) {
    auto root = loadRoot();
    auto A = Control::create(log.desc("A", {{"openTrans", Value::table({{"time", 1000}})}}));
    auto B = Control::create(log.desc("B", {{"openTrans", Value::table({{"time", 400}})}}));
    auto C = Control::create(log.desc("C", {{"openTrans", Value::table()}}));
    auto P = Control::create(Value::table({{"a", A}, {"b", B}, {"c", C}}));
    const double t0 = h.nowMs();
    root->add(P);
    // Long enough for C as well, which ends at about 900 + 250 = 1150 ms.
    h.advanceMs(1500);
    // B starts at A's half; at B's half A is still opening, so C waits for B's end.
    EXPECT_NEAR(log.at["B:beforeOpen"] - t0, 500, 2 * kFrame);
    EXPECT_NEAR(log.at["C:beforeOpen"] - t0, 900, 3 * kFrame);
}

TEST_F(ControlTest, OpenScaleOvershootsThenSettles) {
    auto root = loadRoot();
    auto A =
        Control::create(Value::table({{"openTrans", Value::table({{"time", 350}})}, {"width", 20}, {"height", 20}}));
    root->add(A);
    // Stops half a frame before 250 ms, where the scale is close to its peak of 1.4. That is five
    // sevenths of the 350 ms, the same share as 500 of 700 ms in the move test.
    h.advanceMs(250 - kFrame / 2);
    EXPECT_NEAR(A->group()->xScale, 1.4f, 0.05f);
    EXPECT_EQ(A->need_open, false);  // the half-way mark at 175 ms passed
    // The clock is now at about 392 ms, past the 350 ms, so the scale must be exactly 1 and not
    // just near it.
    h.advanceMs(150);
    EXPECT_FLOAT_EQ(A->group()->xScale, 1.0f);
}

TEST_F(ControlTest, MoveOpenOvershootsFortyPercentAndNextSiblingStartsAtHalfTime) {
    auto root = loadRoot();
    // x is where the move starts, and the control's own x of 100 is where it ends. No y is given,
    // so the group stays at 50 throughout.
    Value trans = Value::table({{"type", "move"}, {"time", 700}, {"x", 300}});
    auto A = Control::create(log.desc("A", {{"openTrans", trans}, {"x", 100}, {"y", 50}}));
    auto B = Control::create(log.desc("B", {}));
    auto P = Control::create(Value::table({{"a", A}, {"b", B}}));
    const double t0 = h.nowMs();
    root->add(P);
    EXPECT_EQ(A->group()->x, 300);
    EXPECT_EQ(A->group()->y, 50);
    h.advanceMs(500 + kFrame / 2);
    // The way from 300 to 100 is 200 points, and 40 percent of that is 80. The group therefore
    // swings past its target to 100 - 80 = 20 before it returns.
    EXPECT_NEAR(A->group()->x, 20, 12);
    h.advanceMs(250);
    EXPECT_EQ(A->group()->x, 100);
    EXPECT_EQ(A->group()->y, 50);
    // Half of A's 700 ms. B has no animation of its own but still waits for its turn.
    EXPECT_NEAR(log.at["B:beforeOpen"] - t0, 350, kFrame + 1);
}

TEST_F(ControlTest, ChildWithoutAnimationOpensWithinAdd) {
    auto root = loadRoot();
    auto first = Control::create(log.desc("first", {}));
    root->add(first);
    // Without openTrans both hooks run inside add, so the log is complete although the clock has
    // not moved.
    EXPECT_EQ(log.events, (std::vector<std::string>{"first:beforeOpen", "first:afterOpen"}));
    log.events.clear();
    auto second = Control::create(log.desc("second", {}));
    root->add(second);
    // The walk goes over the siblings again: the first one finishes at once once more.
    EXPECT_EQ(log.events, (std::vector<std::string>{"first:beforeOpen", "first:afterOpen", "second:beforeOpen",
                                                    "second:afterOpen"}));
    EXPECT_FALSE(second->is_opening);
    EXPECT_EQ(second->need_open, false);
}

TEST_F(ControlTest, SetVisibleTrueOnAnOpenControlDoesNothing) {
    auto root = loadRoot();
    auto c = Control::create(log.desc("c", {}));
    root->add(c);
    log.events.clear();
    // Opening here would log beforeOpen and afterOpen again, so an empty log shows that the call
    // started no new walk.
    c->setVisible(true);
    EXPECT_TRUE(log.events.empty());
}

// The default close time of 75 ms is shared by the two children, which close one after the other:
// c1 from 0 to 37 ms and c2 from 37 to 74 ms. P closes last, when its children are done.
TEST_F(ControlTest, HidingClosesChildrenOneByOneThenTheControl) {
    auto root = loadRoot();
    auto c1 = Control::create(log.desc("c1", {{"closeTrans", Value::table()}}));
    auto c2 = Control::create(log.desc("c2", {{"closeTrans", Value::table()}}));
    auto P = Control::create(log.desc("P", {{"c1", c1}, {"c2", c2}}));
    root->add(P);
    // Drops the hooks that ran while P and its children opened inside add, so that the log starts
    // with the close.
    log.events.clear();
    log.at.clear();

    const double t0 = h.nowMs();
    P->setVisible(false);
    EXPECT_TRUE(P->group()->isVisible);  // the cascade plays on the visible group
    EXPECT_EQ(log.events, std::vector<std::string>{"c1:beforeClose"});
    h.advanceMs(200);
    // Each after-close runs once the next step of the cascade has started; P has no animation,
    // so its whole close happens inside c2's end.
    EXPECT_EQ(log.events, (std::vector<std::string>{"c1:beforeClose", "c2:beforeClose", "c1:afterClose",
                                                    "P:beforeClose", "P:afterClose", "c2:afterClose"}));
    // floor(75 / 2) = 37 ms each.
    EXPECT_NEAR(log.at["c2:beforeClose"] - t0, 37, kFrame + 1);
    EXPECT_NEAR(log.at["P:beforeClose"] - t0, 74, 2 * kFrame + 1);
    // The closing animation ends at a small scale, not at zero. It is the visibility, checked
    // next, that hides the control.
    EXPECT_FLOAT_EQ(c1->group()->xScale, 0.05f);
    EXPECT_FALSE(P->group()->isVisible);
    EXPECT_FALSE(c1->getVisible());

    // Shown again, it opens with its cascade.
    log.events.clear();
    P->setVisible(true);
    h.advanceMs(50);
    // On the way in the order is reversed: the parent opens first and its children follow.
    EXPECT_EQ(log.events.front(), "P:beforeOpen");
    EXPECT_TRUE(P->group()->isVisible);
}

// Closing takes no time here because the children have no closeTrans, but removing the group and
// calling back are put off by 50 ms. P's own close hooks do not run, unlike when it is hidden.
TEST_F(ControlTest, DisposeClosesChildrenThenRemovesTheGroupFiftyMsLater) {
    auto root = loadRoot();
    auto c1 = Control::create(log.desc("c1", {}));
    auto c2 = Control::create(log.desc("c2", {}));
    auto P = Control::create(log.desc("P", {{"c1", c1}, {"c2", c2}}));
    root->add(P);
    log.events.clear();
    // Held separately because P gives up its group on disposal, and the test still has to ask the
    // group whether it was removed.
    auto g = P->group();
    bool done = false;
    double doneAt = 0;
    const double t0 = h.nowMs();
    P->dispose([&] {
        done = true;
        doneAt = h.nowMs();
    });
    // The calls are nested: c1's end starts c2 before c1's own afterClose runs, so the two
    // afterClose hooks come in reverse order.
    EXPECT_EQ(log.events, (std::vector<std::string>{"c1:beforeClose", "c2:beforeClose", "c2:afterClose",
                                                    "c1:afterClose"}));
    EXPECT_FALSE(done);
    h.advanceMs(100);
    EXPECT_TRUE(done);
    EXPECT_NEAR(doneAt - t0, 50, kFrame + 1);
    EXPECT_TRUE(g->isRemoved());
    EXPECT_EQ(P->group(), nullptr);
    EXPECT_EQ(P->parentControl(), nullptr);
    // Disposed: invisible and deaf for good, still in the parent's list.
    EXPECT_FALSE(P->getVisible());
    EXPECT_FALSE(P->onTouch(touch(Phase::Began, 1, 1)));
    EXPECT_EQ(root->getChildrenNum(), 1u);
}

TEST_F(ControlTest, TouchesReachTheFrontMostChildFirst) {
    auto root = loadRoot();
    std::vector<std::string> order;
    // Logs that it was asked and passes the touch on to Control only when take is set. A test can
    // thus see the order of routing and choose where it ends.
    struct Recorder : Control {
        using Control::Control;
        // Points to the list of the test and has to be set before the first touch, since
        // proceedTouch uses it unchecked.
        std::vector<std::string>* out = nullptr;
        bool take = false;
        bool proceedTouch(const gui::Touch& e) override {
            out->push_back(name);
            return take && Control::proceedTouch(e);
        }
    };
    auto A = Control::create<Recorder>(
        Value::table({{"name", "A"}, {"width", 100}, {"height", 100}, {"inputAccept", true}}));
    auto B = Control::create<Recorder>(
        Value::table({{"name", "B"}, {"width", 100}, {"height", 100}, {"inputAccept", true}}));
    auto C = Control::create<Recorder>(
        Value::table({{"name", "C"}, {"width", 100}, {"height", 100}, {"inputAccept", true}}));
    for (auto* r : {A.get(), B.get(), C.get()}) r->out = &order;
    root->add(A);
    root->add(B);
    root->add(C);
    // With take false in all three, none of them ends the routing, so the touch passes through the
    // whole list and the root reports it as not taken.
    EXPECT_FALSE(root->onTouch(touch(Phase::Began, 50, 50)));
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));

    // Detaching the first moves the last into its slot: C, B; C is still drawn above B.
    order.clear();
    // Routing reads the list from its end, whatever the drawing order is. After the swap the list
    // is C, B, so B is asked first even though C is drawn above it.
    root->_removeChild(A);
    root->onTouch(touch(Phase::Began, 50, 50));
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C"}));

    // The first that takes the touch ends the routing.
    order.clear();
    B->take = true;
    EXPECT_TRUE(root->onTouch(touch(Phase::Began, 50, 50)));
    EXPECT_EQ(order, std::vector<std::string>{"B"});
    // Outside the box nothing takes it; a hidden control is not asked.
    EXPECT_FALSE(root->onTouch(touch(Phase::Began, 150, 50)));
    // Drops whatever the touch outside the box has logged.
    order.clear();
    // B has no closeTrans, so it is hidden when this call returns and the clock need not move.
    B->setVisible(false);
    root->onTouch(touch(Phase::Began, 50, 50));
    EXPECT_EQ(order, std::vector<std::string>{"C"});
}

TEST_F(ControlTest, FocusIsOneSlotForTheWholeToolkit) {
    auto a = Control::create();
    auto b = Control::create();
    a->captureFocus();
    EXPECT_TRUE(a->isFocused());
    b->captureFocus();
    EXPECT_FALSE(a->isFocused());
    // Releasing has an effect only for the control that holds the focus. Here b holds it, so the
    // call from a must leave b focused.
    a->releaseFocus();
    EXPECT_TRUE(b->isFocused());
    b->releaseFocus();
    EXPECT_EQ(Control::focusedControl(), nullptr);
}

TEST_F(ControlTest, HitBoxFollowsTheReferencePointWithStrictEdges) {
    using R = eng::RefPoint;
    // lx and ly are offsets from the control's position. For a box of 100 by 40, Center spans -50
    // to 50 and -20 to 20, TopLeft spans 0 to 100 and 0 to 40, and BottomRight spans -100 to 0 and
    // -40 to 0. A point on an edge is a miss, so 49 hits and 50 does not.
    struct Case {
        R ref;
        float lx, ly;
        bool hit;
    } cases[] = {
        {R::Center, 49, 19, true},     {R::Center, 50, 0, false},     {R::Center, -49, -19, true},
        {R::TopCenter, -49, 1, true},  {R::TopCenter, 49, 39, true},  {R::TopCenter, 0, -1, false},
        {R::TopLeft, 1, 1, true},      {R::TopLeft, 0, 1, false},     {R::BottomRight, -99, -39, true},
        {R::BottomRight, 1, -1, false}, {R::CenterLeft, 99, 19, true}, {R::CenterLeft, 99, 20, false},
    };
    for (const auto& c : cases) {
        // The position 200, 100 is added to each offset below, because isHit takes the point in
        // the coordinates in which x and y are given.
        auto ctl = Control::create(
            Value::table({{"width", 100}, {"height", 40}, {"referencePoint", c.ref}, {"x", 200}, {"y", 100}}));
        EXPECT_EQ(ctl->isHit(200 + c.lx, 100 + c.ly), c.hit) << int(c.ref) << " " << c.lx << "," << c.ly;
    }
    // A "scale" open always uses the top-left box.
    auto scaled = Control::create(
        Value::table({{"width", 100}, {"height", 40}, {"referencePoint", R::Center}, {"openTrans", Value::table()}}));
    // A centred box would give the opposite answers: 99 lies beyond its right edge at 50, and -10
    // lies inside it.
    EXPECT_TRUE(scaled->isHit(99, 39));
    EXPECT_FALSE(scaled->isHit(-10, 10));
}

TEST_F(ControlTest, FindByNameSearchesDescendantsBeforeTheChildItself) {
    auto Q = Control::create(Value::table({{"name", "k"}}));
    auto P = Control::create(Value::table({{"name", "p"}, {"q", Q}}));
    auto R = Control::create(Value::table({{"name", "k"}}));
    auto top = Control::create(Value::table({{"name", "k"}}));
    top->add(P, true);
    top->add(R, true);
    // Three controls are called "k". The search starts below top, so top itself is not returned,
    // and it goes through P's descendants before it reaches R, so Q wins.
    EXPECT_EQ(top->findByName("k"), Q);
    EXPECT_EQ(top->findByName("p"), P);
    EXPECT_EQ(top->findByName("none"), nullptr);
    // The argument is a position in the child list counted from 1, not a control's id. Positions 0
    // and 3 are outside the two children and give null.
    EXPECT_EQ(top->getChildById(2), R);
    EXPECT_EQ(top->getChildById(0), nullptr);
    EXPECT_EQ(top->getChildById(3), nullptr);
}

TEST_F(ControlTest, FrontAndBackKeepListAndDrawingOrderTogether) {
    auto top = Control::create();
    auto a = Control::create(), b = Control::create(), c = Control::create();
    for (auto& x : {a, b, c}) top->add(x, true);
    // a moves to the end of the list and the others keep their order. The end of the list is the
    // front of the drawing, so the last group must be a's.
    a->toFront();
    EXPECT_EQ(top->children, (std::vector<ControlPtr>{b, c, a}));
    EXPECT_EQ(top->group()->children().back(), a->group());
    c->toBack();
    EXPECT_EQ(top->children, (std::vector<ControlPtr>{c, b, a}));
    EXPECT_EQ(top->group()->children().front(), c->group());
}

TEST_F(ControlTest, RemoveLooksOneLevelDownAndDisposes) {
    auto top = Control::create();
    auto child = Control::create();
    auto grand = Control::create();
    child->add(grand, true);
    top->add(child, true);
    // top finds grand in the list of child. Unlike dispose alone, remove also takes the control
    // out of that list, so the second call finds nothing and returns false.
    EXPECT_TRUE(top->remove(grand));
    EXPECT_EQ(child->getChildrenNum(), 0u);
    EXPECT_FALSE(grand->isVisible);
    EXPECT_FALSE(top->remove(grand));
}

TEST_F(ControlTest, RootCallbackFiresAfterTheTreeHasPassedHalfItsOpen) {
    int opened = 0;
    double at = 0;
    auto root = loadRoot([&] {
        ++opened;
        at = h.nowMs();
    });
    EXPECT_EQ(host->layers, std::vector<std::string>{"gui"});
    EXPECT_TRUE(root->is_root);
    const double t0 = h.nowMs();
    root->add(Control::create(Value::table({{"openTrans", Value::table()}})));
    // Added before the clock moves, so it is in the list when the first child reaches its half and
    // the walk looks for the next one.
    root->add(Control::create(Value::table({{"openTrans", Value::table()}})), true);
    h.advanceMs(600);
    // 600 ms is well past the end of both animations, so a second call of the callback would show
    // up here.
    EXPECT_EQ(opened, 1);
    // The second child starts at 125 ms; its half passes at 250 ms.
    EXPECT_NEAR(at - t0, 250, 2 * kFrame + 1);
}

TEST_F(ControlTest, BackgroundRectangleFollowsTheReferencePoint) {
    auto c = Control::create(Value::table({{"width", 100},
                                            {"height", 40},
                                            {"referencePoint", eng::RefPoint::Center},
                                            {"bg_color", Value::table({{"r", 255}, {"g", 0}, {"b", 0}})}}));
    ASSERT_TRUE(c->rect);
    const auto b = c->rect->contentBounds();
    // With the Center point the rectangle lies around the origin, from -50 to 50 across and -20 to
    // 20 down.
    EXPECT_FLOAT_EQ(b.xMin, -50);
    EXPECT_FLOAT_EQ(b.yMax, 20);
    EXPECT_FLOAT_EQ(c->rect->fill.a, 1.0f);  // alpha defaults to 255
    // No alpha is given here either, but this path counts a missing one as 0, so a caller who
    // wants a visible rectangle has to pass it.
    c->setBgColor(Value::table({{"r", 0}, {"g", 0}, {"b", 255}}));
    EXPECT_FLOAT_EQ(c->rect->fill.a, 0.0f);  // setBgColor takes alpha as given
}

namespace {

// One reader for every colour table of the descriptions, by name or by position.
TEST(ColourTables, NamedOrListedComponentsMissingOnesAreZeroAndAlphaOpaque) {
    // Components run from 0 to 255 and come out divided by 255, so 51 gives 0.2 and 102 gives 0.4.
    // In a list the positions stand for red, green, blue and alpha.
    struct Case {
        const char* what;
        Value table;
        double alphaDefault;
        eng::Color expected;
    } cases[] = {
        {"named", Value::rgba(255, 0, 51, 102), 255, {1, 0, 0.2f, 0.4f}},
        {"named without alpha", Value::table({{"r", 0}, {"g", 255}, {"b", 0}}), 255, {0, 1, 0, 1}},
        {"listed", Value::list({102, 255, 0}), 255, {0.4f, 1, 0, 1}},
        {"listed with alpha", Value::list({0, 0, 255, 51}), 255, {0, 0, 1, 0.2f}},
        {"a missing component", Value::table({{"r", 255}}), 255, {1, 0, 0, 1}},
        {"alpha as given, none given", Value::table({{"b", 255}}), 0, {0, 0, 1, 0}},
        {"not a table", Value(), 255, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // The default is used for a missing alpha only: the first case has its own 102 and gets
        // 0.4 despite the default of 255.
        const eng::Color got = gui::colorOf(c.table, c.alphaDefault);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.what;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.what;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.what;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.what;
    }
}

}  // namespace
