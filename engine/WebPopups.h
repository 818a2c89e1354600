#pragma once
// One in-game web popup at a time, over a rectangle of the logical screen.
// No browser is embedded: the popup fetches the page, follows redirects and meta refreshes,
// asks the address hook before every address, and draws the page's picture, title, one line
// and first link as a button; a tap on the panel follows the page's first link.
#include <functional>
#include <string>

#include "engine/Types.h"

namespace eng {

// The look the popup gives a page that brings none of its own: a font name and pictures of
// the resource folder, each with an optional twin for windows of two pixels to a point.
struct PageLook {
    struct Picture {
        std::string path, path2x;
        bool empty() const { return path.empty() && path2x.empty(); }
    };
    std::string font;   // for a page that names no font the platform has
    Picture paper;      // under a page without a background of its own (with hasBackground)
    Picture strip;      // the same under a strip (PagePanel), when the look has one of that shape
    Picture picture;    // for a page without a picture the popup can show
    Picture button;     // under the page's link, when the page does not style it
};

// An address a popup is about to load, as its hook sees it.
struct WebPopupRequest {
    std::string url;
    // The player's tap on the page's link asked for it; false for the first address and for
    // every redirect and refresh, which the page asks for by itself.
    bool tapped = false;
};

struct WebPopupOptions {
    // Off: the page's own background or nothing; what the popup says itself (loading, an
    // error) always has the look's paper under it.
    bool hasBackground = true;
    bool fromResource = false;   // url names a local HTML file of the resource folder
    PageLook look;
    // Sees every address the page asks for; true loads it, false stops there.
    std::function<bool(const WebPopupRequest& request)> urlRequest;
};

class WebPopups {
public:
    virtual ~WebPopups() = default;
    virtual void show(float left, float top, float width, float height, const std::string& url,
                      WebPopupOptions opts) = 0;
    virtual void hide() = 0;
    virtual bool isOpen() const = 0;
    virtual std::string currentUrl() const = 0;
    // The panel takes taps inside it while open; the engine asks before routing a touch.
    virtual bool takesTouch(float x, float y) const = 0;
};

}  // namespace eng
