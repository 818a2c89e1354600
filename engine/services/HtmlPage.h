#pragma once
// What the web popup shows of a page: its title, its text broken into lines, its first
// link and its meta refresh. A small tolerant reader, not a browser: no scripts, no styles,
// no layout.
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
    struct Refresh {
        double delaySeconds = 0;
        std::string url;              // as written; empty means the page itself
    };
    std::optional<Refresh> refresh;
};

}  // namespace eng
