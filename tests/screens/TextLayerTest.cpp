// The text block: its byte-counted wrapping, where its rows are drawn, and their removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/Globals.h"
#include "screens/CTextLayer.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

using Rows = std::vector<std::string>;

std::string concat(const Rows& rows) {
    std::string all;
    for (const auto& r : rows) all += r;
    return all;
}

// The credits' and rating screens' measures: 27 bytes a row.
constexpr int kRowBytes = 27;

TEST(TextLayerWrap, RowsFollowTheByteRule) {
    const std::string a27(27, 'a');
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"one byte", "x", {"x"}},
        {"exactly a row, whatever it holds", "ab cd ef gh ij kl mn op q.r", {"ab cd ef gh ij kl mn op q.r"}},
        {"a letter too many", std::string(28, 'a'), {a27, "a"}},
        {"a blank after a full row starts the next row", a27 + " next", {a27, " next"}},
        {"a word longer than a row is cut at the full width", std::string(30, 'w') + " end",
         {std::string(27, 'w'), "www end"}},
        // Byte 27 is a comma, byte 28 a letter: the comma is not looked at, the blank before it is.
        {"a break at the row's last byte is passed over", "one " + std::string(22, 'b') + ",cde",
         {"one ", std::string(22, 'b') + ",cde"}},
        {"the row ends on the latest break", "We hope you like Pomvale. Please rate us 5 stars.",
         {"We hope you like Pomvale. ", "Please rate us 5 stars."}},
        {"every punctuation mark breaks", "aaaaaaaaaaaaaaaaaaaaaaaa-bbbbbb", {"aaaaaaaaaaaaaaaaaaaaaaaa-", "bbbbbb"}},
        {"a question mark breaks", "aaaaaaaaaaaaaaaaaaaa?bbbbbbbbbb", {"aaaaaaaaaaaaaaaaaaaa?", "bbbbbbbbbb"}},
        // Two-byte letters count twice, and a cut may fall inside one.
        {"bytes, not letters", std::string(14, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9x",
         {std::string(14, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3", "\xa9x"}},
    };
    for (const Case& c : cases) {
        const Rows rows = CTextLayer::WrapRows(c.text, kRowBytes);
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(concat(rows), c.text) << c.what;
    }
}

TEST(TextLayerWrap, TheCreditsTextPutsEachPartOnARowOfItsOwn) {
    // The credits as the text manager holds them: a blank row, then one part a row.
    const std::string credits = std::string(43, ' ') + "Pomvale    " + " (c) 2011 The Pomvale team " +
                                std::string(7, ' ') + "All rights reserved " + std::string(8, ' ') +
                                "pomvale.example";
    const Rows rows = CTextLayer::WrapRows(credits, kRowBytes);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], std::string(27, ' '));
    const char* parts[] = {"Pomvale", "(c) 2011 The Pomvale team", "All rights reserved", "pomvale.example"};
    for (int i = 0; i < 4; ++i) {
        const std::string& row = rows[size_t(i) + 1];
        EXPECT_EQ(row.substr(row.find_first_not_of(' '), std::string(parts[i]).size()), parts[i]);
    }
}

class TextLayerTest : public ::testing::Test {
protected:
    CTextLayer::Params params(const std::string& text, float size = 28, float width = 260) {
        CTextLayer::Params p;
        p.x = 110;
        p.y = 85;
        p.width = width;
        p.text = text;
        p.font = g_font;
        p.fontSize = size;
        p.fontCollor = {61, 40, 22};
        p.displayGroup = group.get();
        return p;
    }
    EngineHarness h;
    eng::GroupPtr group = eng::display::newGroup();
};

