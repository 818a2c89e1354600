#pragma once
// The few style rules of a page that the web popup's panel draws with: the font, colours and
// backgrounds of the page, of its first link (drawn as a button) and of its heading, and the
// size of its picture. Read from the page's <style> rules with plain element selectors (html,
// body, h1, a, img) and then from the elements' own style attributes; anything else is
// ignored.
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {

class HtmlPage;

class PageStyle {
public:
    // A picture named by url() or image-set(), as written.
    struct Picture {
        std::string src, src2x;
        bool empty() const { return src.empty(); }
    };
    struct Box {
        std::vector<std::string> fontFamily;   // in order of preference
        std::optional<Color> color;            // text colour
        std::vector<Color> background;         // one colour, or a gradient's stops from top to bottom
        Picture backgroundImage;               // stretched over the box
        std::optional<Color> borderColor;
        float width = 0, height = 0;           // in px (points); 0 when not given
    };

    static PageStyle parse(const HtmlPage& page);
    // One style attribute or declaration block ("color: #fff; background: red") onto a box.
    static void apply(const std::string& declarations, Box& box);
    // "#rgb", "#rrggbb", "#rrggbbaa", "rgb(...)", "rgba(...)" and a few names.
    static std::optional<Color> colour(const std::string& text);

    Box page;      // html and body
    Box heading;   // h1: the title
    Box link;      // a: the button
    Box picture;   // img
};

}  // namespace eng
