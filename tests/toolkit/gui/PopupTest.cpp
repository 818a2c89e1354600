/*
 * Builds popups and progress bars under a real control tree, moves the host clock forward by hand
 * and checks the controls that result. The path is the same in most popup cases: create from a
 * description, let the opening animation run out, tap at screen coordinates, then read the
 * controls or a counter. Time has to pass between steps, because scale and visibility settle over
 * the animation and a tap aimed at a resting position would otherwise meet a box still changing
 * size. The progress bar cases reuse the popup fixture for its root and its log clean-up.
 */
#include "toolkit/gui/Popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Log.h"
#include "tests/toolkit/gui/GuiTestHost.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/Image.h"
#include "toolkit/gui/Label.h"
#include "toolkit/gui/NewButton.h"
#include "toolkit/gui/Progressbar.h"

using gui::Control;
using gui::ControlPtr;

class PopupTest : public GuiTest {
protected:
    PopupTest() { root = loadRoot(); }
    // Drops the sink a test may have installed. The one used below writes to a vector local to its
    // test body, so it must not stay installed for later tests.
    ~PopupTest() override { SetLogSink({}); }
    // Looks the box up inside the backdrop by the popup's own bg_name. It dereferences p.popup, so
    // it is of use only for a popup that was created with a holder.
    ControlPtr box(const gui::Popup& p) { return p.popup->findByName(p.bg_name + "_bg_out"); }
    ControlPtr root;
};

TEST_F(PopupTest, DefaultPopupIsABackdropAndABoxThatPopsOpen) {
    auto p = gui::Popup::create(Value(), root);
    ASSERT_TRUE(p->popup);
    ASSERT_TRUE(p->popup->rect);
    // 200 / 255 is about 0.784; the tolerance absorbs the rounding of the stored alpha.
    EXPECT_NEAR(p->popup->rect->fill.a, 200.0 / 255, 1e-6);
    EXPECT_TRUE(p->popup->group()->isVisible);  // the backdrop has no animation
    auto b = box(*p);
    ASSERT_TRUE(b);
    // The box starts at a tiny scale rather than at zero, and is already there before any time has
    // passed.
    EXPECT_FLOAT_EQ(b->group()->xScale, 0.005f);
    EXPECT_EQ(b->getChildrenNum(), 2u);  // the frame and the close button only
    // Ids count from 1, so with two children id 2 is the last one, the close button.
    auto close = std::dynamic_pointer_cast<gui::Button>(b->getChildById(2));
    ASSERT_TRUE(close);
    // At 170 ms the box has overshot its final size; 120 ms later, at 290 ms, it rests at exactly
    // 1. The bounds below are meaningful only from then on.
    h.advanceMs(170);
    EXPECT_GT(b->group()->xScale, 1.2f);
    h.advanceMs(120);
    EXPECT_FLOAT_EQ(b->group()->xScale, 1.0f);
    // The box spans (90, 60) to (390, 260); the close button is centred at (295, 13) of it.
    const auto bb = b->group()->contentBounds();
    // 90 to 390 and 60 to 260 make a box of 300 x 200 centred at (240, 160).
    EXPECT_NEAR(bb.xMin, 90, 0.5);
    EXPECT_NEAR(bb.yMin, 60, 0.5);
    EXPECT_FLOAT_EQ(close->x, 295);
    EXPECT_FLOAT_EQ(close->y, 13);
    EXPECT_EQ(p->lbl, nullptr);
    EXPECT_EQ(b->findByName(p->name), nullptr);  // no ribbon
}

