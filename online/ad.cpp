#include "online/ad.h"

#include <memory>

#include "engine/Ads.h"
#include "engine/Engine.h"
#include "frame/BuildSettings.h"

namespace ad {

namespace {

struct Banner {
    eng::TimerId refresh = 0;
    bool live = true;
};

// The latest banner. Its timers hold it too, and go with the engine that runs them.
std::shared_ptr<Banner>& latest() {
    static std::shared_ptr<Banner> banner;
    return banner;
}

void show(float x, float y) {
    eng::Ads& ads = eng::engine().ads();
    ads.setCurrentProvider(kNetwork);
    ads.show("banner", x, y);
}

}  // namespace

void createAd(float x, float y, double durationMs) {
    eng::Engine& engine = eng::engine();
    // What loading the module did, done where the engine in use is known.
    engine.ads().init(kNetwork, BuildSetting("inneractiveAppId"), nullptr);
    if (auto& old = latest()) old->live = false;
    auto banner = std::make_shared<Banner>();
    latest() = banner;
    show(x, y);
    banner->refresh = engine.timers().performWithDelay(
        kRefreshMs,
        [banner, x, y] {
            if (banner->live) show(x, y);
            else eng::engine().timers().cancel(banner->refresh);  // a newer banner took over
        },
        0);
    if (durationMs > 0)
        engine.timers().performWithDelay(durationMs, [banner] {
            if (!banner->live) return;
            banner->live = false;
            eng::engine().timers().cancel(banner->refresh);
            eng::Ads& ads = eng::engine().ads();
            ads.setCurrentProvider(kNetwork);
            ads.hide();
        });
}

}  // namespace ad
