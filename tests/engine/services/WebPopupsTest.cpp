#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/WebPopups.h"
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
        o.urlRequest = [this](const std::string& u) {
            seen_.push_back(u);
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
    std::atomic<int> pageHits_{0};
};

TEST_F(WebPopupsTest, TheHookSeesEveryRedirectAndRefreshAndCanCloseThePopup) {
    eng::WebPopupOptions o;
    bool succeeded = false;
    o.urlRequest = [&](const std::string& u) {
        seen_.push_back(u);
        if (u.find("ostrel:ok") != std::string::npos) {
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
    o.urlRequest = [this, held = std::move(held)](const std::string& u) {
        if (u.find("ostrel:ok") == std::string::npos) return true;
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
}

TEST_F(WebPopupsTest, ALocalPageComesFromTheResourceFolder) {
    folders_.writeResource("leadbolt.html", "<title>Banner</title><a href='" + server_.url("/page") + "'>ad</a>");
    open("leadbolt.html", true, false);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_NE(seen_[0].find("leadbolt.html"), std::string::npos);
    EXPECT_EQ(seen_[0].rfind("file://", 0), 0u);
    EXPECT_EQ(panel().shownTitle(), "Banner");
    // Without a background the frame has no fill.
    auto rects = h_.findByKind(eng::DisplayObject::Kind::Rect);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(static_cast<eng::Rect*>(rects[0])->fill.a, 0.0f);

    h_.tap(240, 100);
    EXPECT_EQ(seen_.back(), server_.url("/page"));
    ASSERT_TRUE(stepUntil([&] { return panel().shownTitle() == "World ranking"; }));

    // A local page cannot reach files outside the resource folder, through a link or otherwise.
    open("../outside.html", true);
    EXPECT_EQ(panel().shownTitle(), "Page not available");
}

TEST_F(WebPopupsTest, AnAddressTheHookRefusesIsNotLoaded) {
    eng::WebPopupOptions o;
    o.urlRequest = [&](const std::string& u) { return seen_.push_back(u), false; };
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
