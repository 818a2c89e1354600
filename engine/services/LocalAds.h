#pragma once
// Adverts drawn by the platform itself on the engine's overlay, in place of the networks:
// a strip for the banner, a card over the dimmed screen for the interstitial (closed by a tap
// or the back key once it has shown for 2 s, when its button says so; no key reaches the game
// under it) and for the rewarded video, whose button counts down its 5 seconds, during which
// the back key does nothing. Like a network, it fills the first interstitial request of a run
// and then at most one per interval (kInterstitialIntervalMs unless set). What they advertise is
// the house advert "ads/house.html" of the resource folder, drawn as the web popup draws a
// page (PagePanel); without it a plain card. Nothing is requested from anywhere.
//
// Events, delivered on the frame loop to the listener of the network that showed the advert:
//   {provider, "banner"|"interstitial"|"video", "shown"}   when a panel goes up
//   {provider, "interstitial", "closed"}                    when the interstitial is tapped away
//   {provider, "video", "ended"}                            when the video has played to its end
//   {provider, "video", "failed", isError true, "failed to start"}  when told to fail
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "engine/Ads.h"
#include "engine/Display.h"
#include "engine/Lifetime.h"

namespace eng {

class Engine;

class LocalAds : public Ads {
public:
    static constexpr double kInterstitialMinMs = 2000;
    static constexpr double kVideoMs = 5000;
    static constexpr double kInterstitialIntervalMs = 180000;
    static constexpr const char* kHousePage = "ads/house.html";

    explicit LocalAds(Engine& engine);
    ~LocalAds() override;
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    void init(const std::string& network, const std::string& unitId,
              std::function<void(const AdEvent&)> listener) override;
    void setCurrentProvider(const std::string& network) override;
    void show(const std::string& type, float x = 0, float y = 0) override;
    // Removes the banner; the interstitial and the video close by themselves.
    void hide() override;
    bool isShowing() const override;
    bool backKeyBlocked() const override { return video_ != nullptr; }
    void setInterstitialInterval(double ms) override { interstitialIntervalMs_ = std::max(ms, 0.0); }
    void setVideoFails(bool fails) override { videoFails_ = fails; }
    void emit(const AdEvent& event) override;
    const std::vector<std::string>& calls() const override { return calls_; }

private:
    struct Network {
        std::string unitId;
        std::function<void(const AdEvent&)> listener;
    };
    struct Panel {
        GroupPtr group;
        GroupPtr card;                // the house advert
        GroupPtr button;              // the card's button
        std::string provider;
        double shownMs = 0;
        std::shared_ptr<Text> hint;   // the button's label: "Tap to close" / the countdown
        std::vector<int> listeners;   // engine listener and filter ids
    };
    // The house advert over `area`; with `shade` the rest of the screen is dimmed.
    std::unique_ptr<Panel> makePanel(const std::string& provider, const Bounds& area, bool shade,
                                     const std::string& buttonLabel);
    void closePanel(std::unique_ptr<Panel>& panel);
    bool interstitialClosable() const;
    void closeInterstitial();
    void post(AdEvent e);

    Engine& engine_;
    std::map<std::string, Network> networks_;
    std::string current_;
    std::unique_ptr<Panel> banner_, interstitial_, video_;
    bool videoFails_ = false;
    double interstitialIntervalMs_ = kInterstitialIntervalMs;
    std::optional<double> lastInterstitialMs_;  // when the last one was filled
    std::vector<std::string> calls_;
    Lifetime life_;
};

}  // namespace eng
