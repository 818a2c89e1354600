#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/WebPopups.h"
#include "engine/services/PagePanel.h"
#include "engine/services/PanelWebPopups.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/engine/services/TestFolders.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

EngineHarness::Config withResources(const svc_test::TestFolders& f) {
    EngineHarness::Config c;
    c.resourceDir = f.res().string();
    return c;
}

class WebPopupsTest : public ::testing::Test {
protected:
    WebPopupsTest() : h_(withResources(folders_)) {
        auto& s = server_.server();
        s.Get("/start", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/middle"); });
        s.Get("/middle", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"(<html><head><title>Posting</title>
                <meta http-equiv="refresh" content="1; url=done?result=ostrel:ok"></head>
                <body><p>Posting your score</p></body></html>)", "text/html");
        });
        s.Get("/done", [](const httplib::Request&, httplib::Response& r) { r.set_content("<p>done</p>", "text/html"); });
        s.Get("/page", [this](const httplib::Request&, httplib::Response& r) {
            ++pageHits_;
            r.set_content(R"(<title>World ranking</title><h1>You are number 17</h1>
                <p>Tell your friends</p><a href="next">next</a>)", "text/html");
        });
        s.Get("/next", [](const httplib::Request&, httplib::Response& r) { r.set_content("<title>Next</title>", "text/html"); });
        s.Get("/tap", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<title>Tap</title><a href='start'>Post</a>", "text/html");
        });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        s.Get("/gone", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        server_.start();
    }
    ~WebPopupsTest() override { server_.stop(); }

    eng::WebPopups& popups() { return h_.engine().popups(); }
    eng::PanelWebPopups& panel() { return static_cast<eng::PanelWebPopups&>(popups()); }

    // Opens a popup whose hook records every address and lets each load.
    void open(const std::string& url, bool fromResource = false, bool background = true) {
        eng::WebPopupOptions o;
        o.fromResource = fromResource;
        o.hasBackground = background;
        o.urlRequest = [this](const eng::WebPopupRequest& r) {
            seen_.push_back(r.url);
            tapped_.push_back(r.tapped);
            return true;
        };
        popups().show(0, 29, 480, 291, url, std::move(o));
    }
    // Frames until `done` holds; a reply lands in the frame after its request.
    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) h_.step();
        return done();
    }

    svc_test::TestFolders folders_;
    EngineHarness h_;
    svc_test::LoopbackServer server_;
    std::vector<std::string> seen_;
    std::vector<bool> tapped_;  // beside seen_, when the hook records it
    std::atomic<int> pageHits_{0};
};

TEST_F(WebPopupsTest, TheHookSeesEveryRedirectAndRefreshAndCanCloseThePopup) {
    eng::WebPopupOptions o;
    bool succeeded = false;
    o.urlRequest = [&](const eng::WebPopupRequest& r) {
        seen_.push_back(r.url);
        EXPECT_FALSE(r.tapped) << r.url;  // the page asked for all of them by itself
        if (r.url.find("ostrel:ok") != std::string::npos) {
            succeeded = true;
            popups().hide();  // as the score client does
            return false;
        }
        return true;
    };
    popups().show(0, 29, 480, 331, server_.url("/start"), std::move(o));
    EXPECT_TRUE(popups().isOpen());
    ASSERT_TRUE(stepUntil([&] { return succeeded; }));
    EXPECT_EQ(seen_, (std::vector<std::string>{server_.url("/start"), server_.url("/middle"),
                                                server_.url("/done?result=ostrel:ok")}));
    EXPECT_FALSE(popups().isOpen());
    EXPECT_EQ(h_.engine().overlay().numChildren(), 0u);  // the panel went with it
}

// Closing the popup from its hook drops the hook with the rest of its options; the hook must
// still have what it holds until it returns (the score client reports after closing).
std::weak_ptr<int> g_held;
bool g_heldAfterClosing = false;

