/*
 * Checks buttons, check boxes and the yes/no popup by handing touch events straight to their
 * onTouch and onEnded, without going through the engine. The beginning of a touch decides whether
 * a widget is pressed, and its end fires the callback. The callbacks record what they are given in
 * the fixture, and the tests compare those records with the pictures shown. The popup tests build
 * on the button fixture, which has to add its pictures and boot the environment before a widget
 * can be placed in the shared display group.
 */
#include <gtest/gtest.h>

#include "frame/CButton.h"
#include "frame/CCheckBox.h"
#include "frame/CYesNoPopup.h"
#include "frame/Globals.h"
#include "tests/frame/FakeState.h"
#include "tests/frame/FrameEnv.h"

namespace {

eng::TouchEvent touch(float x, float y, eng::TouchEvent::Phase phase = eng::TouchEvent::Phase::Began) {
    eng::TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    return e;
}
eng::TouchEvent ended(float x, float y) { return touch(x, y, eng::TouchEvent::Phase::Ended); }

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The widgets need no screen of their own; one state is registered so that boot has
        // something to start in.
        FakeState::registerAll({"MainMenu"});
        for (const char* f : {"data/sprites/b.png", "data/sprites/b_on.png", "data/sprites/bg.png",
                              "data/sprites/q.png", "data/sprites/yesDisabled.png", "data/sprites/noDisabled.png",
                              "data/sprites/later.png"})
            env.addPicture(f);
        env.addResource("sounds/menu_click.wav", "RIFF");
        env.boot();
    }
    // A button over (100, 100) to (180, 140) that counts its presses.
    CButton::Params params(bool pressedLook = true) {
        CButton::Params p;
        p.imgFileName1 = "data/sprites/b.png";
        p.img1w = 80;
        p.img1h = 40;
        p.x = 100;
        p.y = 100;
        // Without the second picture the button has no pressed look, and its img2 is not there to
        // be shown.
        if (pressedLook) {
            p.imgFileName2 = "data/sprites/b_on.png";
            p.img2w = 80;
            p.img2h = 40;
        }
        p.id = "play";
        // Records the value passed along with the sender. For a plain button this is the id, here
        // "play".
        p.callback = [this](CButton&, const Value& id) { fired.push_back(id); };
        return p;
    }
    // Counts over the whole sound log since boot, so the result is a total for the test and not
    // for a single press.
    size_t clicks() {
        size_t n = 0;
        for (const auto& e : env.audio().log())
            if (e.op == "playEvent" && e.path == "sounds/menu_click.wav") ++n;
        return n;
    }
    FrameEnv env;
    std::vector<Value> fired;
};

TEST_F(WidgetTest, ButtonPressedInsideFiresWhereverItIsReleased) {
    auto b = CButton::create(params());
    EXPECT_EQ(b->img1->parent(), sg_def.get());
    // x and y give the top left corner of the picture, not its centre.
    EXPECT_NEAR(b->img1->contentBounds().xMin, 100, 0.01);
    EXPECT_TRUE(b->onTouch(touch(120, 120)));
    EXPECT_FALSE(b->img1->isVisible);
    EXPECT_TRUE(b->img2->isVisible);
    EXPECT_EQ(clicks(), 1u);
    // Far outside the button: where the finger is lifted does not matter once the press began
    // inside.
    b->onEnded(ended(400, 300));
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].asString(), "play");
    EXPECT_TRUE(b->img1->isVisible);
    EXPECT_FALSE(b->img2->isVisible);
    // A second ended touch does not fire again.
    b->onEnded(ended(120, 120));
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(WidgetTest, ButtonHitTestIsStrict) {
    struct Case {
        float x, y;
        // The edges at 100 and 180 across and at 100 and 140 down do not count as inside; half a
        // unit further in does.
        bool presses;
    } cases[] = {{100, 120, false}, {180, 120, false}, {140, 100, false}, {140, 140, false},
                 {100.5f, 120, true}, {179.5f, 139.5f, true}, {50, 50, false}};
    for (const auto& c : cases) {
        auto b = CButton::create(params());
        EXPECT_EQ(b->onTouch(touch(c.x, c.y)), c.presses) << c.x << "," << c.y;
        // Each round makes a new button in the same place, so the old one is taken away first.
        b->dispose();
    }
}

TEST_F(WidgetTest, OnlyTheTextFalseDisablesAButton) {
    struct Case {
        Value enabled;
        // The setting is compared as text: the boolean false and a missing value both leave the
        // button working.
        bool presses;
    } cases[] = {{Value(), true}, {false, true}, {"false", false}, {"no", true}};
    for (const auto& c : cases) {
        CButton::Params p = params();
        p.enabled = c.enabled;
        auto b = CButton::create(p);
        EXPECT_EQ(b->onTouch(touch(120, 120)), c.presses) << c.enabled.toString();
    }
}

TEST_F(WidgetTest, HiddenWhilePressedStillFiresAndStaysHidden) {
    auto b = CButton::create(params());
    b->onTouch(touch(120, 120));
    // Hidden between press and release. The release normally brings the first picture back, which
    // must not happen here.
    b->Hide();
    b->onEnded(ended(0, 0));
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FALSE(b->img1->isVisible);
    EXPECT_FALSE(b->img2->isVisible);
}

