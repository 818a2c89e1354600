/*
 * Feeds short literal pages to HtmlPage::parse and compares the fields of the result, then checks
 * HtmlPage::resolve, which works on address strings alone. The cases share no state and can run in
 * any order. A link comes out of parse as the page wrote it, entities decoded but still relative;
 * turning it into a full address is a separate step through resolve.
 */
#include <gtest/gtest.h>

#include "engine/services/HtmlPage.h"

using eng::HtmlPage;

namespace {

TEST(HtmlPage, ReadsTitleTextAndFirstLink) {
    auto p = HtmlPage::parse(R"(<!DOCTYPE html>
<html><head><TITLE> Post  your
 score </TITLE>
<style>body { color: red; }</style>
<script type="text/javascript">var s = "<p>not text</p>";</script>
</head>
<body>
  <h1>World   ranking</h1>
  <p>You are <b>number 17</b> &amp; rising&nbsp;fast &#8217;&#x41;</p>
  <!-- <a href="hidden.html">hidden</a> -->
  <a href="#top">top</a> <a href='javascript:void(0)'>js</a>
  <A class=x HREF = "next.html?a=1&amp;b=2">Next</A>
  <a href="later.html">later</a>
</body></html>)");
    EXPECT_EQ(p.title, "Post your score");
    // The heading, the paragraph and the run of links give one line each: block elements break
    // lines, inline ones such as b and a do not. The title, style, script and comment add nothing.
    ASSERT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(p.lines[0], "World ranking");
    // &nbsp; becomes an ordinary space, and &#8217; is U+2019, three bytes in UTF-8. The literal
    // is split before "A" because A is a hex digit and would otherwise be read as part of the \x99
    // escape.
    EXPECT_EQ(p.lines[1], "You are number 17 & rising fast \xE2\x80\x99" "A");
    EXPECT_EQ(p.lines[2], "top js Next later");
    // A fragment, a javascript: address and a link inside a comment do not count as the first
    // link. The attribute is found in spite of its upper case and the spaces around the equals
    // sign.
    EXPECT_EQ(p.firstLink, "next.html?a=1&b=2");
    EXPECT_FALSE(p.refresh);
}

TEST(HtmlPage, ReadsThePictureTheLinksTextAndTheStyles) {
    auto p = HtmlPage::parse(R"(<html><head><style>body { color: #222 }</style></head>
<body style="background: #fff">
  <img alt="none">
  <IMG SRC=" icon.png " srcset="icon.png 1x, icon-x2.png 2x" width="36" height="36px" style="border: 0">
  <img src="second.png">
  <p>Squash them all! <a href="#top">top</a> <a href="more.html" style="color: white">More
     <b>games</b></a> <a href="other.html">other</a></p>
  <style>a { color: #fff }</style>
</body></html>)");
    // An img without a src is passed over, so the second tag supplies the picture, its src trimmed
    // of spaces; second.png comes too late to replace it.
    EXPECT_EQ(p.picture.src, "icon.png");
    EXPECT_EQ(p.picture.src2x, "icon-x2.png");
    EXPECT_EQ(p.picture.width, 36);
    EXPECT_EQ(p.picture.height, 36);  // read as browsers do, the digits first
    EXPECT_EQ(p.pictureStyle, "border: 0");
    EXPECT_EQ(p.firstLink, "more.html");
    // The text runs through the nested b element up to the closing a, with the line break and
    // indentation folded into one space.
    EXPECT_EQ(p.linkText, "More games");
    EXPECT_EQ(p.linkStyle, "color: white");
    EXPECT_EQ(p.bodyStyle, "background: #fff");
    // Style blocks from the head and from the body both end up in the one styleSheet text.
    // Searching for each leaves open what stands between them.
    EXPECT_NE(p.styleSheet.find("body { color: #222 }"), std::string::npos);
    EXPECT_NE(p.styleSheet.find("a { color: #fff }"), std::string::npos);
    EXPECT_EQ(p.lines.at(0), "Squash them all! top More games other");

    // Only a density of 2x names the larger picture; a width such as 800w leaves src2x empty.
    EXPECT_EQ(HtmlPage::parse(R"(<img src="a.png" srcset="a-x2.png 2x">)").picture.src2x, "a-x2.png");
    EXPECT_EQ(HtmlPage::parse(R"(<img src="a.png" srcset="a-big.png 800w">)").picture.src2x, "");
    // A link still open at the end of the input keeps the text gathered so far.
    EXPECT_EQ(HtmlPage::parse(R"(<a href="x">never closed)").linkText, "never closed");
}

TEST(HtmlPage, ReadsMetaRefreshInItsUsualForms) {
    // The rows vary what pages vary: letter case, attribute order, a semicolon or a comma after
    // the delay, quotes around the address, a fractional delay, and no address at all.
    struct Case { const char* html; double delay; const char* url; } cases[] = {
        {R"(<meta http-equiv="refresh" content="0;url=http://h/ostrel:ok">)", 0, "http://h/ostrel:ok"},
        {R"(<META HTTP-EQUIV=Refresh CONTENT="5; URL='page2.html'">)", 5, "page2.html"},
        {R"(<meta content="2.5, url=x.html" http-equiv="REFRESH" />)", 2.5, "x.html"},
        {R"(<meta http-equiv="refresh" content="30">)", 30, ""},
    };
    for (const auto& c : cases) {
        auto p = HtmlPage::parse(c.html);
        // Has to stop the test on failure, since the next two lines dereference the optional.
        ASSERT_TRUE(p.refresh) << c.html;
        EXPECT_DOUBLE_EQ(p.refresh->delaySeconds, c.delay) << c.html;
        EXPECT_EQ(p.refresh->url, c.url) << c.html;
    }
    // Content that does not start with a number gives no refresh at all, not one with a delay of
    // zero.
    EXPECT_FALSE(HtmlPage::parse(R"(<meta http-equiv="refresh" content="soon">)").refresh);
    EXPECT_FALSE(HtmlPage::parse(R"(<meta name="viewport" content="width=480">)").refresh);
}

TEST(HtmlPage, SurvivesBrokenMarkup) {
    // Parsing only has to return here; the results are dropped. The inputs end inside a tag, a
    // comment, a script or a quoted attribute, or name characters that do not exist, such as
    // &#xFFFFFFFF;, far above the last code point 10FFFF.
    for (const char* html : {"", "<", "<title>open", "text <b", "<!-- never closed", "<script>x",
                             "&#xFFFFFFFF; &#0; &bogus; &", "<a href>x</a>", "<a href=\"unterminated>"}) {
        auto p = HtmlPage::parse(html);
        (void)p;
    }
    EXPECT_EQ(HtmlPage::parse("<title>open").title, "open");
    EXPECT_EQ(HtmlPage::parse("plain text, no tags").lines.at(0), "plain text, no tags");
}

TEST(HtmlPage, ResolvesAddressesAsBrowsersDo) {
    const std::string base = "http://a/b/c/d;p?q";
    struct Case { const char* ref; const char* out; } cases[] = {
        // The reference examples of RFC 3986, section 5.4.
        {"g:h", "g:h"}, {"g", "http://a/b/c/g"}, {"./g", "http://a/b/c/g"}, {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"}, {"//g", "http://g"}, {"?y", "http://a/b/c/d;p?y"}, {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"}, {"g#s", "http://a/b/c/g#s"}, {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"}, {"./", "http://a/b/c/"}, {"..", "http://a/b/"}, {"../", "http://a/b/"},
        {"../g", "http://a/b/g"}, {"../..", "http://a/"}, {"../../g", "http://a/g"},
        {"../../../g", "http://a/g"}, {"/./g", "http://a/g"}, {"g.", "http://a/b/c/g."},
        {"g;x=1/../y", "http://a/b/c/y"},
        // Marker addresses of the score server's pages are taken as they are.
        {"ostrel:ok", "ostrel:ok"},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlPage::resolve(base, c.ref), c.out) << c.ref;
    // A base without any path still gets a slash between the port and the name.
    EXPECT_EQ(HtmlPage::resolve("http://h:8080", "x.html"), "http://h:8080/x.html");
    // The empty host of a file address must survive as three slashes.
    EXPECT_EQ(HtmlPage::resolve("file:///res/leadbolt.html", "img/a.html"), "file:///res/img/a.html");
}

}  // namespace