TEST_F(WebPopupsTest, AHookThatClosesThePopupKeepsWhatItHoldsUntilItReturns) {
    auto held = std::make_shared<int>(17);
    g_held = held;
    eng::WebPopupOptions o;
    o.urlRequest = [this, held = std::move(held)](const eng::WebPopupRequest& r) {
        if (r.url.find("ostrel:ok") == std::string::npos) return true;
        popups().hide();
        g_heldAfterClosing = !g_held.expired();  // read from outside the hook, whatever became of it
        return false;
    };
    popups().show(0, 29, 480, 331, server_.url("/start"), std::move(o));
    ASSERT_TRUE(stepUntil([&] { return !popups().isOpen(); }));
    EXPECT_TRUE(g_heldAfterClosing);
    EXPECT_TRUE(g_held.expired());  // and let go once it returned
}

TEST_F(WebPopupsTest, ThePanelShowsTheTitleAndFirstLinesAndATapFollowsTheFirstLink) {
    open(server_.url("/page"));
    ASSERT_TRUE(stepUntil([&] { return panel().shownTitle() == "World ranking"; }));
    EXPECT_EQ(panel().shownLines(), (std::vector<std::string>{"You are number 17", "Tell your friends", "next"}));
    ASSERT_NE(h_.findText("World ranking"), nullptr);
    EXPECT_NE(h_.findText("You are number 17"), nullptr);
    EXPECT_EQ(popups().currentUrl(), server_.url("/page"));

    // Taps on the panel stay there; taps beside it reach the game.
    int gameTouches = 0;
    h_.engine().addTouchListener([&](const eng::TouchEvent&) { return ++gameTouches, true; });
    EXPECT_TRUE(popups().takesTouch(240, 100));
    EXPECT_FALSE(popups().takesTouch(240, 10));
    h_.tap(240, 10);
    EXPECT_EQ(gameTouches, 2);
    h_.tap(240, 100);
    EXPECT_EQ(gameTouches, 2);
    ASSERT_TRUE(stepUntil([&] { return panel().shownTitle() == "Next"; }));
    EXPECT_EQ(seen_.back(), server_.url("/next"));
    // Only the link the tap followed comes from the player.
    EXPECT_EQ(tapped_, (std::vector<bool>{false, true}));
}

// The hook hears which address the player's tap asked for: the tapped link alone, not the
// redirects and refreshes its page goes through afterwards.
TEST_F(WebPopupsTest, OnlyTheLinkATapFollowsCountsAsTapped) {
    open(server_.url("/tap"));
    ASSERT_TRUE(stepUntil([&] { return panel().shownTitle() == "Tap"; }));
    h_.tap(240, 100);
    ASSERT_TRUE(stepUntil([&] { return seen_.size() == 4; }));
    EXPECT_EQ(seen_, (std::vector<std::string>{server_.url("/tap"), server_.url("/start"), server_.url("/middle"),
                                                server_.url("/done?result=ostrel:ok")}));
    EXPECT_EQ(tapped_, (std::vector<bool>{false, true, false, false}));
}

TEST_F(WebPopupsTest, ALocalPageComesFromTheResourceFolder) {
    folders_.writeResource("leadbolt.html", "<title>Banner</title><a href='" + server_.url("/page") + "'>ad</a>");
    open("leadbolt.html", true, false);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_NE(seen_[0].find("leadbolt.html"), std::string::npos);
    EXPECT_EQ(seen_[0].rfind("file://", 0), 0u);
    EXPECT_EQ(panel().shownTitle(), "Banner");
    // Without a background nothing lies under the title but its shadow.
    auto titles = h_.textsContaining("Banner");
    ASSERT_EQ(titles.size(), 2u);
    const eng::Bounds t = titles[1]->contentBounds();
    for (auto* o : h_.objectsAt((t.xMin + t.xMax) / 2, (t.yMin + t.yMax) / 2))
        EXPECT_EQ(o->kind(), eng::DisplayObject::Kind::Text);

    h_.tap(240, 100);
    EXPECT_EQ(seen_.back(), server_.url("/page"));
    ASSERT_TRUE(stepUntil([&] { return panel().shownTitle() == "World ranking"; }));

    // A local page cannot reach files outside the resource folder, through a link or otherwise.
    open("../outside.html", true);
    EXPECT_EQ(panel().shownTitle(), "Page not available");
}

