// The older advert module of the level: the banner package's banner, its channel by device,
// the events it forwards, and the manager class that keeps its first instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ads.h"
#include "frame/BuildSettings.h"
#include "online/CAdsMgr.h"
#include "tests/online/AdvertModulesSupport.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

using Calls = std::vector<std::string>;
using advert_test::callsSince;
using advert_test::drawnOnlyWithin;

// Changes the model alone; the other device fields keep the harness's defaults.
EngineHarness::Config onModel(const char* model) {
    EngineHarness::Config c;
    c.device.model = model;
    return c;
}

TEST(AdsMgr, TheChannelFollowsTheDeviceModel) {
    // The model is matched at its beginning: "iPad Air" counts as an iPad, while "my iPad" falls
    // through to the other channel, as an empty model does. An iPod shares the iPhone's channel.
    struct Case {
        const char* model;
        const char* channel;
    } cases[] = {
        {"iPad", "lunarChannelIPad"},         {"iPad Air", "lunarChannelIPad"},
        {"iPhone", "lunarChannelIPhone"},     {"iPod touch", "lunarChannelIPhone"},
        {"Nexus 7", "lunarChannelOther"},     {"", "lunarChannelOther"},
        {"my iPad", "lunarChannelOther"},
    };
    for (const auto& c : cases) {
        EngineHarness h(onModel(c.model));
        eng::Ads& ads = h.engine().ads();
        const size_t from = ads.calls().size();
        ads_mgr::showLunar();
        const Calls calls = callsSince(ads, from);
        ASSERT_FALSE(calls.empty()) << c.model;
        EXPECT_EQ(calls.front(), "init lunar " + BuildSetting("lunarPublisher") + "/" + BuildSetting(c.channel))
            << c.model;
        EXPECT_EQ(ads_mgr::channelFor(c.model), BuildSetting(c.channel)) << c.model;
    }
    // Were the two settings equal, the iPad rows above would pass even if the model were ignored.
    EXPECT_NE(BuildSetting("lunarChannelIPad"), BuildSetting("lunarChannelOther"));
}

TEST(AdsMgr, ShowLunarHidesThenShowsTheBannerInItsStripAlone) {
    EngineHarness h;
    eng::Ads& ads = h.engine().ads();
    std::vector<std::string> events;
    ads_mgr::callback = [&](const eng::AdEvent& e) { events.push_back(e.provider + " " + e.type + " " + e.phase); };
    // The callback outlives this test and its lambda holds `events` by reference. The destructor
    // clears it on an early return from an ASSERT too, and, being declared later, runs before
    // `events` is gone.
    struct Unset {
        ~Unset() { ads_mgr::callback = nullptr; }
    } unset;

    const size_t from = ads.calls().size();
    ads_mgr::showLunar();
    const Calls calls = callsSince(ads, from);
    ASSERT_EQ(calls.size(), 5u);
    // The asked place is 100,280, and a strip 50 high would end at 330, past the bottom edge at
    // 320. So the box checked below starts at 270, 10 higher than the call says.
    EXPECT_EQ(Calls(calls.begin() + 1, calls.end()),
              (Calls{"setCurrentProvider lunar", "hide", "setCurrentProvider lunar", "show banner 100 280"}));
    h.step();
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(events, Calls{"lunar banner shown"});
    // The service's strip, 320 by 50, kept on the screen: nothing else is drawn.
    EXPECT_TRUE(drawnOnlyWithin(h, {100, 270, 420, 320}));

    // Shown again: still one banner in the one place.
    ads_mgr::showLunar();
    h.step();
    EXPECT_TRUE(drawnOnlyWithin(h, {100, 270, 420, 320}));
    // One event for each show: the hide that comes before the second banner adds none.
    EXPECT_EQ(events.size(), 2u);

    ads_mgr::hideLunar();
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(h.engine().overlay().numChildren(), 0u);
    EXPECT_EQ(ads.calls().back(), "hide");

    // Without a callback the events go nowhere.
    ads_mgr::callback = nullptr;
    ads_mgr::showLunar();
    h.step();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(ads.isShowing());
}

TEST(AdsMgr, TheClassKeepsItsFirstInstanceWhileItLives) {
    EXPECT_EQ(CAdsMgr::inst, nullptr);
    {
        CAdsMgr first;
        EXPECT_EQ(CAdsMgr::inst, &first);
        {
            CAdsMgr second;
            // A second instance neither takes the pointer over when made nor clears it when
            // destroyed. Clearing it without comparing would leave `first` alive but unreachable
            // through `inst`.
            EXPECT_EQ(CAdsMgr::inst, &first);
        }
        EXPECT_EQ(CAdsMgr::inst, &first);
        EXPECT_STREQ(first.className(), "CAdsMgr");
    }
    // Gone, it is not left behind.
    EXPECT_EQ(CAdsMgr::inst, nullptr);
    // The cleared pointer lets the next instance register again.
    CAdsMgr later;
    EXPECT_EQ(CAdsMgr::inst, &later);
}

}  // namespace
