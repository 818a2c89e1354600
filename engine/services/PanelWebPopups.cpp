#include "engine/services/PanelWebPopups.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Web.h"
#include "engine/services/HtmlPage.h"

namespace eng {

namespace {

constexpr Color kPaper{0.98f, 0.97f, 0.93f, 1};
constexpr Color kFrame{0.35f, 0.27f, 0.18f, 1};
constexpr Color kInk{0.15f, 0.12f, 0.1f, 1};
constexpr Color kLightInk{1, 1, 1, 1};

std::string schemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos) return "";
    std::string s = url.substr(0, colon);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Greedy word wrap to `width` points, measured in the given font.
std::vector<std::string> wrap(const std::string& text, const std::string& font, float size, float width) {
    std::vector<std::string> out;
    Text probe("", font, size);
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t sp = text.find(' ', i);
        std::string word = text.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        i = sp == std::string::npos ? text.size() : sp + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        probe.setText(candidate);
        if (!line.empty() && probe.measuredWidth() > width) {
            out.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

PanelWebPopups::PanelWebPopups(Engine& engine) : engine_(engine) {}

PanelWebPopups::~PanelWebPopups() { hide(); }

void PanelWebPopups::show(float left, float top, float width, float height, const std::string& url,
                          WebPopupOptions opts) {
    hide();
    open_ = true;
    left_ = left;
    top_ = top;
    width_ = std::max(width, 1.0f);
    height_ = std::max(height, 1.0f);
    opts_ = std::move(opts);
    url_.clear();
    link_.clear();
    title_.clear();
    lines_ = {"Loading\xE2\x80\xA6"};
    panel_ = display::newGroup(&engine_.overlay());
    panel_->name = "webPopup";
    touchFilter_ = engine_.addTouchFilter([this, w = session_.weak()](const TouchEvent& e) {
        if (w.expired()) return false;
        if (e.phase == TouchEvent::Phase::Cancelled) {
            pressed_ = false;
            return false;
        }
        return onTouch(e.x, e.y, e.phase == TouchEvent::Phase::Ended);
    });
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
    bool inside = takesTouch(x, y);
    if (!ended) {
        if (inside) pressed_ = true;
        return inside;
    }
    bool tap = pressed_ && inside;
    pressed_ = false;
    if (tap && !link_.empty()) navigate(link_, 0);
    return inside;
}

void PanelWebPopups::navigate(const std::string& url, int hops) {
    if (!open_) return;
    if (hops > kMaxHops) {
        showMessage("Page not available", "Too many redirects.");
        return;
    }
    // The hook may close this popup or open another; what it answers then no longer matters.
    // It runs from a copy: closing drops the options, the hook among them, while it runs.
    std::weak_ptr<void> session = session_.weak();
    const auto hook = opts_.urlRequest;
    bool load = hook ? hook(url) : true;
    if (session.expired() || !open_ || !load) return;

    const std::string scheme = schemeOf(url);
    if (scheme == "file") {
        // Local pages come only from the resource folder.
        std::string path = url.substr(7);
        const std::string& res = engine_.files().resourceDir();
        std::string rel;
        if (path.size() > res.size() && path.compare(0, res.size(), res) == 0 && path[res.size()] == '/')
            rel = path.substr(res.size() + 1);
        size_t cut = rel.find_first_of("?#");
        if (cut != std::string::npos) rel.resize(cut);
        auto html = rel.empty() ? std::nullopt : engine_.files().read(Base::Resource, rel);
        if (!html) {
            showMessage("Page not available", "");
            return;
        }
        url_ = url;
        showPage(url, hops, HtmlPage::parse(*html));
        return;
    }
    if (scheme != "http" && scheme != "https") return;  // nothing here can open it; the page stays
    url_ = url;
    WebOptions opts;
    opts.followRedirects = false;  // each redirect goes past the hook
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

void PanelWebPopups::showPage(const std::string& url, int hops, const HtmlPage& page) {
    title_ = page.title;
    lines_ = page.lines;
    link_ = page.firstLink.empty() ? "" : HtmlPage::resolve(url, page.firstLink);
    draw();
    // A refresh without an address would reload this page for ever: only moves are followed.
    if (page.refresh && !page.refresh->url.empty()) {
        std::string next = HtmlPage::resolve(url, page.refresh->url);
        double ms = std::clamp(page.refresh->delaySeconds, 0.0, 3600.0) * 1000;
        engine_.timers().performWithDelay(
            ms, session_.guard([this, url, next, hops] {
                if (open_ && url_ == url) navigate(next, hops + 1);
            }));
    }
}

void PanelWebPopups::showMessage(const std::string& title, const std::string& line) {
    title_ = title;
    lines_.clear();
    if (!line.empty()) lines_.push_back(line);
    link_.clear();
    draw();
}

void PanelWebPopups::draw() {
    if (!panel_) return;
    panel_->removeAll();
    Group* g = panel_.get();
    auto frame = display::newRect(g, left_, top_, width_, height_);
    frame->setFillColor(opts_.hasBackground ? kPaper : Color{0, 0, 0, 0});
    frame->setStrokeColor(kFrame);
    frame->strokeWidth = 1;
    const Color ink = opts_.hasBackground ? kInk : kLightInk;
    const char* font = display::nativeSystemFont();
    const float pad = std::min(6.0f, height_ / 8);
    const float titleSize = std::clamp(height_ * 0.3f, 9.0f, 18.0f);
    const float lineSize = std::clamp(titleSize * 0.8f, 8.0f, 14.0f);
    const float textW = std::max(width_ - 2 * pad, 1.0f);
    float y = top_ + pad;
    const float bottom = top_ + height_ - pad;
    auto put = [&](const std::string& s, float size) {
        // Without a panel the text lies on whatever the game shows: a shadow keeps it legible.
        if (!opts_.hasBackground) {
            auto shadow = display::newText(g, s, left_ + pad + 1, y + 1, font, size);
            shadow->setTextColor({0, 0, 0, 0.75f});
        }
        auto t = display::newText(g, s, left_ + pad, y, font, size);
        t->setTextColor(ink);
        y += t->measuredHeight() * 1.1f;
    };
    if (!title_.empty() && y + titleSize <= bottom + 1) put(title_, titleSize);
    for (const auto& para : lines_) {
        for (const auto& line : wrap(para, font, lineSize, textW)) {
            if (y + lineSize * 1.3f > bottom + 1) return;  // the first lines only
            put(line, lineSize);
        }
    }
}

}  // namespace eng
