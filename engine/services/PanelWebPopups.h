#pragma once
// The in-game web popup without a browser engine. It fetches a page over HTTP (or reads a
// local HTML file of the resource folder), follows redirects and <meta http-equiv="refresh">
// itself so that the address hook sees every address (the first one, each redirect, each
// refresh, each link followed), and draws the page on the engine's overlay as PagePanel does:
// its picture (from the resource folder only), title, one line and first link as a button,
// in the page's font and colours. A tap on the panel follows the page's first link. Nothing
// it draws leaves its box.
// No scripts or forms: pages that need them show only what is listed here.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "engine/WebPopups.h"
#include "engine/services/HtmlPage.h"

namespace eng {

class Engine;
struct WebReply;

class PanelWebPopups : public WebPopups {
public:
    static constexpr int kMaxHops = 10;  // redirects and refreshes in a row before giving up

    explicit PanelWebPopups(Engine& engine);
    ~PanelWebPopups() override;
    PanelWebPopups(const PanelWebPopups&) = delete;
    PanelWebPopups& operator=(const PanelWebPopups&) = delete;

    void show(float left, float top, float width, float height, const std::string& url,
              WebPopupOptions opts) override;
    void hide() override;
    bool isOpen() const override { return open_; }
    std::string currentUrl() const override { return url_; }
    bool takesTouch(float x, float y) const override;

    // What the panel shows now, for tests and logs.
    const std::string& shownTitle() const { return page_.title; }
    const std::vector<std::string>& shownLines() const { return page_.lines; }

private:
    void navigate(const std::string& url, int hops, bool tapped = false);
    void onReply(const std::string& url, int hops, const WebReply& reply);
    void showPage(const std::string& url, int hops, const HtmlPage& page);
    void showMessage(const std::string& title, const std::string& line);
    void draw();
    // The resource path of a file:// address inside the resource folder, or nothing.
    std::optional<std::string> resourcePathOf(const std::string& url) const;
    bool onTouch(float x, float y, bool ended);

    Engine& engine_;
    bool open_ = false;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    WebPopupOptions opts_;
    std::string url_;        // the address shown, or being loaded
    std::string link_;       // absolute address of the page's first link
    HtmlPage page_;          // what the panel shows
    bool ownMessage_ = false;  // page_ is the popup's own (loading, an error), not a page's
    GroupPtr panel_;
    int touchFilter_ = 0;
    bool pressed_ = false;
    Lifetime session_;       // reset on hide: pending replies and refreshes of a closed popup do nothing
};

}  // namespace eng