// A file of the generated resource folder, copied into the test's own.
void copyResource(const svc_test::TestFolders& f, const std::string& from, const std::string& to) {
    std::ifstream in(std::filesystem::path(POMVALE_TEST_RES_DIR) / from, std::ios::binary);
    ASSERT_TRUE(in) << from;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    f.writeResource(to, bytes.str());
}

bool inside(const eng::Bounds& inner, const eng::Bounds& outer) {
    return inner.xMin >= outer.xMin - 0.5f && inner.xMax <= outer.xMax + 0.5f && inner.yMin >= outer.yMin - 0.5f &&
           inner.yMax <= outer.yMax + 0.5f;
}

class PagePanelTest : public WebPopupsTest {
protected:
    PagePanelTest() {
        copyResource(folders_, "fonts/rolina.ttf", "fonts/rolina.ttf");
        copyResource(folders_, "icon.png", "pics/icon.png");
        copyResource(folders_, "data/sprites/Web/trophy-x2.png", "pics/icon-x2.png");
        copyResource(folders_, "data/sprites/Web/trophy.png", "pics/cup.png");
    }
    eng::Text* shown(const std::string& text) {
        for (eng::Text* t : h_.textsContaining(text))
            if (t->text() == text && t->color().a == 1) return t;
        return nullptr;
    }
    // A local page in a popup of the given box.
    void openPage(const std::string& html, const eng::Bounds& box, eng::PageLook look = {}) {
        folders_.writeResource("page.html", html);
        eng::WebPopupOptions o;
        o.fromResource = true;
        o.look = std::move(look);
        popups().show(box.xMin, box.yMin, box.width(), box.height(), "page.html", std::move(o));
    }
};

const char* const kBanner = R"(<title>Pomvale</title>
    <style>body { font-family: nosuchfont, rolina; background: #fff8e1 } a { background: #f57c00 }</style>
    <img src="pics/icon.png" srcset="pics/icon-x2.png 2x">
    <p>Squash them all! <a href="http://127.0.0.1:1/">More games</a></p>)";

TEST_F(PagePanelTest, AStripShowsPictureTitleLineAndLinkAsAButtonInARowInThePagesFont) {
    const eng::Bounds strip{10, 275, 370, 320};
    openPage(kBanner, strip);
    eng::Text* title = shown("Pomvale");
    eng::Text* line = shown("Squash them all!");
    eng::Text* button = shown("More games");
    auto pictures = h_.findByKind(eng::DisplayObject::Kind::Image);
    ASSERT_TRUE(title && line && button);
    ASSERT_EQ(pictures.size(), 1u);
    // The twin, for a window of two pixels to a point.
    EXPECT_EQ(static_cast<eng::Image*>(pictures[0])->path(), "pics/icon-x2.png");
    EXPECT_EQ(title->font(), "rolina");  // the first family the engine has
    EXPECT_EQ(line->font(), "rolina");

    const eng::Bounds p = pictures[0]->contentBounds(), t = title->contentBounds(), l = line->contentBounds(),
                      b = button->contentBounds();
    for (const auto& box : {p, t, l, b}) EXPECT_TRUE(inside(box, strip));
    EXPECT_LT(p.xMax, t.xMin);      // picture, then the words
    EXPECT_LT(t.yMin, l.yMin);      // the title over its line
    EXPECT_LT(t.yMax, l.yMax);
    EXPECT_LT(std::max(t.xMax, l.xMax), b.xMin);  // the button last
}