TEST_F(TextLayerTest, MeasuresAndRowsAtTheScreensSize) {
    CTextLayer block(params("We hope you like Pomvale. Please rate us 5 stars."));
    EXPECT_EQ(block.symbolWidth, 10);
    EXPECT_FLOAT_EQ(block.rowHeight, 33);
    EXPECT_EQ(block.rowsCount, 2);
    EXPECT_FLOAT_EQ(block.height, 66);
    ASSERT_EQ(group->numChildren(), 2u);
    for (int k = 0; k < 2; ++k) {
        const eng::Text& row = *block.rows()[size_t(k)];
        EXPECT_EQ(row.text(), block.strings[size_t(k)]);
        EXPECT_EQ(row.parent(), group.get());
        // Top-left corner in the group's own points, so the block moves with the group.
        const eng::Bounds b = row.contentBounds();
        EXPECT_NEAR(b.xMin, 110, 0.01);
        EXPECT_NEAR(b.yMin, 85 + 33 * k, 0.01);
        EXPECT_NEAR(row.color().r, 61 / 255.f, 1e-4);
        EXPECT_NEAR(row.color().b, 22 / 255.f, 1e-4);
    }
    group->y = -40;
    EXPECT_NEAR(block.rows()[0]->contentBounds().yMin, 45, 0.01);
}

TEST_F(TextLayerTest, AWideFaceIsDrawnSmallerInsideTheWidth) {
    // 27 bytes of wide letters are far wider than 260 points at size 28.
    CTextLayer wide(params("MMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    ASSERT_EQ(wide.rowsCount, 1);
    EXPECT_LT(wide.drawnSize, 28);
    EXPECT_LE(wide.rows()[0]->contentBounds().width(), 262.f);
    EXPECT_FLOAT_EQ(wide.rowHeight, 33);  // the rows keep their places

    // Blanks at a row's end take no room; a short text keeps its size.
    CTextLayer narrow(params("ok" + std::string(25, ' ')));
    EXPECT_FLOAT_EQ(narrow.drawnSize, 28);
}

TEST_F(TextLayerTest, EmptyTextAndOddMeasuresGiveSaneBlocks) {
    CTextLayer empty(params(""));
    EXPECT_EQ(empty.rowsCount, 0);
    EXPECT_FLOAT_EQ(empty.height, 0);
    EXPECT_EQ(group->numChildren(), 0u);

    // A font too small for a symbol width, and a block narrower than a symbol: still a byte a
    // row at the least, and the layout ends.
    CTextLayer tiny(params("abc", 2));
    EXPECT_EQ(tiny.symbolWidth, 0);
    EXPECT_EQ(tiny.rowsCount, 1);
    CTextLayer narrow(params("abc", 28, -5));
    EXPECT_EQ(narrow.strings, (Rows{"a", "b", "c"}));
}

TEST_F(TextLayerTest, DisposeRemovesTheRowsAndSoDoesGoingAway) {
    {
        CTextLayer block(params("first row of the block, and a second one"));
        EXPECT_EQ(group->numChildren(), 2u);
        block.dispose();
        EXPECT_EQ(group->numChildren(), 0u);
        block.dispose();  // twice is harmless
    }
    { CTextLayer block(params("left to go on its own")); }
    EXPECT_EQ(group->numChildren(), 0u);
}

TEST(TextLayerScale, RowsLieInTheSamePlaceAtPictureScaleTwo) {
    EngineHarness h;
    auto group = eng::display::newGroup();
    eng::Bounds at[2];
    for (int scale : {1, 2}) {
        g_scale = scale;
        CTextLayer::Params p;
        p.x = 110;
        p.y = 55;
        p.width = 260;
        p.text = "We hope you like Pomvale. Please rate us 5 stars.";
        p.font = g_font;
        p.fontSize = 28;
        p.displayGroup = group.get();
        CTextLayer block(p);
        at[scale - 1] = block.rows()[1]->contentBounds();
    }
    g_scale = 1;
    EXPECT_NEAR(at[1].xMin, at[0].xMin, 0.01);
    EXPECT_NEAR(at[1].yMin, at[0].yMin, 0.01);
    EXPECT_NEAR(at[1].width(), at[0].width(), 0.02 * at[0].width());  // hinting differs a little
}

}  // namespace
