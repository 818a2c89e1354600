/*
 * Checks the hit box, touch handling, repeat timing and layout of the button controls. Apart from
 * the box arithmetic, a test hangs a control on a loaded root and mostly sends touches to that
 * root, not to the control itself. Outcomes are read from the control's state and pictures, from
 * what its handlers recorded and from the host's click count. Time passes only when a test
 * advances the harness clock or calls update itself.
 */
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/gui/GuiTestHost.h"
#include "toolkit/gui/Checkbox.h"
#include "toolkit/gui/DblClickButton.h"
#include "toolkit/gui/NewButton.h"

using gui::ButtonState;
using gui::Control;

// Shared set-up for the button tests. root has to be loaded before send() is used, since touches
// go through it; presses counts only the handler that makeButton installs.
class ButtonTest : public GuiTest {
protected:
    // A 100 x 40 button at (100, 100) on a root, counting its presses.
    std::shared_ptr<gui::Button> makeButton(std::initializer_list<std::pair<Key, Value>> extra = {}) {
        root = loadRoot();
        Value d = Value::table({{"image", "gui/btn.png"},
                                  {"image_pressed", "gui/btn_pressed.png"},
                                  {"width", 100},
                                  {"height", 40},
                                  {"x", 100},
                                  {"y", 100},
                                  {"onPressed", [this](Control&) { ++presses; }}});
        // Set after the defaults, so an extra with the same key replaces one: the missing picture
        // test swaps "image" this way.
        for (const auto& [k, v] : extra) d.set(k, v);
        auto b = Control::create<gui::Button>(d);
        root->add(b);
        return b;
    }
    void send(Phase p, float x, float y) { root->onTouch(touch(p, x, y)); }

    gui::ControlPtr root;
    int presses = 0;
};

TEST(ButtonBox, WidenedByThreePointsAndDividedByTheScale) {
    using R = eng::RefPoint;
    // The wanted box reads left, right, top, bottom, relative to the reference point. In the 0.8
    // row the right edge is 103 / 0.8 = 128.75 and the bottom 43 / 0.8 = 53.75, while the left is
    // -3 - 100 * 0.2 = -23 and the top -3 - 40 * 0.2 = -11.
    struct Case {
        R ref;
        float sx;
        gui::HitBox want;
    } cases[] = {
        {R::TopLeft, 1, {-3, 103, -3, 43}},
        {R::TopLeft, 0.8f, {-23, 128.75f, -11, 53.75f}},
        {R::Center, 1, {-53, 53, -23, 23}},
        {R::BottomRight, 1, {-103, 3, -43, 3}},
    };
    for (const auto& c : cases) {
        // Compared with a tolerance because 0.8f is not exactly 0.8, so the divided edges are not
        // exact either.
        const auto b = gui::buttonBox(c.ref, false, 100, 40, c.sx, c.sx);
        EXPECT_NEAR(b.left, c.want.left, 1e-4) << int(c.ref);
        EXPECT_NEAR(b.right, c.want.right, 1e-4) << int(c.ref);
        EXPECT_NEAR(b.top, c.want.top, 1e-4) << int(c.ref);
        EXPECT_NEAR(b.bottom, c.want.bottom, 1e-4) << int(c.ref);
    }
    // New buttons take the first row whatever their reference point.
    const auto nb = gui::buttonBox(R::Center, true, 100, 40, 1, 1);
    // A plain button with this reference point has its left edge at -53, as in the third row, so
    // -3 shows that the point was ignored.
    EXPECT_FLOAT_EQ(nb.left, -3);
}

