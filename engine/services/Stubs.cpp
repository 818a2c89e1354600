// First cut: every service does nothing yet, so the engine links.
#include <filesystem>
#include <map>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/services/Services.h"

namespace eng {

namespace {

// Keeps just enough state for isOpen and currentUrl to answer as if a page were shown. The options
// are dropped, so their address hook is never called, and touches are never claimed.
class NullPopups : public WebPopups {
public:
    void show(float, float, float, float, const std::string& url, WebPopupOptions) override {
        open_ = true;
        url_ = url;
    }
    // The address stays, so currentUrl still gives the last one after closing.
    void hide() override { open_ = false; }
    bool isOpen() const override { return open_; }
    std::string currentUrl() const override { return url_; }
    bool takesTouch(float, float) const override { return false; }

private:
    bool open_ = false;
    std::string url_;
};

// The callback given to init is dropped, so emit reaches nobody. Nothing adds to calls_, so calls
// gives an empty list.
class NullAds : public Ads {
public:
    void init(const std::string&, const std::string&, std::function<void(const AdEvent&)>) override {}
    void setCurrentProvider(const std::string&) override {}
    void show(const std::string&, float, float) override {}
    void hide() override {}
    bool isShowing() const override { return false; }
    bool backKeyBlocked() const override { return false; }
    void setVideoFails(bool) override {}
    void emit(const AdEvent&) override {}
    const std::vector<std::string>& calls() const override { return calls_; }

private:
    std::vector<std::string> calls_;
};

class NullAnalytics : public Analytics {
public:
    void init(const std::string&) override {}
    void logEvent(const std::string&) override {}
};

}  // namespace

// The engine argument is ignored here and below, so these objects hold no reference to it.
std::unique_ptr<WebPopups> makeWebPopups(Engine&) { return std::make_unique<NullPopups>(); }
std::unique_ptr<Ads> makeAds(Engine&) { return std::make_unique<NullAds>(); }
std::unique_ptr<Analytics> makeAnalytics(const Files&, Engine&) { return std::make_unique<NullAnalytics>(); }

}  // namespace eng
