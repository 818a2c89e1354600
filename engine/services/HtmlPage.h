#pragma once
// What the web popup shows of a page: its title, its text broken into lines, its first
// link and picture, its meta refresh and the raw text of its styles (read by PageStyle).
// A small tolerant reader, not a browser: no scripts, no layout.
#include <optional>
#include <string>
#include <vector>

namespace eng {

class HtmlPage {
public:
    static HtmlPage parse(const std::string& html);

    // An absolute address for `ref` found on the page at `base` (RFC 3986 resolution).
    static std::string resolve(const std::string& base, const std::string& ref);

    std::string title;
    std::vector<std::string> lines;   // text of the body, one entry per block, spaces collapsed
    std::string firstLink;            // href of the first <a> that leads somewhere, as written
    std::string linkText;             // that link's text, spaces collapsed
    struct Picture {
        std::string src, src2x;       // as written; src2x from a "2x" candidate of srcset
        float width = 0, height = 0;  // its width and height attributes, 0 when absent
    };
    Picture picture;                  // the first <img> with a src
    std::string styleSheet;           // the text of every <style>, in order
    std::string bodyStyle, linkStyle, pictureStyle;  // style attributes of <body>, that link, that <img>
    struct Refresh {
        double delaySeconds = 0;
        std::string url;              // as written; empty means the page itself
    };
    std::optional<Refresh> refresh;
};

}  // namespace eng
