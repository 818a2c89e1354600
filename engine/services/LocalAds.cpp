/*
 * Builds advert panels on the engine's overlay and reports what happens to them as events. init()
 * registers a listener under a network's name and setCurrentProvider() picks the name; show()
 * needs both, then has makePanel() build the panel. The panel keeps that name, so a later change
 * of provider does not redirect its closing event. The full-screen panels work through engine
 * filters and a frame listener, whose ids the panel carries until closePanel() removes them.
 * Events pass through post() to emit(), which looks the listener up at delivery.
 */
#include "engine/services/LocalAds.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/HtmlPage.h"
#include "engine/services/PagePanel.h"
#include "engine/services/PageStyle.h"

namespace eng {

namespace {

constexpr Color kShade{0.05f, 0.05f, 0.08f, 0.82f};
constexpr Color kTag{1, 1, 1, 0.7f};
constexpr float kBannerW = 320, kBannerH = 50;
constexpr Bounds kCard{60, 35, 420, 285};

AdEvent event(const std::string& provider, const char* type, const char* phase) {
    AdEvent e;
    e.provider = provider;
    e.type = type;
    e.phase = phase;
    return e;
}

// Stream formatting drops trailing zeros, so the call log reads "show banner 0 12.5" where
// std::to_string would give 0.000000 and 12.500000.
std::string number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The house advert, or a plain card saying what it stands for when the game ships none.
HtmlPage housePage(Engine& engine) {
    if (auto html = engine.files().read(Base::Resource, LocalAds::kHousePage)) return HtmlPage::parse(*html);
    HtmlPage plain;
    plain.title = "Advertisement";
    return plain;
}

// Rounds up, so 5000 ms and 4001 ms both read 5 and 4000 ms reads 4. The last second reads 1; zero
// is not shown, because the video closes once nothing is left.
std::string countdown(double msLeft) {
    return "Your reward in " + std::to_string(static_cast<int>(std::ceil(msLeft / 1000)));
}

}  // namespace

LocalAds::LocalAds(Engine& engine) : engine_(engine) {}

// Takes the panels' filters and listeners off the engine, which outlives this object. No closing
// events are posted.
LocalAds::~LocalAds() {
    closePanel(banner_);
    closePanel(interstitial_);
    closePanel(video_);
}

// A second init of the same network replaces its unit id and listener.
void LocalAds::init(const std::string& network, const std::string& unitId,
                    std::function<void(const AdEvent&)> listener) {
    calls_.push_back("init " + network + " " + unitId);
    networks_[network] = Network{unitId, std::move(listener)};
}

void LocalAds::setCurrentProvider(const std::string& network) {
    calls_.push_back("setCurrentProvider " + network);
    current_ = network;
}

// Delivery is deferred, so show() returns before its caller's listener hears of the panel. The
// guard ties the queued call to life_, since it uses this object.
void LocalAds::post(AdEvent e) {
    engine_.post(life_.guard([this, e = std::move(e)] { emit(e); }));
}

void LocalAds::emit(const AdEvent& event) {
    auto it = networks_.find(event.provider);
    if (it == networks_.end() || !it->second.listener) return;
    // Calls a copy, because replacing the map entry would destroy the function while it runs.
    auto listener = it->second.listener;  // it may init the network again
    listener(event);
}

std::unique_ptr<LocalAds::Panel> LocalAds::makePanel(const std::string& provider, const Bounds& area, bool shade,
                                                    const std::string& buttonLabel) {
    auto p = std::make_unique<Panel>();
    p->provider = provider;
    p->shownMs = engine_.runMs();
    p->group = display::newGroup(&engine_.overlay());
    if (shade) display::newRect(p->group.get(), 0, 0, kScreenW, kScreenH)->setFillColor(kShade);
    const HtmlPage page = housePage(engine_);
    const PageStyle style = PageStyle::parse(page);
    PagePanel::Options o;
    // Pictures the page names are relative to it, inside the resource folder.
    const std::string base = "file:///" + std::string(kHousePage);
    o.resourceFor = [base](const std::string& ref) -> std::optional<std::string> {
        const std::string url = HtmlPage::resolve(base, ref);
        if (url.rfind("file:///", 0) != 0) return std::nullopt;
        return url.substr(8);
    };
    o.buttonLabel = buttonLabel;
    p->card = display::newGroup(p->group.get());
    const PagePanel::Drawn drawn = PagePanel::draw(*p->card, area, page, style, o);
    p->button = drawn.buttonGroup;
    p->hint = drawn.buttonText;
    if (shade) {
        // Adverts say what they are.
        auto tag = display::newText(p->group.get(), "Advertisement", 0, 0, display::nativeSystemFont(), 10);
        tag->setTextColor(kTag);
        // Half the width is added because x is the middle of the text; the tag's left edge then
        // meets the card's.
        tag->x = area.xMin + tag->measuredWidth() / 2;
        tag->y = area.yMin - 8;
    }
    return p;
}

// Does nothing for an empty pointer. The interstitial and the video are closed from inside their
// own callbacks, so removeListener() must accept the id of a listener that is running.
void LocalAds::closePanel(std::unique_ptr<Panel>& panel) {
    if (!panel) return;
    for (int id : panel->listeners) engine_.removeListener(id);
    if (panel->group) panel->group->removeSelf();
    panel.reset();
}

void LocalAds::show(const std::string& type, float x, float y) {
    // Recorded before any check, so refused requests appear in calls() too.
    calls_.push_back("show " + type + " " + number(x) + " " + number(y));
    if (!networks_.count(current_)) {
        logLine("ads: no network set up for \"" + current_ + "\"; " + type + " not shown");
        return;
    }
    const std::string provider = current_;
    if (type == "banner") {
        closePanel(banner_);
        // Device-pixel positions below the logical screen keep the strip at its bottom.
        float left = std::clamp(x, 0.0f, kScreenW - kBannerW);
        // On a screen 320 high, for example, the strip's top can be at most 270, so a y of 900
        // gives 270.
        float top = std::clamp(y, 0.0f, kScreenH - kBannerH);
        banner_ = makePanel(provider, {left, top, left + kBannerW, top + kBannerH}, false, "");
        post(event(provider, "banner", "shown"));
    } else if (type == "interstitial") {
        if (interstitial_ || video_) return;  // one full-screen advert at a time
        const double now = engine_.runMs();
        // Counted from the last filled request; refused ones do not push it back. With the default
        // interval, one filled at 10000 ms blocks requests until 190000 ms.
        if (lastInterstitialMs_ && now - *lastInterstitialMs_ < interstitialIntervalMs_) return;  // no fill
        lastInterstitialMs_ = now;
        interstitial_ = makePanel(provider, kCard, true, "Tap to close");
        Panel* p = interstitial_.get();
        if (p->button) p->button->isVisible = false;  // until it may be closed
        // Every touch and key stops here; a tap, or the back key, once the advert has shown
        // long enough closes it. On the release, so that the whole press stays with the card.
        p->listeners.push_back(engine_.addTouchFilter([this, w = life_.weak()](const TouchEvent& e) {
            // The weak token is tested first, because the members may be read only while this
            // object lives.
            if (w.expired() || !interstitial_) return false;
            if (e.phase == TouchEvent::Phase::Ended && interstitialClosable()) closeInterstitial();
            return true;
        }));
        p->listeners.push_back(engine_.addKeyFilter([this, w = life_.weak()](const KeyEvent& e) {
            if (w.expired() || !interstitial_) return false;
            if (e.keyName == "back" && e.phase == "up" && interstitialClosable()) closeInterstitial();
            return true;
        }));
        p->listeners.push_back(engine_.addFrameListener([this, w = life_.weak()](const FrameEvent&) {
            if (w.expired() || !interstitial_) return;
            if (interstitial_->button && !interstitial_->button->isVisible && interstitialClosable())
                interstitial_->button->isVisible = true;
        }));
        post(event(provider, "interstitial", "shown"));
    } else if (type == "video") {
        if (video_ || interstitial_) return;
        // A told failure puts up no panel and posts a single error event.
        if (videoFails_) {
            AdEvent failed = event(provider, "video", "failed");
            failed.isError = true;
            failed.response = "failed to start";
            post(std::move(failed));
            return;
        }
        video_ = makePanel(provider, kCard, true, countdown(kVideoMs));
        Panel* p = video_.get();
        // Swallows touches and keys without acting on them, so the video ends by its clock alone.
        p->listeners.push_back(engine_.addTouchFilter([w = life_.weak()](const TouchEvent&) { return !w.expired(); }));
        p->listeners.push_back(engine_.addKeyFilter([w = life_.weak()](const KeyEvent&) { return !w.expired(); }));
        p->listeners.push_back(engine_.addFrameListener([this, w = life_.weak()](const FrameEvent&) {
            if (w.expired() || !video_) return;
            // Worked out from the start time, so uneven frames do not stretch the countdown. Shown
            // at 1000 ms, a frame at 3200 ms has 2800 ms left and reads 3.
            double left = kVideoMs - (engine_.runMs() - video_->shownMs);
            if (left <= 0) {
                // Copied out first, since closePanel() frees the panel that holds the name.
                std::string prov = video_->provider;
                closePanel(video_);
                post(event(prov, "video", "ended"));
                return;
            }
            std::string text = countdown(left);
            // Touches the text about once a second, when the number changes, and not on every
            // frame.
            if (video_->hint && video_->hint->text() != text) video_->hint->setText(text);
        }));
        post(event(provider, "video", "shown"));
    }
}

bool LocalAds::interstitialClosable() const {
    return interstitial_ && engine_.runMs() - interstitial_->shownMs >= kInterstitialMinMs;
}

// Needs an open interstitial; both callers make sure of it through interstitialClosable().
void LocalAds::closeInterstitial() {
    std::string prov = interstitial_->provider;
    closePanel(interstitial_);
    post(event(prov, "interstitial", "closed"));
}

void LocalAds::hide() {
    calls_.push_back("hide");
    closePanel(banner_);
}

bool LocalAds::isShowing() const { return banner_ || interstitial_ || video_; }

}  // namespace eng
