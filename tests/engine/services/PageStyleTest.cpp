/*
 * Checks how CSS text turns into values at three levels. PageStyle::colour reads a single colour,
 * PageStyle::apply writes a list of declarations into a Box the caller owns, and PageStyle::parse
 * takes a page already read by HtmlPage::parse and works out the styles of the page, heading, link
 * and picture. The last case therefore depends on both parsers, the others on PageStyle alone.
 */
#include <gtest/gtest.h>

#include "engine/services/HtmlPage.h"
#include "engine/services/PageStyle.h"

using eng::HtmlPage;
using eng::PageStyle;

namespace {

void expectColour(const std::optional<eng::Color>& c, float r, float g, float b, float a, const std::string& what) {
    ASSERT_TRUE(c) << what;
    EXPECT_NEAR(c->r, r, 0.01) << what;
    EXPECT_NEAR(c->g, g, 0.01) << what;
    EXPECT_NEAR(c->b, b, 0.01) << what;
    EXPECT_NEAR(c->a, a, 0.01) << what;
}

TEST(PageStyle, ReadsColoursInTheirUsualForms) {
    struct Case { const char* text; float r, g, b, a; } cases[] = {
        {"#fff", 1, 1, 1, 1},       {"#3E2723", 0.243f, 0.153f, 0.137f, 1}, {"#ff000080", 1, 0, 0, 0.5f},
        {"rgb(255, 128, 0)", 1, 0.5f, 0, 1}, {"rgba(0,0,0,0.5)", 0, 0, 0, 0.5f}, {"rgb(100% 0% 0% / 25%)", 1, 0, 0, 0.25f},
        {" White ", 1, 1, 1, 1},    {"transparent", 0, 0, 0, 0},
    };
    for (const auto& c : cases) expectColour(PageStyle::colour(c.text), c.r, c.g, c.b, c.a, c.text);
    // Unreadable text yields no value, which differs from "transparent", a real colour with alpha
    // 0.
    for (const char* bad : {"", "#ff", "#ggg", "rgb(1,2)", "blurple", "url(x.png)"})
        EXPECT_FALSE(PageStyle::colour(bad)) << bad;
}

TEST(PageStyle, ReadsFontsBackgroundsAndSizes) {
    PageStyle::Box box;
    PageStyle::apply(R"(font-family: "rolina", Comfortaa, sans-serif; color: #3D2816;
        background: linear-gradient(to bottom, #FFB74D 0%, #F57C00 100%); border: 2px solid #3E2723;
        width: 120px; height: 30)", box);
    EXPECT_EQ(box.fontFamily, (std::vector<std::string>{"rolina", "Comfortaa", "sans-serif"}));
    expectColour(box.color, 0.239f, 0.157f, 0.086f, 1, "color");
    // Checked with ASSERT because the next line indexes the second stop. The percentages after the
    // colours are not stops either.
    ASSERT_EQ(box.background.size(), 2u);  // the direction is no stop
    expectColour(box.background[1], 0.961f, 0.486f, 0, 1, "last stop");
    // The colour is picked out of the border shorthand, past the width and the line style.
    expectColour(box.borderColor, 0.243f, 0.153f, 0.137f, 1, "border");
    EXPECT_EQ(box.width, 120);
    // A bare number counts as pixels, just like 120px above.
    EXPECT_EQ(box.height, 30);

    // In an image-set the 1x entry goes to src and the 2x entry to src2x, whether the addresses
    // stand in url() or in plain quotes. A plain url() leaves src2x empty.
    struct Case { const char* decl; const char* src; const char* src2x; } pictures[] = {
        {"background: url(a.png)", "a.png", ""},
        {"background-image: url('a b.png') no-repeat", "a b.png", ""},
        {R"(background: image-set(url("a.png") 1x, url("a-x2.png") 2x))", "a.png", "a-x2.png"},
        {R"(background: -webkit-image-set("a.png" 1x, "a-x2.png" 2x) #fff)", "a.png", "a-x2.png"},
    };
    for (const auto& c : pictures) {
        // A fresh Box for each row, as apply writes into the one it is given and an earlier src2x
        // could otherwise linger.
        PageStyle::Box b;
        PageStyle::apply(c.decl, b);
        EXPECT_EQ(b.backgroundImage.src, c.src) << c.decl;
        EXPECT_EQ(b.backgroundImage.src2x, c.src2x) << c.decl;
    }
    PageStyle::Box shorthand;
    PageStyle::apply("font: bold 16px/20px rolina, serif", shorthand);
    // The families start after the size and line height; the weight and 16px/20px must not be
    // taken for names.
    EXPECT_EQ(shorthand.fontFamily, (std::vector<std::string>{"rolina", "serif"}));
}

TEST(PageStyle, RulesOfPlainElementsApplyInOrderAndTheElementsOwnStyleLast) {
    auto page = HtmlPage::parse(R"(<html><head><style>
        /* a comment { color: red } */
        html, body { color: #111; font-family: rolina }
        body { color: #222 }
        a:hover { color: #f00 }
        .promo a { color: #fff }
        div > h1.big { color: #e65100 }
        @media (max-width: 100px) { body { color: #f00 } }
        img { width: 40px }
        </style></head>
        <body style="background: #fff8e1">
        <h1>Title</h1><img src="p.png" width="10" height="20">
        <a href="x.html" style="color: #0f0">Go</a></body></html>)");
    // The body colour goes from #111 to #222, 34/255 = 0.133, while the font from the first rule
    // stays because the second sets none. Had the @media block been applied, the page would be
    // red. The h1 has neither the class nor the parent that its rule names, yet takes the colour:
    // the match goes by the element at the end of the selector.
    const PageStyle s = PageStyle::parse(page);
    expectColour(s.page.color, 0.133f, 0.133f, 0.133f, 1, "the later body rule");
    EXPECT_EQ(s.page.fontFamily, std::vector<std::string>{"rolina"});
    ASSERT_EQ(s.page.background.size(), 1u);
    expectColour(s.heading.color, 0.898f, 0.318f, 0, 1, "heading");
    expectColour(s.link.color, 0, 1, 0, 1, "the link's own style over the class rule");
    EXPECT_EQ(s.picture.width, 40);   // the style over the attribute
    EXPECT_EQ(s.picture.height, 20);  // the attribute where no style says
}

}  // namespace
