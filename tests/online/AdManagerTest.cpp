// The advert manager over the engine's local advert layer: the table set up at start-up,
// the identifiers per platform, the banner rules and the rewarded video.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "frame/AdTable.h"
#include "frame/BuildSettings.h"
#include "frame/MainConfig.h"
#include "online/admanager.h"
#include "tests/support/game/GameHarness.h"

namespace {

eng::DeviceInfo device(const char* platform, const char* model) {
    eng::DeviceInfo d;
    d.platformName = platform;
    d.model = model;
    return d;
}

class AdManagerTest : public ::testing::Test {
protected:
    void boot(eng::DeviceInfo d = {}) {
        game_.reset();
        GameHarness::Config cfg;
        cfg.device = std::move(d);
        game_ = std::make_unique<GameHarness>(cfg);
        // The harness may keep adverts off for the other screens' tests: set the manager up
        // again, through the start-up's own seam, with the table of the shipped build.
        MutableMainConfigForTests().noAds = false;
        initFrom_ = ads().calls().size();
        ASSERT_TRUE(g_adManagerInit);
        g_adManagerInit(BuildAdTable());
        // A full-screen advert would keep the video from starting.
        if (ads().isShowing()) {
            game_->stepMs(2100);
            game_->tap(240, 160);
        }
    }
    eng::Ads& ads() { return game_->engine().ads(); }
    // The advert layer's calls since `from`.
    std::vector<std::string> callsSince(size_t from) {
        const auto& all = ads().calls();
        return {all.begin() + long(std::min(from, all.size())), all.end()};
    }
    long count(const std::string& call, size_t from = 0) {
        const auto all = callsSince(from);
        return std::count(all.begin(), all.end(), call);
    }
    static AdTable tableWithBanner() {
        return {{"admob", {"admob", {{"android", "inter-a"}, {"iphone", "inter-i"}}, {}}},
                {"banner", {"admob", {{"android", "banner-a"}, {"iphone", "banner-i"}}, {}}}};
    }

    std::unique_ptr<GameHarness> game_;
    size_t initFrom_ = 0;
};

using Calls = std::vector<std::string>;

TEST_F(AdManagerTest, StartUpSetsUpTheTableOfTheBuild) {
    boot();
    ASSERT_NE(adManager, nullptr);
    EXPECT_EQ(adManager->admobId.value_or("-"), BuildSetting("admobAndroid"));
    EXPECT_EQ(adManager->vungleId.value_or("-"), BuildSetting("androidPackage"));
    EXPECT_FALSE(adManager->bannerId.has_value());  // this build has no banner entry
    EXPECT_TRUE(adManager->isAdAvailable());
    EXPECT_EQ(count("init admob " + BuildSetting("admobAndroid"), initFrom_), 1);
    EXPECT_EQ(count("init vungle " + BuildSetting("androidPackage"), initFrom_), 1);

    // The video entry has no iOS identifier: no video there.
    boot(device("iPhone OS", "iPhone"));
    ASSERT_NE(adManager, nullptr);
    EXPECT_EQ(adManager->admobId.value_or("-"), BuildSetting("admobIPhone"));
    EXPECT_FALSE(adManager->vungleId.has_value());
    EXPECT_FALSE(adManager->isAdAvailable());
}

TEST_F(AdManagerTest, IdentifierFollowsPlatformAndModel) {
    boot();
    const AdTable table = {{"admob", {"admob", {{"android", "a"}, {"iphone", "i"}, {"ipad", "p"}}, {}}},
                           {"banner", {"admob", {{"android", "ba"}, {"iphone", "bi"}}, {}}}};
    struct Case {
        const char* platform;
        const char* model;
        const char* admob;
        const char* banner;
    };
    const Case cases[] = {
        {"Android", "Nexus One", "a", "ba"},
        {"Desktop", "iPad", "a", "ba"},        // every platform but iOS takes the Android unit
        {"iPhone OS", "iPhone", "i", "bi"},
        {"iPhone OS", "iPad", "p", "bi"},      // an entry without an iPad unit keeps the iPhone one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.model);
        game_->engine().mutableDevice() = device(c.platform, c.model);
        admanager m;
        m.init(table);
        EXPECT_EQ(m.admobId.value_or("-"), c.admob);
        EXPECT_EQ(m.bannerId.value_or("-"), c.banner);
        EXPECT_FALSE(m.isAdAvailable());
    }
}

TEST_F(AdManagerTest, WithoutABannerEntryBannerCallsDoNothing) {
    boot();
    adManager->bannerShowed = true;  // as if a banner had been asked for
    const size_t from = ads().calls().size();
    adManager->showAd("banner");
    adManager->hideAd();
    EXPECT_EQ(callsSince(from), Calls{});
    EXPECT_FALSE(adManager->bannerShowed);
}

TEST_F(AdManagerTest, BannerShowsOnceAndGoesBeforeAnyOtherAdvert) {
    boot();
    admanager m;
    m.init(tableWithBanner());
    size_t from = ads().calls().size();
    m.showAd("banner");
    m.showAd("banner");  // already showing
    EXPECT_EQ(callsSince(from), (Calls{"setCurrentProvider admob", "show banner 0 564"}));
    EXPECT_TRUE(m.bannerShowed);

    from = ads().calls().size();
    m.showAd("interstitial");
    EXPECT_EQ(callsSince(from),
              (Calls{"setCurrentProvider admob", "hide", "setCurrentProvider admob", "show interstitial 0 0"}));
    EXPECT_FALSE(m.bannerShowed);

    // An unknown kind still takes the banner down.
    m.showAd("banner");
    from = ads().calls().size();
    m.showAd("poster");
    EXPECT_EQ(callsSince(from), (Calls{"setCurrentProvider admob", "hide"}));
    EXPECT_FALSE(m.bannerShowed);
}

TEST_F(AdManagerTest, VideoWatchedToItsEndGivesOneChargeOfEveryWeapon) {
    boot();
    ASSERT_FALSE(game_->fileExists("WeaponSettings.cfg"));
    adManager->showAd("video");
    EXPECT_TRUE(ads().backKeyBlocked());
    game_->stepMs(5500);
    game_->stepMs(1000);
    const Value weapons = game_->load("WeaponSettings.cfg");
    for (const char* w : {"BigThumb", "Bomb", "Shield"}) EXPECT_EQ(weapons[w]["count"].asInt(-1), 1) << w;
}

TEST_F(AdManagerTest, VideoThatFailsToStartIsAskedForAgainFiveSecondsLater) {
    boot();
    ads().setVideoFails(true);
    adManager->showAd("video");
    game_->step(2);
    EXPECT_EQ(count("show video 0 0"), 1);
    game_->stepMs(4800);
    EXPECT_EQ(count("show video 0 0"), 1);
    game_->stepMs(400);
    EXPECT_EQ(count("show video 0 0"), 2);

    // Once it starts, the retries end and the reward comes once.
    ads().setVideoFails(false);
    game_->stepMs(5200);
    EXPECT_EQ(count("show video 0 0"), 3);
    game_->stepMs(11000);
    EXPECT_EQ(count("show video 0 0"), 3);
    EXPECT_EQ(game_->load("WeaponSettings.cfg")["Bomb"]["count"].asInt(-1), 1);
}

}  // namespace
