#pragma once
// Small text helpers shared by the page readers (HtmlPage, PageStyle) and the panel.
#include <cctype>
#include <string>
#include <string_view>

namespace eng::pagetext {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// ASCII lower case, as HTML and CSS compare names.
inline std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

inline std::string trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && isSpace(s[a])) ++a;
    while (b > a && isSpace(s[b - 1])) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace eng::pagetext
