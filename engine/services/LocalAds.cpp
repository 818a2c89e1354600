#include "engine/services/LocalAds.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {

constexpr Color kShade{0.05f, 0.05f, 0.08f, 0.88f};
constexpr Color kCard{0.96f, 0.94f, 0.88f, 1};
constexpr Color kInk{0.2f, 0.15f, 0.1f, 1};
constexpr Color kEdge{0.55f, 0.42f, 0.25f, 1};
constexpr float kBannerW = 320, kBannerH = 50;

AdEvent event(const std::string& provider, const char* type, const char* phase) {
    AdEvent e;
    e.provider = provider;
    e.type = type;
    e.phase = phase;
    return e;
}

std::string number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// A text centred on (cx, cy).
std::shared_ptr<Text> centredText(Group* parent, const std::string& s, float cx, float cy, float size, Color c) {
    auto t = display::newText(parent, s, 0, 0, display::nativeSystemFont(), size);
    t->x = cx;
    t->y = cy;
    t->setTextColor(c);
    return t;
}

}  // namespace

LocalAds::LocalAds(Engine& engine) : engine_(engine) {}

LocalAds::~LocalAds() {
    closePanel(banner_);
    closePanel(interstitial_);
    closePanel(video_);
}

void LocalAds::init(const std::string& network, const std::string& unitId,
                    std::function<void(const AdEvent&)> listener) {
    calls_.push_back("init " + network + " " + unitId);
    networks_[network] = Network{unitId, std::move(listener)};
}

void LocalAds::setCurrentProvider(const std::string& network) {
    calls_.push_back("setCurrentProvider " + network);
    current_ = network;
}

void LocalAds::post(AdEvent e) {
    engine_.post(life_.guard([this, e = std::move(e)] { emit(e); }));
}

void LocalAds::emit(const AdEvent& event) {
    auto it = networks_.find(event.provider);
    if (it == networks_.end() || !it->second.listener) return;
    auto listener = it->second.listener;  // it may init the network again
    listener(event);
}

std::unique_ptr<LocalAds::Panel> LocalAds::makePanel(const std::string& title, const std::string& provider) {
    auto p = std::make_unique<Panel>();
    p->provider = provider;
    p->shownMs = engine_.runMs();
    p->group = display::newGroup(&engine_.overlay());
    Group* g = p->group.get();
    auto shade = display::newRect(g, 0, 0, kScreenW, kScreenH);
    shade->setFillColor(kShade);
    auto card = display::newRect(g, 60, 40, kScreenW - 120, kScreenH - 80);
    card->setFillColor(kCard);
    card->setStrokeColor(kEdge);
    card->strokeWidth = 3;
    centredText(g, title, kScreenW / 2, 90, 26, kInk);
    centredText(g, "(" + provider + ")", kScreenW / 2, 122, 13, kEdge);
    p->hint = centredText(g, "", kScreenW / 2, 220, 18, kInk);
    return p;
}

void LocalAds::closePanel(std::unique_ptr<Panel>& panel) {
    if (!panel) return;
    for (int id : panel->listeners) engine_.removeListener(id);
    if (panel->group) panel->group->removeSelf();
    panel.reset();
}

void LocalAds::show(const std::string& type, float x, float y) {
    calls_.push_back("show " + type + " " + number(x) + " " + number(y));
    if (!networks_.count(current_)) {
        logLine("ads: no network set up for \"" + current_ + "\"; " + type + " not shown");
        return;
    }
    const std::string provider = current_;
    if (type == "banner") {
        closePanel(banner_);
        banner_ = std::make_unique<Panel>();
        banner_->provider = provider;
        banner_->shownMs = engine_.runMs();
        banner_->group = display::newGroup(&engine_.overlay());
        // Device-pixel positions below the logical screen keep the strip at its bottom.
        float left = std::clamp(x, 0.0f, kScreenW - kBannerW);
        float top = std::clamp(y, 0.0f, kScreenH - kBannerH);
        auto strip = display::newRect(banner_->group.get(), left, top, kBannerW, kBannerH);
        strip->setFillColor(kCard);
        strip->setStrokeColor(kEdge);
        strip->strokeWidth = 2;
        centredText(banner_->group.get(), "Advertisement", left + kBannerW / 2, top + kBannerH / 2, 16, kInk);
        post(event(provider, "banner", "shown"));
    } else if (type == "interstitial") {
        if (interstitial_ || video_) return;  // one full-screen advert at a time
        interstitial_ = makePanel("Advertisement", provider);
        Panel* p = interstitial_.get();
        // Every touch stops here; a tap once the advert has shown long enough closes it.
        p->listeners.push_back(engine_.addTouchFilter([this, w = life_.weak()](const TouchEvent& e) {
            if (w.expired() || !interstitial_) return false;
            if (e.phase == TouchEvent::Phase::Ended && engine_.runMs() - interstitial_->shownMs >= kInterstitialMinMs) {
                std::string prov = interstitial_->provider;
                closePanel(interstitial_);
                post(event(prov, "interstitial", "closed"));
            }
            return true;
        }));
        p->listeners.push_back(engine_.addFrameListener([this, w = life_.weak()](const FrameEvent&) {
            if (w.expired() || !interstitial_) return;
            if (interstitial_->hint->text().empty() && engine_.runMs() - interstitial_->shownMs >= kInterstitialMinMs)
                interstitial_->hint->setText("Tap to close");
        }));
        post(event(provider, "interstitial", "shown"));
    } else if (type == "video") {
        if (video_ || interstitial_) return;
        if (videoFails_) {
            AdEvent failed = event(provider, "video", "failed");
            failed.isError = true;
            failed.response = "failed to start";
            post(std::move(failed));
            return;
        }
        video_ = makePanel("Advertisement", provider);
        video_->hint->setText("Your reward in 5");
        Panel* p = video_.get();
        p->listeners.push_back(engine_.addTouchFilter([w = life_.weak()](const TouchEvent&) { return !w.expired(); }));
        p->listeners.push_back(engine_.addKeyFilter([w = life_.weak()](const KeyEvent&) { return !w.expired(); }));
        p->listeners.push_back(engine_.addFrameListener([this, w = life_.weak()](const FrameEvent&) {
            if (w.expired() || !video_) return;
            double left = kVideoMs - (engine_.runMs() - video_->shownMs);
            if (left <= 0) {
                std::string prov = video_->provider;
                closePanel(video_);
                post(event(prov, "video", "ended"));
                return;
            }
            std::string text = "Your reward in " + std::to_string(static_cast<int>(std::ceil(left / 1000)));
            if (video_->hint->text() != text) video_->hint->setText(text);
        }));
        post(event(provider, "video", "shown"));
    }
}

void LocalAds::hide() {
    calls_.push_back("hide");
    closePanel(banner_);
}

bool LocalAds::isShowing() const { return banner_ || interstitial_ || video_; }

}  // namespace eng
