/*
 * An opened popup sends its first address, redirects, refreshes and tapped links through navigate,
 * which asks the caller's hook before loading. Local pages are parsed on the spot, HTTP ones when
 * onReply gets the answer; both end in showPage, and failures in showMessage. Those two replace
 * page_ and redraw the panel from it. Timers, replies and the touch filter carry a token of
 * session_, so hide cuts them off together.
 */
#include "engine/services/PanelWebPopups.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Limits.h"
#include "engine/Log.h"
#include "engine/Web.h"
#include "engine/services/HtmlPage.h"
#include "engine/services/PagePanel.h"
#include "engine/services/PageStyle.h"
#include "engine/services/PageText.h"

namespace eng {

namespace {

// The part before the first colon is lower-cased, so "HTTP:" and "http:" pass the same
// comparisons; without a colon the result is empty and navigate loads nothing.
std::string schemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos) return "";
    return pagetext::lower(std::string_view(url).substr(0, colon));
}

}  // namespace

PanelWebPopups::PanelWebPopups(Engine& engine) : engine_(engine) {}

// Closing here takes out the touch filter, whose callback holds this.
PanelWebPopups::~PanelWebPopups() { hide(); }

void PanelWebPopups::show(float left, float top, float width, float height, const std::string& url,
                          WebPopupOptions opts) {
    // Closing first ends the old session, so its late replies and refreshes cannot write into the
    // popup opened below.
    hide();
    open_ = true;
    left_ = left;
    top_ = top;
    width_ = std::max(width, 1.0f);
    height_ = std::max(height, 1.0f);
    opts_ = std::move(opts);
    url_.clear();
    link_.clear();
    page_ = HtmlPage{};
    page_.title = "Loading\xE2\x80\xA6";
    ownMessage_ = true;
    panel_ = display::newGroup(&engine_.overlay());
    panel_->name = "webPopup";
    panel_->setMask({left_, top_, left_ + width_, top_ + height_});
    touchFilter_ = engine_.addTouchFilter([this, w = session_.weak()](const TouchEvent& e) {
        if (w.expired()) return false;
        if (e.phase == TouchEvent::Phase::Cancelled) {
            pressed_ = false;
            return false;
        }
        return onTouch(e.x, e.y, e.phase == TouchEvent::Phase::Ended);
    });
    // Drawn before loading starts, since an HTTP page arrives later through onReply and the panel
    // needs something to show until then.
    draw();

    std::string first = url;
    if (opts_.fromResource) {
        auto path = engine_.files().pathFor(Base::Resource, url);
        if (!path) {
            showMessage("Page not available", url);
            return;
        }
        first = "file://" + *path;
    }
    navigate(first, 0);
}

void PanelWebPopups::hide() {
    if (!open_) return;
    // Cleared first, so a nested call of hide returns at once. url_ is left alone, so currentUrl
    // still gives the last address after closing.
    open_ = false;
    session_.reset();
    if (touchFilter_) engine_.removeListener(touchFilter_);
    touchFilter_ = 0;
    pressed_ = false;
    if (panel_) panel_->removeSelf();
    panel_.reset();
    opts_ = {};
}

bool PanelWebPopups::takesTouch(float x, float y) const {
    return open_ && x >= left_ && x <= left_ + width_ && y >= top_ && y <= top_ + height_;
}

bool PanelWebPopups::onTouch(float x, float y, bool ended) {
    // Worked out before navigate, whose hook may close the popup; the answer would then be false
    // for a release that was on the panel.
    bool inside = takesTouch(x, y);
    if (!ended) {
        if (inside) pressed_ = true;
        return inside;
    }
    bool tap = pressed_ && inside;
    pressed_ = false;
    if (tap && !link_.empty()) navigate(link_, 0, true);
    return inside;
}

