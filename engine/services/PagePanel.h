#pragma once
// Draws what the platform shows of a page in a rectangle of the logical screen: the page's
// background, its picture, its title, one line and its first link as a button, in the page's
// own font and colours (PageStyle) or in the look given. A strip (45 points high, say)
// lays them out in a row; anything taller as a page, one under the other. Used by the web
// popup and by the local adverts' cards.
#include <functional>
#include <optional>
#include <string>

#include "engine/Display.h"
#include "engine/Types.h"
#include "engine/WebPopups.h"

namespace eng {

class HtmlPage;
class PageStyle;

class PagePanel {
public:
    static constexpr float kStripMaxHeight = 80;

    struct Options {
        PageLook look;               // for what the page does not bring
        bool hasBackground = true;   // paper of the panel's own under a page without a background
        // The resource path of a picture the page names, or nothing (a page from afar).
        std::function<std::optional<std::string>(const std::string& ref)> resourceFor;
        // Shown on the button in place of the link's text; with no link the button still shows.
        std::string buttonLabel;
    };
    struct Drawn {
        std::optional<Bounds> button;   // on the logical screen
        GroupPtr buttonGroup;           // the button's shapes and label, to hide or show it
        std::shared_ptr<Text> buttonText;
    };

    // Into `into` (emptied first), over `area` as far as it lies on the screen.
    static Drawn draw(Group& into, const Bounds& area, const HtmlPage& page, const PageStyle& style,
                      const Options& opts);
    // The line a panel shows: the page's first line that is neither its title nor its link's
    // text, without the link's text at its end.
    static std::string oneLine(const HtmlPage& page);
};

}  // namespace eng
