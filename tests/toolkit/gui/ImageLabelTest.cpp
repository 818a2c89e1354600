/*
 * Checks the controls that show pictures and text: Image with its placeholders, Label with its
 * lines and translations, and the text fields Edit and Textarea. Images and labels are built from
 * a description and inspected at once. The text fields get their native widget a little later, so
 * those tests advance the clock before they touch it. Device settings are changed on the engine,
 * since both line positions and field sizes depend on the platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Log.h"
#include "tests/toolkit/gui/GuiTestHost.h"
#include "toolkit/gui/Edit.h"
#include "toolkit/gui/Image.h"
#include "toolkit/gui/Label.h"
#include "toolkit/gui/Textarea.h"

using gui::Control;

class ImageLabelTest : public GuiTest {
protected:
    // On the simulator getFixY returns y unchanged, so line positions can be checked without the
    // device correction.
    ImageLabelTest() { h.engine().mutableDevice().environment = "simulator"; }
    std::shared_ptr<gui::Label> label(Value d) {
        auto l = Control::create<gui::Label>(d);
        return l;
    }
};

TEST_F(ImageLabelTest, ImagePlaceholders) {
    auto none = Control::create<gui::Image>(Value::table({{"width", 20}, {"height", 20}}));
    ASSERT_TRUE(none->img);
    // No src gives the invisible picture, while a src that cannot be found gives the "no image"
    // one.
    EXPECT_EQ(none->img->path(), host->paths_.INVISIBLE_IMAGE);

    h.writeDocument("doc_only.png", "not a picture");
    auto missing =
        Control::create<gui::Image>(Value::table({{"src", "gui/none_such.png"}, {"base_dir", "documents"}}));
    EXPECT_EQ(missing->img->path(), host->paths_.NO_IMAGE);
    // The base folder stays the resource folder: a file only in the documents is not found.
    missing->setImage("doc_only.png");
    EXPECT_EQ(missing->img->path(), host->paths_.NO_IMAGE);
}

TEST_F(ImageLabelTest, ImageWithoutAnyPictureLogsTheFileTried) {
    std::vector<std::string> lines;
    SetLogSink([&](const std::string& l) { lines.push_back(l); });
    // Makes the fallback fail as well, which is the only way here to end up without a picture. The
    // host is built anew for each test, so the change does not spread.
    host->paths_.NO_IMAGE = "gui/also_missing.png";
    auto img = Control::create<gui::Image>(Value::table({{"src", "gui/none_such.png"}}));
    // The sink refers to the local list, so it has to be taken out before the list goes away.
    SetLogSink({});
    EXPECT_EQ(img->img, nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("not found gui/also_missing.png"), std::string::npos);
    img->setSize(20, 20);  // copes without a picture
}

TEST_F(ImageLabelTest, ImageFlipTextsAreExact) {
    // The words are compared as spelled here: "horisontal" mirrors across, and "horizontal" is not
    // recognised and leaves both scales at 1. Both words may be joined in either order.
    struct Case {
        const char* flip;
        float sx, sy;
    } cases[] = {{"horisontal", -1, 1}, {"vertical", 1, -1}, {"vertical|horisontal", -1, -1},
                 {"horisontal|vertical", -1, -1}, {"horizontal", 1, 1}};
    for (const auto& c : cases) {
        auto img = Control::create<gui::Image>(Value::table({{"src", "gui/prize.png"}, {"flip", c.flip}}));
        EXPECT_EQ(img->img->xScale, c.sx) << c.flip;
        EXPECT_EQ(img->img->yScale, c.sy) << c.flip;
    }
}

TEST_F(ImageLabelTest, ImageTintAndSize) {
    auto img = Control::create<gui::Image>(
        Value::table({{"src", "gui/prize.png"}, {"img_color", Value::table({{"r", 255}, {"g", 0}, {"b", 0}})}}));
    EXPECT_FLOAT_EQ(img->img->tint.g, 0);
    // The tint has no alpha, which counts as fully opaque.
    EXPECT_FLOAT_EQ(img->img->tint.a, 1);
    // Sizes are rounded to whole points: 30.4 becomes 30 and 20.6 becomes 21.
    img->setSize(30.4f, 20.6f);
    EXPECT_FLOAT_EQ(img->img->width(), 30);
    EXPECT_FLOAT_EQ(img->img->height(), 21);
    // Placed by its top-left corner at the group's origin.
    EXPECT_FLOAT_EQ(img->img->contentBounds().xMin, 0);
}

TEST_F(ImageLabelTest, LabelSplitsLinesAndDropsEmptyOnes) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {{"one\nb\nthree", {"one", "b", "three"}}, {"one\n\ntwo", {"one", "two"}}, {"\n\n", {}}};
    for (const auto& c : cases) {
        auto l = label(Value::table({{"text", c.text}}));
        std::vector<std::string> got;
        for (auto& t : l->txt) got.push_back(t->text());
        EXPECT_EQ(got, c.lines) << c.text;
        // The text is reported only for a label with exactly one line. These have two or three, or
        // none for "\n\n".
        EXPECT_FALSE(l->getText().has_value());
        // Lines stand one step apart: 18 - 4 + 7 = 21 points.
        for (size_t i = 1; i < l->txt.size(); ++i)
            EXPECT_FLOAT_EQ(l->txt[i]->contentBounds().yMin - l->txt[i - 1]->contentBounds().yMin, 21);
        // Has to work for the label without any line, too.
        l->setColor(Value::table({{"r", 0}, {"g", 0}, {"b", 0}}));
    }
}

TEST_F(ImageLabelTest, LabelLinesOnADeviceAreCorrected) {
    // Set before the label is made, because the lines are placed while it is being built.
    h.engine().mutableDevice().environment = "device";
    h.engine().mutableDevice().platformName = "Android";
    auto l = label(Value::table({{"text", "a\nb\nc"}}));
    ASSERT_EQ(l->txt.size(), 3u);
    // Size 18 at content scale 0.5: 4 + 18 / 14 * 0.5 = 4.64, so 5 points lower.
    EXPECT_FLOAT_EQ(l->txt[0]->contentBounds().yMin, 5);
    // The step of 21 points is unchanged and the 5 points are added to each line: 21 + 5 = 26 and
    // 42 + 5 = 47.
    EXPECT_FLOAT_EQ(l->txt[1]->contentBounds().yMin, 26);
    EXPECT_FLOAT_EQ(l->txt[2]->contentBounds().yMin, 47);
}

TEST_F(ImageLabelTest, GetFixYByPlatform) {
    // The correction applies only on an Android or iPhone device; elsewhere y comes back as given.
    // It grows slowly with the size: 5 gives 4 + 5 / 14 * 0.5 = 4.18, rounded to 4, while 18 gives
    // 5.
    struct Case {
        const char* platform;
        const char* env;
        float y, size, want;
    } cases[] = {{"Android", "simulator", 10, 18, 10}, {"Android", "device", 0, 18, 5},
                 {"iPhone OS", "device", 0, 18, 5},    {"Desktop", "device", 7, 18, 7},
                 {"Android", "device", 0, 4, 4},       {"iPhone OS", "device", 0, 5, 4}};
    auto l = label(Value::table());
    for (const auto& c : cases) {
        h.engine().mutableDevice().platformName = c.platform;
        h.engine().mutableDevice().environment = c.env;
        EXPECT_FLOAT_EQ(l->getFixY(c.y, c.size), c.want) << c.platform << " " << c.env << " " << c.size;
    }
}

TEST_F(ImageLabelTest, OneLineAlignedCentreAndRight) {
    auto c = label(Value::table({{"text", "Hello"}, {"align", "center"}, {"width", 200}}));
    ASSERT_EQ(c->txt.size(), 1u);
    // The expected position is worked out from the measured width, so the test does not depend on
    // the font's metrics.
    const float w = c->txt[0]->width();
    EXPECT_NEAR(c->txt[0]->contentBounds().xMin, (200 - w) / 2, 1e-3);
    auto r = label(Value::table({{"text", "Hello"}, {"align", "right"}, {"width", 200}}));
    EXPECT_NEAR(r->txt[0]->contentBounds().xMax, 200, 1e-3);
    EXPECT_EQ(r->getText(), std::optional<std::string>("Hello"));
}

TEST_F(ImageLabelTest, TranslationFontSizeSticksForLaterTexts) {
    // The entry is keyed "TITLE" and the label asks for "title", so the lookup does not depend on
    // the case used in the description.
    host->setTexts({{"TITLE", tools::Language::Translation{"Menu", 24.0f, std::string("Serif")}}});
    auto l = label(Value::table({{"text", "title"}, {"shadow", true}}));
    EXPECT_EQ(l->getText(), std::optional<std::string>("Menu"));
    EXPECT_FLOAT_EQ(l->txt[0]->size(), 24);
    ASSERT_EQ(l->shadow_text.size(), 1u);
    EXPECT_EQ(l->group()->children().front(), l->shadow_text[0]);  // the shadow lies behind
    // This text has no entry and brings no size of its own, so the 24 from the translation stays
    // in force.
    l->setText("untranslated");
    EXPECT_EQ(l->getText(), std::optional<std::string>("untranslated"));
    EXPECT_FLOAT_EQ(l->txt[0]->size(), 24);
    // Without translation the key shows as it is.
    auto raw = label(Value::table({{"text", "title"}, {"translate", false}}));
    EXPECT_EQ(raw->getText(), std::optional<std::string>("title"));
}

TEST_F(ImageLabelTest, LabelDisposeNowRemovesTextsAtOnce) {
    auto root = loadRoot();
    auto l = label(Value::table({{"text", "bye"}}));
    root->add(l);
    // Keeps the text object alive, since the label empties its list on disposal.
    auto t = l->txt[0];
    // With true the texts go within the call, without waiting for the clock.
    l->dispose(true);
    EXPECT_TRUE(t->isRemoved());
    EXPECT_TRUE(l->txt.empty());
}

TEST_F(ImageLabelTest, EditWidgetFollowsTheControlAndKeepsItsText) {
    auto root = loadRoot();
    auto e = Control::create<gui::Edit>(Value::table({{"text", "start"}, {"width", 120}, {"height", 30}}));
    root->add(e);
    EXPECT_FALSE(e->text);  // made 10 ms after construction
    // Covers the 10 ms delay and the frame on which the timer fires.
    h.advanceMs(20);
    ASSERT_TRUE(e->text);
    EXPECT_EQ(e->getText(), "start");
    e->typeText("typed");
    // Hiding removes the widget, so what was typed has to be saved in the control first.
    e->setVisible(false);
    h.advanceMs(20);
    EXPECT_FALSE(e->text);
    EXPECT_EQ(e->getText(), "typed");  // saved while hidden
    // There is no widget to write to now. The control keeps the text and hands it to the next
    // widget.
    e->setText("while hidden");
    EXPECT_EQ(e->getText(), "while hidden");
    e->setVisible(true);
    h.advanceMs(20);
    ASSERT_TRUE(e->text);
    EXPECT_EQ(e->text->text(), "while hidden");
    // The keyboard is given up when the widget reports the end of typing.
    e->focusKeyboard();
    EXPECT_EQ(gui::TextField::keyboardFocus(), e);
    // The start of typing must not release the keyboard; only the end does.
    e->onKeyboard("began");
    EXPECT_EQ(gui::TextField::keyboardFocus(), e);
    e->onKeyboard("submitted");
    EXPECT_EQ(gui::TextField::keyboardFocus(), nullptr);
    // Disposing drops the widget at once.
    auto widget = e->text;
    e->dispose();
    EXPECT_TRUE(widget->isRemoved());
}

TEST_F(ImageLabelTest, TextFieldSizes) {
    h.engine().mutableDevice().platformName = "iPhone OS";
    auto e = Control::create<gui::Edit>(Value::table({{"size", 12}, {"x_iphone", 4}, {"y_iphone", 6}}));
    auto a = Control::create<gui::Textarea>(Value::table());
    h.advanceMs(20);
    ASSERT_TRUE(e->text && a->text);
    // The size of 12 from the description does not survive on this platform: the field ends up
    // with 20.
    EXPECT_FLOAT_EQ(e->fontSize, 20);
    EXPECT_FLOAT_EQ(e->text->x, 4);
    // The description is empty, so these are the defaults of a Textarea.
    EXPECT_EQ(a->width, 200);
    EXPECT_EQ(a->height, 70);
    EXPECT_TRUE(a->isEditable);
    EXPECT_FLOAT_EQ(a->fontSize, 30);
    a->typeText("hello");
    a->clear();
    EXPECT_EQ(a->getText(), "");
}

TEST_F(ImageLabelTest, SecureEditShowsStars) {
    auto e = Control::create<gui::Edit>(Value::table({{"isSecure", true}}));
    h.advanceMs(20);
    e->typeText("abc");
    // The widget holds only the stars. The typed text is kept by the control, so it must be read
    // through getText and not from the widget.
    EXPECT_EQ(e->text->text(), "***");
    EXPECT_EQ(e->getText(), "abc");
}
