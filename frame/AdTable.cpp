/*
 * Turns build settings and switches into the table of advert networks and the interstitial
 * interval, and pays out the rewarded video. The link between the two is the "vungle" entry, whose
 * callback runs VideoReward; that updates the weapon counts on disk and then tells the current
 * screen.
 */
#include "frame/AdTable.h"

#include <cmath>
#include <cstdlib>

#include "frame/BuildSettings.h"
#include "frame/CGameStateManager.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"

std::function<void(const AdTable&)> g_adManagerInit;

namespace {
constexpr const char* kWeaponsFile = "WeaponSettings.cfg";
}

Value DefaultWeaponSettings() {
    return Value::table({
        {"BigThumb", Value::table({{"name", "BigThumb"}, {"radius", 20}, {"count", 0}, {"img", "fly"}})},
        {"Bomb", Value::table({{"name", "Bomb"},
                               {"animName", "aoBomb"},
                               {"timer", 2000},
                               {"radius", 1000},
                               {"count", 0},
                               {"img", "bomb"}})},
        {"Shield", Value::table({{"name", "Shield"},
                                 {"animName", "aoBomb"},
                                 {"timer", 2000},
                                 {"radius", 1000},
                                 {"count", 0},
                                 {"img", "shield"}})},
    });
}

void VideoReward() {
    Value weapons = Load(kWeaponsFile);
    // A table without a Shield record that has an img is replaced whole, not merged, so its counts
    // are not carried over; from the defaults every weapon ends at 1.
    if (!weapons.isTable() || !weapons["Shield"].isTable() || weapons["Shield"]["img"].isNil())
        weapons = DefaultWeaponSettings();
    weapons.tablePtr()->forEach([](const Key&, const Value& w) {
        // An entry that is not a weapon record is left as it is.
        if (w.isTable()) w.set("count", w["count"].asNumber(0) + 1);
    });
    // Saved before the refresh, so a screen that reads the file finds the new counts.
    Save(kWeaponsFile, weapons);
    if (gsMgr)
        if (auto* s = dynamic_cast<WeaponChargesScreen*>(gsMgr->GetCurrentState())) s->RefreshWeaponButtons();
}

AdTable BuildAdTable() {
    AdTable t;
    std::string android = BuildSetting("admobAndroid"), iphone = BuildSetting("admobIPhone");
    if (!MainConfig.noAds) t["admob"] = {"admob", {{"android", android}, {"iphone", iphone}}, {}};
    if (!MainConfig.noVungle) t["vungle"] = {"vungle", {{"android", BuildSetting("androidPackage")}}, [] { VideoReward(); }};
    // The banner uses the same network and identifiers as "admob" but has its own entry, so either
    // can be switched off alone.
    if (!MainConfig.noAdsBanner) t["banner"] = {"admob", {{"android", android}, {"iphone", iphone}}, {}};
    return t;
}

double InterstitialIntervalMs() {
    const std::string key = "interstitialIntervalSeconds", text = BuildSetting(key);
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // "45" gives 45000 and "0" is accepted; "45s" stops at the 's', and "inf" or "-1" fail the
    // last tests. Empty text needs its own test, as strtod would give 0 with nothing left over.
    if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
        print("build.cfg: " + key + " \"" + text + "\" is not a number of seconds; taking " +
                  DefaultBuildSetting(key),
              PrintTypes::warning);
        return std::strtod(DefaultBuildSetting(key).c_str(), nullptr) * 1000;
    }
    return seconds * 1000;
}
