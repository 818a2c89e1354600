/*
 * Maps each advert entry to the identifier for the device, starts the networks and shows adverts
 * on request. An entry's name decides which identifier it fills and its `lib` which network
 * starts, so showing an advert needs both. The networks share one advert service, so each show or
 * hide first selects its provider. Video results come back as events that pay the reward or
 * schedule another try.
 */
#include "online/admanager.h"

#include "engine/Engine.h"
#include "frame/Log.h"

admanager* adManager = nullptr;
std::function<void()> g_loadToolkitUtilities;

namespace {

std::optional<std::string> idFor(const AdNetworkEntry& entry, const eng::DeviceInfo& device) {
    auto pick = [&](const char* platform) -> std::optional<std::string> {
        auto it = entry.ids.find(platform);
        // An empty identifier counts as missing, which lets a blank iPad entry fall back to the
        // iPhone one.
        if (it == entry.ids.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
    if (!device.isIOS()) return pick("android");
    if (device.model == "iPad")
        if (auto ipad = pick("ipad")) return ipad;
    return pick("iphone");
}

}  // namespace

void admanager::init(const AdTable& table) {
    eng::Engine& engine = eng::engine();
    for (const auto& [name, entry] : table) {
        const std::optional<std::string> id = idFor(entry, engine.device());
        if (name == "admob") admobId = id;
        else if (name == "vungle") vungleId = id;
        else if (name == "banner") bannerId = id;

        if (entry.lib == "admob") {
            serviceLoaded_ = true;
            engine.ads().init("admob", id.value_or(""), nullptr);
        } else if (entry.lib == "vungle" && !videoReady_) {
            // The flag lets only the first entry of this network set the listener and the reward.
            videoReady_ = true;
            reward_ = entry.callback;
            engine.ads().init("vungle", id.value_or(""),
                              life_.guard([this](const eng::AdEvent& e) { onVideoEvent(e); }));
        }
    }
}

void admanager::onVideoEvent(const eng::AdEvent& e) {
    if (e.type != "video") return;
    if (e.phase == "failed" || e.isError) {
        // The guard drops the retry if the manager is deleted within the five seconds. A retry
        // that fails comes back here, so the tries go on without a count.
        eng::engine().timers().performWithDelay(kVideoRetryMs, life_.guard([this] { showAd("video"); }));
    } else if (e.phase == "ended") {
        if (reward_) reward_();
    }
}

void admanager::showAd(const std::string& kind) {
    print("showAd");
    eng::Ads& ads = eng::engine().ads();
    if (kind == "banner") {
        if (bannerId && serviceLoaded_ && !bannerShowed) {
            ads.setCurrentProvider("admob");
            ads.show("banner", kBannerX, kBannerY);
            bannerShowed = true;
        }
        return;
    }
    if (bannerShowed) hideAd();
    if (kind == "interstitial") {
        if (admobId && serviceLoaded_) {
            ads.setCurrentProvider("admob");
            ads.show("interstitial", 0, 0);
        }
    } else if (kind == "video") {
        if (vungleId && videoReady_) {
            ads.setCurrentProvider("vungle");
            ads.show("video");
        }
    }
}

void admanager::hideAd() {
    if (bannerId && serviceLoaded_) {
        eng::Ads& ads = eng::engine().ads();
        ads.setCurrentProvider("admob");
        ads.hide();
    }
    // Cleared even if nothing was hidden, so the next banner request is let through.
    bannerShowed = false;
}
