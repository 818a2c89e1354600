#pragma once
// The advert manager `adManager` over the engine's advert service: the main menu's
// interstitial, the level's banner and the rewarded video of the no-charges dialog.
// Set up once at start-up with the advert table (frame/AdTable.h).
#include <functional>
#include <optional>
#include <string>

#include "engine/Ads.h"
#include "engine/Lifetime.h"
#include "frame/AdTable.h"

class admanager {
public:
    static constexpr double kVideoRetryMs = 5000;
    static constexpr float kBannerX = 0, kBannerY = 564;

    // Sets up every entry of the table: its identifier for this platform and its network.
    void init(const AdTable& table);
    // "banner", "interstitial" or "video"; a kind whose identifier or network is missing is
    // ignored, and so is a banner while one shows. Any kind but "banner" hides a shown banner first.
    void showAd(const std::string& kind);
    void hideAd();
    // A rewarded video can be offered: the video entry has an identifier on this platform.
    bool isAdAvailable() const { return vungleId.has_value(); }

    // One identifier per entry of the table, for this platform.
    std::optional<std::string> admobId, vungleId, bannerId;
    bool bannerShowed = false;

private:
    void onVideoEvent(const eng::AdEvent& e);

    bool serviceLoaded_ = false;  // set up for the interstitial and banner network
    bool videoReady_ = false;     // set up for the video network
    std::function<void()> reward_;
    eng::Lifetime life_;
};

extern admanager* adManager;

// Loads the control toolkit's utility module, which starts its connectivity probe. The
// advert manager runs it once when it is made at start-up; the program fills it in.
extern std::function<void()> g_loadToolkitUtilities;