TEST_F(PopupTest, YesButtonFromTheDescription) {
    int yes = 0;
    auto p = gui::Popup::create(
        Value::table(
            {{"buttons",
              Value::table({{"ok", Value::table({{"show", true}, {"onPressed", [&](Control&) { ++yes; }}})}})}}),
        root);
    auto ok = std::dynamic_pointer_cast<gui::NewButton>(box(*p)->findByName("ok"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->width, 90);
    EXPECT_EQ(ok->height, 26);
    EXPECT_FLOAT_EQ(ok->x, 225);
    EXPECT_FLOAT_EQ(ok->y, 215);
    EXPECT_EQ(ok->img_color, "green");
    ASSERT_TRUE(ok->images.count("icon"));
    // The icon keeps a 3 to 2 shape, 44.571 / 29.714 = 1.5, and stands a little taller than the 26
    // point button.
    EXPECT_NEAR(ok->images["icon"]->width(), 44.571, 1e-3);
    EXPECT_NEAR(ok->images["icon"]->height(), 29.714, 1e-3);
    EXPECT_NE(ok->images["icon"]->path().find("icons/use.png"), std::string::npos);
    EXPECT_EQ(ok->text->text(), "YES");
    // A button that the description leaves out is not built at all, rather than built hidden.
    EXPECT_EQ(box(*p)->findByName("no"), nullptr);
    // Lets the opening animation finish, so that the button is at its resting place when the tap
    // lands.
    h.advanceMs(600);
    // The button's centre on screen: the box at (90, 60) plus (225, 215).
    h.tap(315, 275);
    EXPECT_EQ(yes, 1);
}

TEST_F(PopupTest, RibbonHangsAboveTheBoxByItsHeight) {
    // The three offsets fit -3 - 400 / height: 200 gives -5, 100 gives -7 and 400 gives -4. The
    // lower the box, the further up the ribbon sits.
    struct Case {
        double h;
        float y;
    } cases[] = {{200, -5}, {100, -7}, {400, -4}};
    for (const auto& c : cases) {
        auto p =
            gui::Popup::create(Value::table({{"height", c.h}, {"title", Value::table({{"text", "Hello"}})}}), root);
        // Ribbon and backdrop share p->name, so the result depends on the search order; the check
        // against p->popup below catches a change in that order.
        auto ribbon = std::dynamic_pointer_cast<gui::Image>(root->findByName(p->name));
        ASSERT_TRUE(ribbon) << c.h;  // found before the backdrop of the same name
        EXPECT_NE(ribbon, p->popup);
        EXPECT_FLOAT_EQ(ribbon->x, 160);
        EXPECT_FLOAT_EQ(ribbon->y, c.y) << c.h;
        EXPECT_EQ(ribbon->width, 225);
        EXPECT_EQ(ribbon->height, 42);
        auto title = std::dynamic_pointer_cast<gui::Label>(ribbon->getChildById(1));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->getText(), std::optional<std::string>("Hello"));
        p->dispose();
    }
}

TEST_F(PopupTest, BackdropTakesEveryTouchUnlessTransparent) {
    int behind = 0;
    // Added to the root before the popup, so it lies behind it. The tap at (20, 20) hits this 60 x
    // 40 button and misses the popup box, which begins at (90, 60), so the backdrop alone decides
    // who gets the touch.
    auto back = Control::create<gui::Button>(Value::table(
        {{"image", "gui/btn.png"}, {"width", 60}, {"height", 40}, {"onPressed", [&](Control&) { ++behind; }}}));
    root->add(back);
    auto p = gui::Popup::create(Value(), root);
    h.advanceMs(400);
    h.tap(20, 20);
    EXPECT_EQ(behind, 0);
    p->dispose();
    // Gives the first popup time to go before the second is built over the same button.
    h.advanceMs(400);
    auto clear = gui::Popup::create(Value::table({{"without_black", true}}), root);
    h.advanceMs(400);
    EXPECT_FLOAT_EQ(clear->popup->rect->fill.a, 0);
    h.tap(20, 20);
    // One in total: the first tap was swallowed, the second came through the transparent backdrop.
    EXPECT_EQ(behind, 1);
}

TEST_F(PopupTest, CloseButtonHidesThePopupAndMayResumePlay) {
    // The host reports a game in play, and the close button asks for it to be resumed; the count
    // of 1 below depends on this pair.
    host->hasPlayState = true;
    auto p = gui::Popup::create(
        Value::table({{"label", Value::table({{"text", "Paused"}})},
                       {"buttons", Value::table({{"close", Value::table({{"should_unpause", true}})}})}}),
        root);
    // The label exists because the description has one; the default popup above leaves lbl null.
    ASSERT_TRUE(p->lbl);
    EXPECT_EQ(p->lbl->getText(), std::optional<std::string>("Paused"));
    p->setLabelText("Later");
    EXPECT_EQ(p->lbl->getText(), std::optional<std::string>("Later"));
    h.advanceMs(600);
    // The close button's centre: (90 + 295, 60 + 13).
    h.tap(385, 73);
    EXPECT_EQ(host->resumed, 1);
    // The control's own flag is down right after the tap, while the drawn group is checked after a
    // further 400 ms, when the hiding animation is over.
    EXPECT_FALSE(p->popup->isVisible);
    h.advanceMs(400);
    EXPECT_FALSE(p->popup->group()->isVisible);
    // Hiding keeps the popup: the same object can be shown again and its box returns to full
    // scale.
    p->show();
    h.advanceMs(400);
    EXPECT_TRUE(p->popup->group()->isVisible);
    EXPECT_FLOAT_EQ(box(*p)->group()->xScale, 1.0f);
}

