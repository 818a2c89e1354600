#pragma once
// The level's older advert module: the banner package's banner near the foot of the screen
// (showLunar, hideLunar) and its manager class CAdsMgr. Nothing in the game calls them. The
// banner goes through the engine's advert service as the network "lunar", which draws it in
// its banner strip and nowhere else; the service has one strip, so this banner and the
// advert manager's take each other's place.
#include <functional>
#include <string>

#include "engine/Ads.h"
#include "frame/Object.h"

namespace ads_mgr {

inline constexpr const char* kNetwork = "lunar";
inline constexpr float kBannerX = 100, kBannerY = 280;

// The package's channel for a device model: one for iPads, one for iPhones and iPods (the
// model's name starts with it), one for every other device.
std::string channelFor(const std::string& model);
// Hides the banner, then shows it again at (kBannerX, kBannerY).
void showLunar();
void hideLunar();
// When set, told of every event of the banner.
extern std::function<void(const eng::AdEvent&)> callback;

}  // namespace ads_mgr

class CAdsMgr : public Object {
public:
    // The first one made is kept in `inst` while it lives.
    CAdsMgr();
    ~CAdsMgr() override;
    CAdsMgr(const CAdsMgr&) = delete;
    CAdsMgr& operator=(const CAdsMgr&) = delete;
    const char* className() const override { return "CAdsMgr"; }

    static CAdsMgr* inst;
};
