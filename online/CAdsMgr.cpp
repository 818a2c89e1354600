/*
 * Runs one banner through the engine's advert service: showLunar initialises the network with a
 * unit from the build settings, hides the banner, then shows it; CAdsMgr separately registers an
 * instance in inst.
 */
#include "online/CAdsMgr.h"

#include "engine/Engine.h"
#include "frame/BuildSettings.h"

namespace ads_mgr {

std::function<void(const eng::AdEvent&)> callback;

std::string channelFor(const std::string& model) {
    if (model.starts_with("iPad")) return BuildSetting("lunarChannelIPad");
    if (model.starts_with("iPhone") || model.starts_with("iPod")) return BuildSetting("lunarChannelIPhone");
    return BuildSetting("lunarChannelOther");
}

void showLunar() {
    eng::Engine& engine = eng::engine();
    // The service takes one unit identifier: the package's publisher and channel make it.
    const std::string unit = BuildSetting("lunarPublisher") + "/" + channelFor(engine.device().model);
    // The global callback is read at each event, so it may be set or replaced later.
    engine.ads().init(kNetwork, unit, [](const eng::AdEvent& e) {
        if (callback) callback(e);
    });
    hideLunar();
    engine.ads().setCurrentProvider(kNetwork);
    engine.ads().show("banner", kBannerX, kBannerY);
}

void hideLunar() {
    eng::Ads& ads = eng::engine().ads();
    // hide names no network, so the provider is chosen first.
    ads.setCurrentProvider(kNetwork);
    ads.hide();
}

}  // namespace ads_mgr

CAdsMgr* CAdsMgr::inst = nullptr;

CAdsMgr::CAdsMgr() {
    if (!inst) inst = this;
}

CAdsMgr::~CAdsMgr() {
    // Only the registered object clears inst; another still alive does not take over.
    if (inst == this) inst = nullptr;
}