TEST_F(PopupTest, BuildersWithoutAHolderBuildNothing) {
    std::vector<std::string> lines;
    SetLogSink([&](const std::string& l) { lines.push_back(l); });
    auto p = gui::Popup::create(Value(), nullptr);
    EXPECT_EQ(p->popup, nullptr);
    // Calls on a popup without controls must do nothing and log nothing. The exact count of two
    // lines below, one for each failed create, would show any extra message.
    p->show();
    p->setContent(Control::create());
    p->dispose();
    auto bar = gui::Progressbar::create(Value::table(), nullptr);
    EXPECT_EQ(bar->progressbar, nullptr);
    bar->setIndicator(50);
    // Stops the test here on a wrong count, since the next checks index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("POPUP ERROR Need GUI object"), std::string::npos);
    EXPECT_NE(lines[1].find("PROGRESSBAR ERROR Need GUI object"), std::string::npos);
}

TEST_F(PopupTest, SetContentGoesIntoTheBox) {
    auto p = gui::Popup::create(Value(), root);
    auto content = Control::create(Value::table({{"name", "content"}}));
    p->setContent(content);
    // The content hangs under the box, not the backdrop, and so follows the box's scale.
    EXPECT_EQ(content->parentControl(), box(*p));
}

class ProgressbarTest : public PopupTest {
protected:
    // A snapshot of what the bar holds at one percentage, taken afresh after each change.
    struct Shown {
        int dots = 0;
        std::vector<float> xs;
        bool rightCap = false;
        std::vector<std::string> captions;
    };
    // Sorts the children by elimination: labels by type, the two caps by name, and whatever is
    // left counts as a dot. A new kind of child in the bar would therefore raise the dot count.
    Shown shown(const gui::Progressbar& bar) {
        Shown s;
        for (auto& c : bar.progressbar->children) {
            if (auto l = std::dynamic_pointer_cast<gui::Label>(c)) {
                s.captions.push_back(l->getText().value_or(""));
            } else if (c->name == "corner_right") {
                // Asks for visibility, because the cap may be among the children without being
                // shown.
                s.rightCap = c->getVisible();
            } else if (c->name != "corner_left") {
                ++s.dots;
                s.xs.push_back(c->x);
            }
        }
        return s;
    }
};

TEST_F(ProgressbarTest, DotsCapAndCaptionFollowThePercentage) {
    auto bar = gui::Progressbar::create(Value::table(), root);
    // The dot counts match 14 dots for the full bar, rounded up: 50 gives 7, 99 gives 13.86 and so
    // 14, 7.2 gives 1.008 and so 2. The right cap appears at 100 alone, which is what tells 99 and
    // 100 apart.
    struct Case {
        double p;
        int dots;
        bool cap;
        const char* caption;
    } cases[] = {{50, 7, false, "50% Completed"},
                 {99, 14, false, "99% Completed"},
                 {100, 14, true, "100% Completed"},
                 {7.2, 2, false, "7.2% Completed"},
                 {0, 0, false, "0% Completed"}};
    for (const auto& c : cases) {
        // The same bar goes through all the cases, so falling from 14 dots to 2 and then 0 also
        // checks that old dots are taken away.
        bar->setIndicator(c.p);
        const Shown s = shown(*bar);
        EXPECT_EQ(s.dots, c.dots) << c.p;
        EXPECT_EQ(s.rightCap, c.cap) << c.p;
        // Two labels carry the caption, and both must change together.
        EXPECT_EQ(s.captions, (std::vector<std::string>{c.caption, c.caption})) << c.p;
        if (c.dots == 7) {
            // Seven dots from -65 to -5 span 60 points, which is six gaps of 10.
            EXPECT_FLOAT_EQ(s.xs.front(), -65);
            EXPECT_FLOAT_EQ(s.xs.back(), -5);
        }
    }
    // The right cap is mirrored and stands at 73 of the bar.
    auto cap = std::dynamic_pointer_cast<gui::Image>(bar->progressbar->findByName("corner_right"));
    ASSERT_TRUE(cap && cap->img);
    EXPECT_FLOAT_EQ(cap->img->xScale, -1);
    // The place is split between the control and its image, so the sum of both is checked.
    EXPECT_FLOAT_EQ(cap->x + cap->img->x, 73);
    bar->dispose();
    h.advanceMs(200);
    // After the disposal has run its time the control object can still be reached, but it no
    // longer has a group.
    EXPECT_EQ(bar->progressbar->group(), nullptr);
}
