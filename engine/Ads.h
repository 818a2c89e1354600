#pragma once
// A local advert layer in place of the advert networks. Nothing leaves the machine.
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Delivered on the frame loop to the listener given to init() for the provider:
//   "shown" when any advert goes up; "closed" when the interstitial is tapped away;
//   "ended" when the video has played to its end; "failed" (isError true, response
//   "failed to start") when the video could not start.
struct AdEvent {
    std::string provider;   // the network's name
    std::string type;       // "banner", "interstitial", "video"
    std::string phase;      // "shown", "closed", "ended", "failed"
    bool isError = false;
    std::string response;
};

class Ads {
public:
    virtual ~Ads() = default;
    virtual void init(const std::string& network, const std::string& unitId,
                      std::function<void(const AdEvent&)> listener) = 0;
    virtual void setCurrentProvider(const std::string& network) = 0;
    // "banner" at (x, y), "interstitial" full screen, "video" rewarded (back key off while it runs).
    virtual void show(const std::string& type, float x = 0, float y = 0) = 0;
    virtual void hide() = 0;
    virtual bool isShowing() const = 0;
    virtual bool backKeyBlocked() const = 0;
    // Of the interstitial requests, the first of a run is filled and then at most one in
    // this many milliseconds of the run, as a network caps how often one player sees one.
    virtual void setInterstitialInterval(double ms) = 0;
    // Test hooks.
    virtual void setVideoFails(bool fails) = 0;
    // Sends an event to the listener of its provider, as the network would.
    virtual void emit(const AdEvent& event) = 0;
    virtual const std::vector<std::string>& calls() const = 0;
};

}  // namespace eng
