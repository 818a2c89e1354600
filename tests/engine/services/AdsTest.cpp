#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/services/LocalAds.h"
#include "tests/engine/services/TestFolders.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

class AdsTest : public ::testing::Test {
protected:
    AdsTest() : AdsTest(EngineHarness::Config{}) {}
    explicit AdsTest(EngineHarness::Config c) : h_(std::move(c)) {
        ads().init("admob", "unit-1/2", [this](const eng::AdEvent& e) { events_.push_back(e.provider + " " + e.type + " " + e.phase); });
        ads().init("vungle", "pkg", [this](const eng::AdEvent& e) {
            events_.push_back(e.provider + " " + e.type + " " + e.phase + (e.isError ? " error" : ""));
        });
        h_.engine().addTouchListener([this](const eng::TouchEvent&) { return ++gameTouches_, true; });
        h_.engine().addKeyListener([this](const eng::KeyEvent&) { return ++gameKeys_, true; });
    }
    eng::Ads& ads() { return h_.engine().ads(); }

    EngineHarness h_;
    std::vector<std::string> events_;
    int gameTouches_ = 0, gameKeys_ = 0;
};

TEST_F(AdsTest, TheInterstitialClosesOnATapOnlyAfterTwoSeconds) {
    ads().setCurrentProvider("admob");
    ads().show("interstitial");
    h_.step();
    EXPECT_EQ(events_, std::vector<std::string>{"admob interstitial shown"});
    EXPECT_TRUE(ads().isShowing());
    EXPECT_NE(h_.findText("Advertisement", true), nullptr);

    h_.advanceMs(1000);
    h_.tap(240, 160);
    EXPECT_TRUE(ads().isShowing());
    EXPECT_EQ(h_.findText("Tap to close", true), nullptr);
    h_.advanceMs(1000);
    EXPECT_NE(h_.findText("Tap to close", true), nullptr);
    h_.tap(240, 160);
    EXPECT_FALSE(ads().isShowing());
    EXPECT_EQ(events_.back(), "admob interstitial closed");
    EXPECT_EQ(gameTouches_, 0);  // the advert took every touch
    EXPECT_EQ(h_.engine().overlay().numChildren(), 0u);
    h_.tap(240, 160);
    EXPECT_EQ(gameTouches_, 2);
}

TEST_F(AdsTest, TheInterstitialTakesTheBackKeyAndClosesOnItOnlyAfterTwoSeconds) {
    ads().setCurrentProvider("admob");
    ads().show("interstitial");
    h_.step();
    h_.pressKey("back");
    h_.pressKey("menu");
    EXPECT_TRUE(ads().isShowing());  // too early: the key does nothing
    h_.advanceMs(2000);
    h_.key("back", "down");
    h_.step();
    EXPECT_TRUE(ads().isShowing());  // a press closes it on its release, which stays with it too
    h_.key("back", "up");
    h_.step();
    EXPECT_FALSE(ads().isShowing());
    EXPECT_EQ(events_.back(), "admob interstitial closed");
    EXPECT_EQ(gameKeys_, 0);  // nothing under the card saw a key
    h_.pressKey("back");
    EXPECT_EQ(gameKeys_, 2);
}

// The first request of a run is filled, then at most one per interval, like a network's cap.
TEST_F(AdsTest, InterstitialsAreFilledAtMostOncePerInterval) {
    double filledAt = 0;
    auto request = [&] {
        const double at = h_.nowMs();
        ads().setCurrentProvider("admob");
        ads().show("interstitial");
        h_.step();
        const bool shown = ads().isShowing();
        if (shown) {
            filledAt = at;
            h_.advanceMs(2000);
            h_.tap(240, 160);
        }
        return shown;
    };
    EXPECT_TRUE(request());
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(request()) << i;  // within three minutes
    h_.advanceMs(filledAt + eng::LocalAds::kInterstitialIntervalMs - h_.nowMs() - 100);
    EXPECT_FALSE(request());
    h_.advanceMs(200);
    EXPECT_TRUE(request());
    EXPECT_FALSE(request());
    ads().setInterstitialInterval(0);  // tests and builds that want every one
    EXPECT_TRUE(request());
    EXPECT_TRUE(request());
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "admob interstitial shown"), 4);
}