TEST_F(ButtonTest, PressAndReleaseInsideCallsOnPressedWithTheClick) {
    auto b = makeButton();
    // The button starts at 100 and its box at 100 - 3 = 97, so 98 is still inside.
    send(Phase::Began, 98, 120);  // two points left of the edge still presses it
    EXPECT_EQ(b->state, ButtonState::Pressed);
    EXPECT_TRUE(b->isFocused());
    EXPECT_TRUE(b->img[ButtonState::Pressed]->isVisible);
    EXPECT_FALSE(b->img[ButtonState::Default]->isVisible);
    // The scale is looked at after 50 ms, once going down to 0.8 and once coming back to 1. The
    // release in between therefore meets the button while it is shrunk.
    h.advanceMs(50);
    EXPECT_FLOAT_EQ(b->group()->xScale, 0.8f);
    send(Phase::Moved, 150, 120);
    send(Phase::Ended, 150, 120);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(host->clicks, 1);
    EXPECT_EQ(b->state, ButtonState::Default);
    EXPECT_FALSE(b->isFocused());
    h.advanceMs(50);
    EXPECT_FLOAT_EQ(b->group()->xScale, 1.0f);
}

TEST_F(ButtonTest, SlidingOffOrOntoTheButtonCallsNothing) {
    auto b = makeButton();
    // Begun inside, released outside: back to default without a press.
    send(Phase::Began, 150, 120);
    send(Phase::Moved, 400, 300);
    send(Phase::Ended, 400, 300);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(b->state, ButtonState::Default);
    EXPECT_FALSE(b->isFocused());
    // Begun outside, slid on and released inside: not a press either.
    send(Phase::Began, 400, 300);
    send(Phase::Moved, 150, 120);
    send(Phase::Ended, 150, 120);
    EXPECT_EQ(presses, 0);
    // Covers both touches: the one that slid off made no click either.
    EXPECT_EQ(host->clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonLetsTouchesThrough) {
    auto b = makeButton();
    b->changeState(ButtonState::Disabled);
    // False from the root means that no control took the touch, not merely that the button ignored
    // it.
    EXPECT_FALSE(root->onTouch(touch(Phase::Began, 150, 120)));
    EXPECT_FALSE(b->isFocused());
}

TEST_F(ButtonTest, HoldRepeatSpeedsUpWhileTheFingerStaysOn) {
    auto b = makeButton({{"proceed_hold_touch", true}});
    send(Phase::Began, 150, 120);
    std::vector<int> at;
    // Each update passes 100 ms and a repeat needs strictly more than its interval, so 1500 ms
    // takes 16 updates, 750 takes 8, 500 takes 6 and 375 takes 4. The sums are 16, 32, 40, 46 and
    // 50. The intervals are 1500 divided by 1, 2, 3 and 4.
    for (int i = 1; i <= 50; ++i) {
        const int before = presses;
        b->update(100);
        // Adds at most one entry per update, so the final comparison of presses with the number of
        // entries also shows that no update pressed twice.
        if (presses != before) at.push_back(i);
    }
    // Once more than 1500 ms have passed, then after 1500, 750, 500 and 375 ms.
    EXPECT_EQ(at, (std::vector<int>{16, 32, 40, 46, 50}));
    send(Phase::Ended, 150, 120);
    EXPECT_EQ(presses, int(at.size()) + 1);  // the release inside presses once more
}

TEST_F(ButtonTest, MissingPictureFallsBackToThePlaceholder) {
    auto b = makeButton({{"image", "gui/none_such.png"}});
    // ASSERT ends the test here if there is no picture, because the next line dereferences it.
    ASSERT_TRUE(b->img[ButtonState::Default]);
    EXPECT_EQ(b->img[ButtonState::Default]->path(), host->paths_.NO_IMAGE);
}

TEST_F(ButtonTest, SetScaleDropsTheMirror) {
    auto b = makeButton({{"flip", "horizontal"}});
    // The mirror is nothing but a negative xScale on the picture, so a later setScale writes over
    // its sign.
    EXPECT_FLOAT_EQ(b->img[ButtonState::Default]->xScale, -1);
    b->setScale(1, 1);
    EXPECT_FLOAT_EQ(b->img[ButtonState::Default]->xScale, 1);
}

TEST_F(ButtonTest, CheckboxTogglesOnReleaseWherever) {
    root = loadRoot();
    int changes = 0;
    auto cb = Control::create<gui::Checkbox>(Value::table({{"image", "gui/btn.png"},
                                                            {"image_pressed", "gui/btn_pressed.png"},
                                                            {"width", 40},
                                                            {"height", 40},
                                                            {"onPressed", [&](Control&) { ++changes; }}}));
    root->add(cb);
    EXPECT_FALSE(cb->isChecked());
    send(Phase::Began, 20, 20);
    send(Phase::Ended, 300, 300);  // released far away: still a toggle
    EXPECT_TRUE(cb->isChecked());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(host->clicks, 1);
    // The checked look is the Pressed picture, which stays visible after the finger has gone.
    EXPECT_TRUE(cb->img[ButtonState::Pressed]->isVisible);
    send(Phase::Began, 20, 20);
    send(Phase::Ended, 20, 20);
    EXPECT_FALSE(cb->isChecked());
    // A touch that begins outside does not toggle it.
    send(Phase::Began, 300, 300);
    send(Phase::Ended, 20, 20);
    EXPECT_FALSE(cb->isChecked());
    // Disabled counts as checked: the next toggle makes it default.
    cb->changeState(ButtonState::Disabled);
    EXPECT_TRUE(cb->isChecked());
    send(Phase::Began, 20, 20);
    send(Phase::Ended, 20, 20);
    EXPECT_EQ(cb->state, ButtonState::Default);
}

// Adds a button with all three handlers, each writing its name into one log, so a single
// comparison checks which ran, how often and in what order.
class DblClickTest : public ButtonTest {
protected:
    std::shared_ptr<gui::DblClickButton> make() {
        root = loadRoot();
        auto b = Control::create<gui::DblClickButton>(
            Value::table({{"image", "gui/btn.png"},
                           {"width", 100},
                           {"height", 40},
                           {"onDown", [this](Control&) { log.push_back("down"); }},
                           {"onUp", [this](Control&) { log.push_back("up"); }},
                           {"onPressed", [this](Control&) { log.push_back("pressed"); }}}));
        root->add(b);
        return b;
    }
    // The frame between down and up makes the clock move during a tap. None follows the release,
    // so the caller decides the gap to the next tap.
    void tapAt(float px, float py) {
        send(Phase::Began, px, py);
        h.step();
        send(Phase::Ended, px, py);
    }
    std::vector<std::string> log;
};

TEST_F(DblClickTest, SecondTapWithinHalfASecondLatches) {
    // The gaps lie on either side of 500 ms, far enough that the frame inside a tap does not
    // matter. At 400 the second tap logs no "up" because the button stays pressed; at 600 the log
    // is that of two separate taps.
    struct Case {
        double gap;
        bool latched;
        std::vector<std::string> log;
    } cases[] = {
        {400, true, {"down", "up", "pressed", "down", "pressed"}},
        {600, false, {"down", "up", "pressed", "down", "up", "pressed"}},
    };
    for (const auto& c : cases) {
        log.clear();
        // A new button for each case, since the latch and the time of the last click live in the
        // button and would carry over.
        auto b = make();
        tapAt(50, 20);
        h.advanceMs(c.gap);
        tapAt(50, 20);
        EXPECT_EQ(log, c.log) << c.gap;
        EXPECT_EQ(b->state == ButtonState::Pressed, c.latched) << c.gap;
        if (c.latched) {
            // The next tap unlatches it and clears the double-tap clock.
            log.clear();
            // 100 ms is well within the double-tap time, yet this tap logs no "down" and releases
            // the button: a latched button unlatches however soon the tap comes.
            h.advanceMs(100);
            tapAt(50, 20);
            EXPECT_EQ(log, (std::vector<std::string>{"up", "pressed"}));
            EXPECT_EQ(b->state, ButtonState::Default);
            EXPECT_FALSE(b->last_click_time.has_value());
        }
        b->dispose();
    }
    EXPECT_EQ(host->clicks, 0);  // no sound for these handlers
}

TEST_F(DblClickTest, RepeatedPhaseIsNotConsumed) {
    auto b = make();
    send(Phase::Began, 50, 20);
    // Asked of the button directly, since its own answer is what matters. The first move is a new
    // phase after Began and is consumed; the second repeats the phase and is not, although the
    // finger has moved.
    EXPECT_TRUE(b->proceedTouch(touch(Phase::Moved, 52, 20)));
    EXPECT_FALSE(b->proceedTouch(touch(Phase::Moved, 54, 20)));
}

TEST_F(ButtonTest, NewButtonDefaultsLayOutSlicesIconAndLabel) {
    root = loadRoot();
    // An empty description, so every number below comes from the control's defaults.
    auto nb = Control::create<gui::NewButton>(Value::table());
    root->add(nb);
    EXPECT_EQ(nb->width, 150);
    EXPECT_EQ(nb->height, 32);
    // Counted with ASSERT first, so that a missing icon ends the test before it is dereferenced.
    ASSERT_TRUE(nb->images.count("icon"));
    auto& icon = *nb->images["icon"];
    EXPECT_NEAR(icon.width(), 54.857, 1e-3);
    EXPECT_NEAR(icon.height(), 36.571, 1e-3);
    // The icon is taller than the button and centred on it: (32 - 36.571) / 2 = -2.286. Its right
    // edge lies at 97.143 + 54.857 = 152, two points past the button's width of 150.
    const auto ib = icon.contentBounds();
    EXPECT_NEAR(ib.xMin, 97.143, 1e-3);
    EXPECT_NEAR(ib.yMin, -2.286, 1e-3);
    ASSERT_TRUE(nb->images.count("left") && nb->images.count("center"));
    EXPECT_FLOAT_EQ(nb->images["left"]->height(), 29);
    EXPECT_FLOAT_EQ(nb->images["center"]->width(), 150 - 13);
    EXPECT_NE(nb->images["left"]->path().find("bg/green_left.png"), std::string::npos);
    ASSERT_TRUE(nb->text);
    EXPECT_EQ(nb->text->text(), "sample text");
    EXPECT_NEAR(nb->text->x, 56.714, 1e-3);
    EXPECT_NEAR(nb->text->y, 12, 1e-3);
}

TEST_F(ButtonTest, NewButtonDescriptionReplacesNestedDefaultsOneByOne) {
    root = loadRoot();
    // The texts are set before the button is made, which looks up its label "OK" there. The
    // translation brings its own size of 20.
    host->setTexts({{"OK", tools::Language::Translation{"Fine", 20.0f, std::nullopt}}});
    auto nb = Control::create<gui::NewButton>(
        Value::table({{"img_color", "red"}, {"label", Value::table({{"text", "OK"}})}}));
    root->add(nb);
    // The description gave a label with only a text, so the default font size must survive beside
    // it. The text drawn still has size 20, as the translation's size goes before the label's 16.
    EXPECT_EQ(nb->label["font_size"].asNumber(), 16);  // kept
    EXPECT_EQ(nb->text->text(), "Fine");                // translated
    EXPECT_FLOAT_EQ(nb->text->size(), 20);
    EXPECT_NE(nb->images["center"]->path().find("bg/red_center.png"), std::string::npos);
}

TEST_F(ButtonTest, NewButtonInCheckboxModeSwapsItsLabel) {
    root = loadRoot();
    // Hides the fixture's counter of the same name, which only makeButton's handler raises.
    int presses = 0;
    auto nb = Control::create<gui::NewButton>(
        Value::table({{"x", 100},
                       {"y", 100},
                       {"label", Value::table({{"text", "OFF"}})},
                       {"checkbox", Value::table({{"status", true}, {"label", Value::table({{"text", "ON"}})}})},
                       {"onPressed", [&](Control&) { ++presses; }}}));
    root->add(nb);
    // With the default size of 150 by 32 the button spans 100 to 250 across and 100 to 132 down,
    // so this point is inside.
    send(Phase::Began, 150, 110);
    send(Phase::Ended, 150, 110);
    EXPECT_TRUE(nb->isChecked());
    EXPECT_EQ(nb->text->text(), "ON");
    EXPECT_TRUE(nb->images.count("icon"));  // a copy of the default icon
    EXPECT_EQ(presses, 1);
    // Released outside: it still toggles, but calls nothing.
    send(Phase::Began, 150, 110);
    send(Phase::Ended, 400, 300);
    EXPECT_FALSE(nb->isChecked());
    EXPECT_EQ(nb->text->text(), "OFF");
    // A plain Checkbox differs here: its handler also runs when the finger is released far away.
    EXPECT_EQ(presses, 1);
}