TEST_F(PagePanelTest, APageShowsThemOneUnderTheOtherOnTheScreensPart) {
    // The posting page's box runs past the bottom of the screen.
    const eng::Bounds page{0, 29, 480, 360};
    openPage(R"(<title>Tell your friends</title><img src="pics/cup.png" width="90" height="90">
        <p>Sign in to post your score of 2100 and your place in the world ranking, which is a long line.</p>
        <a href="login">Sign in</a>)", page);
    eng::Text* title = shown("Tell your friends");
    eng::Text* button = shown("Sign in");
    auto rows = h_.textsContaining("Sign in to post");
    auto pictures = h_.findByKind(eng::DisplayObject::Kind::Image);
    ASSERT_TRUE(title && button);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(pictures.size(), 1u);
    const eng::Bounds onScreen{0, 29, 480, 320};
    const eng::Bounds t = title->contentBounds(), p = pictures[0]->contentBounds(), b = button->contentBounds();
    EXPECT_LE(p.height(), 90.5f);  // no larger than the page asks
    float y = t.yMax;
    for (const auto& below : {p, rows[0]->contentBounds(), b}) {
        EXPECT_TRUE(inside(below, onScreen));
        EXPECT_GE(below.yMin, y);
        y = below.yMax;
    }
}

TEST_F(PagePanelTest, APageThatBringsNoLookGetsTheOneGiven) {
    eng::PageLook look;
    look.font = "rolina";
    look.picture = {"pics/cup.png", ""};
    look.button = {"pics/icon.png", ""};
    openPage("<title>Post</title><p>Posting</p><img src='http://127.0.0.1:1/far.png'><a href='x'>Go</a>",
             {0, 29, 480, 320}, look);
    ASSERT_NE(shown("Post"), nullptr);
    EXPECT_EQ(shown("Post")->font(), "rolina");
    std::vector<std::string> paths;
    for (auto* o : h_.findByKind(eng::DisplayObject::Kind::Image)) paths.push_back(static_cast<eng::Image*>(o)->path());
    // A picture from afar is not fetched: the look's stands in; the look's button lies under the link.
    EXPECT_EQ(paths, (std::vector<std::string>{"pics/cup.png", "pics/icon.png"}));
}

// The in-level banner has no background: its page lies on the game. What the popup says
// itself, a failed link for one, lies on the look's strip instead, and nothing leaves the box.
TEST_F(PagePanelTest, WithoutBackgroundThePopupsOwnMessageLiesOnTheLooksStrip) {
    copyResource(folders_, "data/sprites/Web/banner.png", "pics/strip.png");
    folders_.writeResource("page.html", R"(<title>Pomvale</title><p>Squash them all!</p>
        <a href="http://127.0.0.1:1/">More games</a>)");
    eng::WebPopupOptions o;
    o.fromResource = true;
    o.hasBackground = false;
    o.look.strip = {"pics/strip.png", ""};
    o.look.paper = {"pics/cup.png", ""};
    const eng::Bounds strip{10, 275, 370, 320};
    popups().show(strip.xMin, strip.yMin, strip.width(), strip.height(), "page.html", std::move(o));
    auto pictures = [&] {
        std::vector<std::string> paths;
        for (auto* i : h_.findByKind(eng::DisplayObject::Kind::Image)) paths.push_back(static_cast<eng::Image*>(i)->path());
        return paths;
    };
    ASSERT_NE(shown("Pomvale"), nullptr);
    EXPECT_TRUE(pictures().empty());  // the page's own: on the game
    h_.tap(300, 297);
    for (int i = 0; i < 100 && !shown("Page not available"); ++i) h_.step();
    ASSERT_NE(shown("Page not available"), nullptr);
    ASSERT_EQ(pictures(), std::vector<std::string>{"pics/strip.png"});
    const eng::Bounds paper = h_.findByKind(eng::DisplayObject::Kind::Image)[0]->contentBounds();
    EXPECT_FLOAT_EQ(paper.xMin, strip.xMin);
    EXPECT_FLOAT_EQ(paper.yMax, strip.yMax);
    const auto* group = static_cast<eng::Group*>(h_.findByName("webPopup"));
    ASSERT_TRUE(group && group->mask());
    EXPECT_FLOAT_EQ(group->mask()->xMin, strip.xMin);
    EXPECT_FLOAT_EQ(group->mask()->yMin, strip.yMin);
    EXPECT_FLOAT_EQ(group->mask()->xMax, strip.xMax);
    EXPECT_FLOAT_EQ(group->mask()->yMax, strip.yMax);
}