TEST_F(AdsTest, TheVideoCountsDownWithTheBackKeyOffAndThenEnds) {
    ads().setCurrentProvider("vungle");
    ads().show("video");
    h_.step();
    EXPECT_TRUE(ads().backKeyBlocked());
    EXPECT_NE(h_.findText("Your reward in 5", true), nullptr);
    h_.pressKey("back");
    h_.tap(240, 160);
    EXPECT_EQ(gameKeys_, 0);
    EXPECT_EQ(gameTouches_, 0);
    h_.advanceMs(4000);
    EXPECT_NE(h_.findText("Your reward in 1", true), nullptr);
    EXPECT_EQ(events_, std::vector<std::string>{"vungle video shown"});
    h_.advanceMs(1100);
    EXPECT_EQ(events_, (std::vector<std::string>{"vungle video shown", "vungle video ended"}));
    EXPECT_FALSE(ads().backKeyBlocked());
    EXPECT_FALSE(ads().isShowing());
    h_.pressKey("back");
    EXPECT_EQ(gameKeys_, 2);
}

TEST_F(AdsTest, AVideoToldToFailReportsItAndShowsNothing) {
    ads().setVideoFails(true);
    ads().setCurrentProvider("vungle");
    ads().show("video");
    EXPECT_TRUE(events_.empty());  // events come on the loop, not inside show()
    h_.step();
    EXPECT_EQ(events_, std::vector<std::string>{"vungle video failed error"});
    EXPECT_FALSE(ads().isShowing());
    EXPECT_FALSE(ads().backKeyBlocked());
}

TEST_F(AdsTest, TheBannerIsAStripOnScreenUntilHidden) {
    ads().setCurrentProvider("admob");
    ads().show("banner", 0, 564);  // a device-pixel position below the logical screen
    h_.step();
    auto texts = h_.findByKind(eng::DisplayObject::Kind::Text, true);
    ASSERT_FALSE(texts.empty());
    for (auto* text : texts) {
        auto b = text->contentBounds();
        EXPECT_GE(b.yMin, 0);
        EXPECT_LE(b.yMax, eng::kScreenH);
    }
    h_.tap(20, 20);
    EXPECT_EQ(gameTouches_, 2);  // a banner does not stop play
    ads().hide();
    EXPECT_FALSE(ads().isShowing());
    EXPECT_EQ(ads().calls(), (std::vector<std::string>{"init admob unit-1/2", "init vungle pkg", "setCurrentProvider admob",
                                                        "show banner 0 564", "hide"}));
}

// Adverts with a resource folder of the test's own (made before the engine that reads it).
struct WithFolders {
    svc_test::TestFolders folders_;
};
class HouseAdvertTest : protected WithFolders, public AdsTest {
protected:
    static EngineHarness::Config config(const svc_test::TestFolders& f) {
        EngineHarness::Config c;
        c.resourceDir = f.res().string();
        return c;
    }
    HouseAdvertTest() : AdsTest(config(folders_)) {}
};

TEST_F(HouseAdvertTest, TheCardsShowTheHouseAdvertAndWithoutOneSayWhatTheyAre) {
    ads().setCurrentProvider("admob");
    ads().show("interstitial");
    h_.step();
    ASSERT_NE(h_.findText("Advertisement", true), nullptr);  // the plain card's title
    h_.advanceMs(2000);
    h_.tap(240, 160);
    ASSERT_FALSE(ads().isShowing());

    folders_.writeResource("ads/house.html",
                           "<title>Fruit Valley Farm</title><img src='../pics/farm.png'><p>Try our other game!</p>");
    ads().setCurrentProvider("vungle");
    ads().show("video");
    h_.step();
    auto* title = h_.findText("Fruit Valley Farm", true);
    ASSERT_NE(title, nullptr);
    EXPECT_NE(h_.findText("Try our other game!", true), nullptr);
    EXPECT_NE(h_.findText("Your reward in 5", true), nullptr);  // on the card's button
    const auto b = title->contentBounds();
    EXPECT_TRUE(b.xMin >= 0 && b.xMax <= eng::kScreenW && b.yMin >= 0 && b.yMax <= eng::kScreenH);
}

TEST_F(AdsTest, NothingShowsForANetworkThatWasNotSetUp) {
    ads().setCurrentProvider("inneractive");
    ads().show("interstitial");
    h_.step();
    EXPECT_FALSE(ads().isShowing());
    EXPECT_TRUE(events_.empty());
}

TEST_F(AdsTest, TestsCanSendANetworkEvent) {
    ads().emit({"vungle", "video", "ended", false, ""});
    ads().emit({"nobody", "video", "ended", false, ""});
    EXPECT_EQ(events_, std::vector<std::string>{"vungle video ended"});
}

}  // namespace
