#pragma once
// One in-game web popup at a time, over a rectangle of the logical screen.
// No browser is embedded: the popup fetches the page, follows redirects and meta refreshes,
// asks the address hook before every address, and draws a framed panel with the page's
// title and first lines; a tap on the panel follows the page's first link.
#include <functional>
#include <string>

#include "engine/Types.h"

namespace eng {

struct WebPopupOptions {
    bool hasBackground = true;
    bool fromResource = false;   // url names a local HTML file of the resource folder
    // Sees every address the page asks for; true loads it, false stops there.
    std::function<bool(const std::string& url)> urlRequest;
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