TEST_F(WidgetTest, ButtonWithoutPressedLookStillClicksAndFires) {
    auto b = CButton::create(params(false));
    EXPECT_TRUE(b->onTouch(touch(120, 120)));
    // The normal picture stays in view while pressed, since there is nothing to put in its place.
    EXPECT_TRUE(b->img1->isVisible);
    EXPECT_EQ(clicks(), 1u);
    b->onEnded(ended(120, 120));
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(WidgetTest, SetImageAndClickableArea) {
    auto b = CButton::create(params());
    // The flag chooses the pressed picture, and an empty name takes it away.
    b->SetImage("", true);
    EXPECT_EQ(b->img2, nullptr);
    b->onTouch(touch(120, 120));
    EXPECT_TRUE(b->img1->isVisible);  // no pressed look any more
    b->onEnded(ended(0, 0));
    // Without the flag the normal picture is exchanged; the new one takes over the place and size
    // of the old.
    b->SetImage("data/sprites/b_on.png", false);
    ASSERT_TRUE(b->img1);
    EXPECT_NEAR(b->img1->contentBounds().xMin, 100, 0.01);
    EXPECT_NEAR(b->img1->contentBounds().width(), 80, 0.01);
    // Replaces the touch area and leaves the picture alone: (120, 120) still lies on the picture
    // but no longer presses, while (25, 25) does.
    b->SetClicableArea(0, 0, 50, 50);
    EXPECT_FALSE(b->onTouch(touch(120, 120)));
    EXPECT_TRUE(b->onTouch(touch(25, 25)));
}

TEST_F(WidgetTest, OwnerMayDisposeTheButtonInsideItsCallback) {
    CButtonPtr b;
    CButton::Params p = params();
    // Captures the pointer by reference, because it is filled only after these parameters are
    // handed over.
    p.callback = [&](CButton& sender, const Value&) {
        sender.dispose();
        // The test's only pointer to the button goes while onEnded is still running on it, so the
        // button has to live until that call has returned.
        b.reset();  // the owner lets go of it
    };
    b = CButton::create(p);
    // Keeps the picture reachable after the button is gone.
    auto img = b->img1;
    b->onTouch(touch(120, 120));
    b->onEnded(ended(120, 120));
    EXPECT_EQ(b, nullptr);
    EXPECT_TRUE(img->isRemoved());
}

TEST_F(WidgetTest, CallbackOfAGoneOwnerIsNotCalled) {
    auto owner = std::make_shared<int>(0);
    CButton::Params p = params();
    p.handle = owner;
    auto b = CButton::create(p);
    // The parameters still hold the handle here, yet the owner counts as gone: the handle does not
    // keep it alive.
    owner.reset();
    b->onTouch(touch(120, 120));
    b->onEnded(ended(120, 120));
    EXPECT_TRUE(fired.empty());
}

TEST_F(WidgetTest, CheckBoxTogglesAndRadioBoxStaysChecked) {
    CButton::Params p = params();
    // A check box passes its new state to the callback, not the id.
    p.callback = [this](CButton&, const Value& checked) { fired.push_back(checked); };
    auto box = CCheckBox::create(p);
    EXPECT_FALSE(box->isChecked);
    // For a check box img1 is the checked look and img2 the unchecked one, so exactly one of them
    // is in view.
    EXPECT_FALSE(box->img1->isVisible);
    EXPECT_TRUE(box->img2->isVisible);
    box->onTouch(touch(120, 120));
    box->onEnded(ended(0, 0));
    EXPECT_TRUE(box->isChecked);
    EXPECT_TRUE(box->img1->isVisible);
    EXPECT_FALSE(box->img2->isVisible);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(fired[0].asBool());

    // With mode2 a press can only check the box. On one that is checked already it changes nothing
    // and the callback stays silent, so the count below remains 1.
    p.mode2 = true;
    p.checked = true;
    auto radio = CCheckBox::create(p);
    radio->onTouch(touch(120, 120));
    radio->onEnded(ended(120, 120));
    EXPECT_TRUE(radio->isChecked);
    EXPECT_TRUE(radio->img1->isVisible);
    EXPECT_EQ(fired.size(), 1u);

    // Setting the state from code changes the picture without calling back; the press that follows
    // is a real change and is reported.
    radio->Check(false);
    EXPECT_FALSE(radio->img1->isVisible);
    radio->onTouch(touch(120, 120));
    radio->onEnded(ended(120, 120));
    EXPECT_TRUE(radio->isChecked);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_TRUE(fired[1].asBool());

    box->Check(false);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_FALSE(box->img1->isVisible);
}

class PopupTest : public WidgetTest {
protected:
    // Background at (40, 40); yes at (60, 140)-(140, 180), no at (200, 140)-(280, 180),
    // middle at (340, 140)-(420, 180).
    CYesNoPopup::Params popupParams(bool withYes, bool withMiddle) {
        CYesNoPopup::Params p;
        // The positions of the text and the buttons are offsets from this corner: yes at (20, 100)
        // comes to lie at (60, 140).
        p.x = 40;
        p.y = 40;
        p.background = "data/sprites/bg.png";
        p.backgroundW = 400;
        p.backgroundH = 240;
        p.text = "data/sprites/q.png";
        p.textX = 20;
        p.textY = 20;
        p.textW = 360;
        p.textH = 60;
        if (withYes) {
            // Names for yes and no go without an ending, and the popup completes them: this one
            // becomes yesDisabled.png. The middle name gets just the .png.
            p.yes = "data/sprites/yes";
            p.YesX = 20, p.YesY = 100, p.YesW = 80, p.YesH = 40;
        }
        p.no = "data/sprites/no";
        p.NoX = 160, p.NoY = 100, p.NoW = 80, p.NoH = 40;
        if (withMiddle) {
            p.middle = "data/sprites/later";
            p.middleX = 300, p.middleY = 100, p.middleW = 80, p.middleH = 40;
        }
        p.callback = [this](CYesNoPopup& popup, const Value& answer) {
            answers.push_back(answer);
            // The popup is taken apart inside its own button's callback, so the rest of that call
            // must not rely on the owner's pointer.
            popup.dispose();
            popupPtr.reset();  // the owner lets go of it, as every owner does
        };
        return p;
    }
    void press(float x, float y, float releaseX, float releaseY) {
        // The pointer is looked at before each call because an answer empties it.
        if (popupPtr) popupPtr->onTouch(touch(x, y));
        if (popupPtr) popupPtr->onEnded(ended(releaseX, releaseY));
    }
    std::vector<Value> answers;
    CYesNoPopupPtr popupPtr;
};

TEST_F(PopupTest, EachButtonGivesItsAnswer) {
    struct Case {
        const char* what;
        // The touch points are the middles of the three buttons. The middle button answers with
        // the number 2, not with a boolean.
        float x, y;
        Value answer;
    } cases[] = {{"yes", 100, 160, true}, {"no", 240, 160, false}, {"middle", 380, 160, 2}};
    for (const auto& c : cases) {
        answers.clear();
        popupPtr = CYesNoPopup::create(popupParams(true, true));
        // Held here so that its removal can be checked once the popup is gone.
        auto bg = popupPtr->bg;
        EXPECT_EQ(bg->parent(), sg_def.get());
        press(c.x, c.y, 0, 0);  // released anywhere
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_TRUE(answers[0].same(c.answer)) << c.what << " gave " << answers[0].toString();
        EXPECT_EQ(popupPtr, nullptr);
        EXPECT_TRUE(bg->isRemoved());
    }
    EXPECT_TRUE(env.logged(" | 2"));
}

TEST_F(PopupTest, PartsLieAboveTheGameLayersInOrder) {
    popupPtr = CYesNoPopup::create(popupParams(true, true));
    size_t n = sg_def->numChildren();
    // Six layers are in the group after boot; background, text and three buttons with one picture
    // each make five more, numbered 6 to 10.
    ASSERT_EQ(n, 6u + 5u);
    EXPECT_EQ(sg_def->child(6).get(), popupPtr->bg.get());
    EXPECT_EQ(sg_def->child(7).get(), popupPtr->text.get());
    EXPECT_EQ(sg_def->child(8).get(), popupPtr->btnYes->img1.get());
    EXPECT_EQ(sg_def->child(10).get(), popupPtr->btnMiddle->img1.get());
    EXPECT_NEAR(popupPtr->text->contentBounds().xMin, 60, 0.01);
    popupPtr->dispose();
    EXPECT_EQ(sg_def->numChildren(), 6u);
}

TEST_F(PopupTest, WithoutYesOnlyNoAndMiddleAnswer) {
    popupPtr = CYesNoPopup::create(popupParams(false, true));
    // Without a picture name for yes the button is not made at all, and its place does not react
    // to touches.
    EXPECT_EQ(popupPtr->btnYes, nullptr);
    press(100, 160, 100, 160);  // where yes would be
    EXPECT_TRUE(answers.empty());
    press(240, 160, 240, 160);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].asBool(true));
}

TEST_F(PopupTest, ATouchThatBeganOutsideEveryButtonAnswersNothing) {
    popupPtr = CYesNoPopup::create(popupParams(true, false));
    // Begins on the bare background above the row of buttons and ends over yes. An end without a
    // press before it is ignored.
    press(250, 60, 100, 160);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(popupPtr);
    // No answer was given, so the callback has not closed the popup and the test does it.
    popupPtr->dispose();
}

TEST_F(PopupTest, WithoutAHandleTheCallbackGetsThePopupItself) {
    CYesNoPopup::Params p = popupParams(true, false);
    CYesNoPopup* seen = nullptr;
    // Unlike the fixture's callback this one leaves the popup open, so the pointer can still be
    // compared afterwards.
    p.callback = [&](CYesNoPopup& popup, const Value&) { seen = &popup; };
    popupPtr = CYesNoPopup::create(p);
    press(100, 160, 100, 160);
    EXPECT_EQ(seen, popupPtr.get());
}

}  // namespace