// A page's paragraph may be as long as a page may be: laying it out measures a few times
// what is shown (the fitting start of each row), never the whole text over and over.
TEST_F(PagePanelTest, AParagraphOfAnyLengthIsMeasuredOnlyAboutAsFarAsItIsShown) {
    struct Case {
        const char* what;
        std::string unit;
    } cases[] = {{"ampersands", "&"}, {"short words", "ab "}, {"one long word", "w"}};
    for (const Case& c : cases)
        for (const eng::Bounds box : {eng::Bounds{10, 275, 370, 320}, eng::Bounds{0, 29, 480, 360}})
            for (size_t n : {2000, 8000}) {
                SCOPED_TRACE(std::string(c.what) + " in a box of height " + std::to_string(box.height()) + ", " +
                             std::to_string(n) + " characters");
                std::string text;
                while (text.size() < n) text += c.unit;
                const size_t before = h_.engine().fonts().measuredBytes();
                openPage("<title>Pomvale</title><p>" + text + "</p><a href='x'>" + text + "</a>", box);
                EXPECT_LT(h_.engine().fonts().measuredBytes() - before, 16000u);
                // What is shown is cut to the box, with an ellipsis.
                bool cut = false;
                for (eng::Text* t : h_.textsContaining(c.unit.substr(0, 1))) {
                    EXPECT_TRUE(inside(t->contentBounds(), box)) << t->text().substr(0, 40);
                    cut = cut || t->text().find("\xE2\x80\xA6") != std::string::npos;
                }
                EXPECT_TRUE(cut);
            }
}

TEST_F(WebPopupsTest, AnAddressTheHookRefusesIsNotLoaded) {
    eng::WebPopupOptions o;
    o.urlRequest = [&](const eng::WebPopupRequest& r) { return seen_.push_back(r.url), false; };
    popups().show(0, 0, 480, 320, server_.url("/page"), std::move(o));
    h_.step(10);
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(pageHits_.load(), 0);
    EXPECT_TRUE(popups().isOpen());  // the caller decides whether to close it
}

TEST_F(WebPopupsTest, FailuresShowAMessageInsteadOfAPage) {
    struct Case { std::string url; std::string line; } cases[] = {
        {"http://127.0.0.1:1/", ""},
        {server_.url("/gone"), "The server answered 500."},
        {server_.url("/loop"), "Too many redirects."},
    };
    for (const auto& c : cases) {
        open(c.url);
        ASSERT_TRUE(stepUntil([&] { return panel().shownTitle() == "Page not available"; })) << c.url;
        if (!c.line.empty()) {
            EXPECT_EQ(panel().shownLines(), std::vector<std::string>{c.line}) << c.url;
        }
    }
    EXPECT_LE(seen_.size(), 2u + 1 + eng::PanelWebPopups::kMaxHops + 1);
}

TEST_F(WebPopupsTest, AClosedPopupIgnoresWhatArrivesLater) {
    open(server_.url("/middle"));
    popups().hide();
    open(server_.url("/page"));
    ASSERT_TRUE(stepUntil([&] { return panel().shownTitle() == "World ranking"; }));
    h_.advanceMs(2000);  // the first page's refresh would have fired by now
    EXPECT_EQ(panel().shownTitle(), "World ranking");
    for (const auto& u : seen_) EXPECT_EQ(u.find("ostrel"), std::string::npos) << u;

    popups().hide();
    popups().hide();
    EXPECT_FALSE(popups().isOpen());
    EXPECT_FALSE(popups().takesTouch(240, 100));
}

}  // namespace
