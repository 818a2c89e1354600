#pragma once
// The advert networks handed to the advert manager at start-up, and the seam it fills.
#include <functional>
#include <map>
#include <string>

#include "frame/Value.h"

struct AdNetworkEntry {
    std::string lib;                          // the network's name
    std::map<std::string, std::string> ids;   // unit identifiers by platform: "android", "iphone"
    std::function<void()> callback;           // the video reward; empty for the others
};
// Keyed by entry name: "admob", "vungle", "banner".
using AdTable = std::map<std::string, AdNetworkEntry>;

// Built from the build switches and build settings.
AdTable BuildAdTable();
// The build setting interstitialIntervalSeconds in milliseconds; its default, with a warning,
// when it is not a number of seconds from 0.
double InterstitialIntervalMs();

// The advert manager's set-up. The online code sets it before the game boots; while it is
// empty start-up builds the table and stops there.
extern std::function<void(const AdTable&)> g_adManagerInit;

// A screen that shows the weapons' charges (a level in play): told when the rewarded video
// has added a charge of every weapon.
class WeaponChargesScreen {
public:
    virtual ~WeaponChargesScreen() = default;
    virtual void RefreshWeaponButtons() = 0;
};

// The rewarded video's reward: one more charge of every weapon in "WeaponSettings.cfg",
// and the weapon buttons of the screen showing them rebuilt.
void VideoReward();
// The weapons table of a fresh "WeaponSettings.cfg".
Value DefaultWeaponSettings();
