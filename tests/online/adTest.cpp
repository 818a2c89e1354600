// The "inneractive" banner of the advert module nothing loads: where it shows, its refresh
// every minute and its hiding after the duration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "frame/BuildSettings.h"
#include "online/ad.h"
#include "tests/online/AdvertModulesSupport.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

using Calls = std::vector<std::string>;
using advert_test::callsSince;
using advert_test::drawnOnlyWithin;

long shows(eng::Ads& ads, size_t from) {
    const Calls c = callsSince(ads, from);
    return std::count_if(c.begin(), c.end(), [](const std::string& s) { return s.starts_with("show banner"); });
}

TEST(Ad, CreateAdShowsTheBannerAtItsPlaceAndRefreshesItEveryMinute) {
    EngineHarness h;
    eng::Ads& ads = h.engine().ads();
    const size_t from = ads.calls().size();
    ad::createAd(0, 270, 0);
    EXPECT_EQ(callsSince(ads, from), (Calls{"init inneractive " + BuildSetting("inneractiveAppId"),
                                            "setCurrentProvider inneractive", "show banner 0 270"}));
    h.step();
    EXPECT_TRUE(drawnOnlyWithin(h, {0, 270, 320, 320}));

    struct Step {
        double atMs;
        long shows;
    } steps[] = {{59000, 1}, {60500, 2}, {119000, 2}, {120500, 3}, {181000, 4}};
    for (const Step& s : steps) {
        h.advanceMs(s.atMs - h.nowMs());
        EXPECT_EQ(shows(ads, from), s.shows) << s.atMs;
        // Without a duration it stays.
        EXPECT_TRUE(ads.isShowing()) << s.atMs;
    }
    EXPECT_TRUE(drawnOnlyWithin(h, {0, 270, 320, 320}));
}

TEST(Ad, ADurationHidesTheBannerAndEndsItsRefresh) {
    struct Case {
        double durationMs;
        bool shownAt200s;
        long showsBy200s;
    } cases[] = {{90000, false, 2}, {30000, false, 1}, {0, true, 4}, {-5, true, 4}};
    for (const Case& c : cases) {
        EngineHarness h;
        eng::Ads& ads = h.engine().ads();
        const size_t timers = h.engine().timers().pending();
        const size_t from = ads.calls().size();
        ad::createAd(10, 280, c.durationMs);
        if (c.durationMs > 0) {
            h.advanceMs(c.durationMs - 100);
            EXPECT_TRUE(ads.isShowing()) << c.durationMs;
        }
        h.advanceMs(200000 - h.nowMs());
        EXPECT_EQ(ads.isShowing(), c.shownAt200s) << c.durationMs;
        EXPECT_EQ(shows(ads, from), c.showsBy200s) << c.durationMs;
        // A banner that is gone leaves no timer running.
        if (!c.shownAt200s) {
            EXPECT_EQ(h.engine().timers().pending(), timers) << c.durationMs;
        }
    }
}

TEST(Ad, ANewerBannerEndsTheRefreshAndTheHidingOfTheOneBefore) {
    EngineHarness h;
    eng::Ads& ads = h.engine().ads();
    const size_t timers = h.engine().timers().pending();
    ad::createAd(0, 270, 30000);
    h.advanceMs(10000);
    const size_t from = ads.calls().size();
    ad::createAd(100, 200, 0);
    // The first one's 30 s pass: the second stays.
    h.advanceMs(25000);
    EXPECT_TRUE(ads.isShowing());
    h.advanceMs(75000 - h.nowMs());
    // Refreshed once, at its own minute: only the second banner refreshes.
    EXPECT_EQ(callsSince(ads, from), (Calls{"init inneractive " + BuildSetting("inneractiveAppId"),
                                            "setCurrentProvider inneractive", "show banner 100 200",
                                            "setCurrentProvider inneractive", "show banner 100 200"}));
    // The first one's refresh timer ended at its turn; the second's is the one left.
    EXPECT_EQ(h.engine().timers().pending(), timers + 1);
}

}  // namespace