void PanelWebPopups::navigate(const std::string& url, int hops, bool tapped) {
    if (!open_) return;
    // The first address has hops 0 and each redirect or refresh adds one, so ten moves pass and
    // the eleventh is refused, before the hook hears of it. A tap starts again at 0.
    if (hops > kMaxHops) {
        showMessage("Page not available", "Too many redirects.");
        return;
    }
    // The hook may close this popup or open another; what it answers then no longer matters.
    // It runs from a copy: closing drops the options, the hook among them, while it runs.
    std::weak_ptr<void> session = session_.weak();
    const auto hook = opts_.urlRequest;
    bool load = hook ? hook({url, tapped}) : true;
    // open_ alone would not do: if the hook showed another popup it is true again, and only the
    // expired token tells that this navigation belongs to the old one.
    if (session.expired() || !open_ || !load) return;

    const std::string scheme = schemeOf(url);
    if (scheme == "file") {
        // Local pages come only from the resource folder.
        auto rel = resourcePathOf(url);
        auto html = rel ? engine_.files().read(Base::Resource, *rel, kMaxPageBytes) : std::nullopt;
        if (!html) {
            showMessage("Page not available", "");
            return;
        }
        // Set before showPage, because draw resolves the page's picture names against url_.
        url_ = url;
        showPage(url, hops, HtmlPage::parse(*html));
        return;
    }
    if (scheme != "http" && scheme != "https") return;  // nothing here can open it; the page stays
    url_ = url;
    WebOptions opts;
    opts.followRedirects = false;  // each redirect goes past the hook
    opts.maxBytes = kMaxPageBytes;
    engine_.web().get(url, session_.guard([this, url, hops](const WebReply& r) { onReply(url, hops, r); }), opts);
}

void PanelWebPopups::onReply(const std::string& url, int hops, const WebReply& reply) {
    if (!open_ || url != url_) return;  // a later navigation took over
    if (reply.isError) {
        // The transfer's own wording is for the log; the player gets a plain line.
        logLine("web popup: " + url + ": " + reply.error);
        showMessage("Page not available", "Check the connection and try again later.");
        return;
    }
    // A 3xx answer without a location, such as 304, falls through to the status message below.
    if (reply.status >= 300 && reply.status < 400 && !reply.location.empty()) {
        navigate(HtmlPage::resolve(url, reply.location), hops + 1);
        return;
    }
    if (reply.status < 200 || reply.status >= 300) {
        showMessage("Page not available", "The server answered " + std::to_string(reply.status) + ".");
        return;
    }
    showPage(url, hops, HtmlPage::parse(reply.body));
}

std::optional<std::string> PanelWebPopups::resourcePathOf(const std::string& url) const {
    if (schemeOf(url) != "file") return std::nullopt;
    std::string path = url.substr(7);
    const std::string& res = engine_.files().resourceDir();
    // The slash test keeps a sibling out: with the folder "/app/res", "/app/res2/a.html" shares
    // the prefix but has '2' where the slash must be.
    if (path.size() <= res.size() || path.compare(0, res.size(), res) != 0 || path[res.size()] != '/')
        return std::nullopt;
    std::string rel = path.substr(res.size() + 1);
    size_t cut = rel.find_first_of("?#");
    if (cut != std::string::npos) rel.resize(cut);
    // Resolving has taken out every "..": what is left stays inside the folder.
    if (rel.empty()) return std::nullopt;
    return rel;
}

void PanelWebPopups::showPage(const std::string& url, int hops, const HtmlPage& page) {
    page_ = page;
    ownMessage_ = false;
    link_ = page.firstLink.empty() ? "" : HtmlPage::resolve(url, page.firstLink);
    draw();
    // A refresh without an address would reload this page for ever: only moves are followed.
    if (page.refresh && !page.refresh->url.empty()) {
        std::string next = HtmlPage::resolve(url, page.refresh->url);
        // A delay of 5 gives 5000 ms; negative ones become 0 and those over an hour are held to
        // 3600000 ms.
        double ms = std::clamp(page.refresh->delaySeconds, 0.0, 3600.0) * 1000;
        engine_.timers().performWithDelay(
            ms, session_.guard([this, url, next, hops] {
                if (open_ && url_ == url) navigate(next, hops + 1);
            }));
    }
}

void PanelWebPopups::showMessage(const std::string& title, const std::string& line) {
    page_ = HtmlPage{};
    page_.title = title;
    ownMessage_ = true;
    if (!line.empty()) page_.lines.push_back(line);
    link_.clear();
    draw();
}

void PanelWebPopups::draw() {
    if (!panel_) return;
    PagePanel::Options o;
    o.look = opts_.look;
    // A page without a background shows the game under it; the popup's own words never do.
    o.hasBackground = opts_.hasBackground || ownMessage_;
    o.resourceFor = [this](const std::string& ref) { return resourcePathOf(HtmlPage::resolve(url_, ref)); };
    PagePanel::draw(*panel_, {left_, top_, left_ + width_, top_ + height_}, page_, PageStyle::parse(page_), o);
}

}  // namespace eng
