/*
 * Reduces a page's CSS to four boxes: page, heading, link and picture. parse() walks the style
 * sheet rule by rule, targetOf() maps each selector to a box, and apply() writes the declarations
 * it knows into it; the style attributes follow, then the picture's own dimensions fill what is
 * still unset. Precedence is plain order, later over earlier, with no weighing of selectors.
 * Nearly all of the parsing rests on split(), which respects quotes and parentheses and returns no
 * empty pieces.
 */
#include "engine/services/PageStyle.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/services/HtmlPage.h"
#include "engine/services/PageText.h"

namespace eng {

namespace {

using pagetext::isSpace;
using pagetext::lower;
using pagetext::trim;


// Only a matching pair is removed; a lone or mixed quote stays part of the text.
std::string unquote(std::string s) {
    s = trim(s);
    if (s.size() >= 2 && (s[0] == '"' || s[0] == '\'') && s.back() == s[0]) return s.substr(1, s.size() - 2);
    return s;
}

// Splits at `sep` outside parentheses and quotes; with sep ' ' at any run of white space.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    int depth = 0;
    char quote = 0;
    auto push = [&] {
        std::string t = trim(cur);
        // Empty pieces are dropped, so "a,,b" gives two. Callers rely on this when they read a
        // piece's first or last character without a check.
        if (!t.empty()) out.push_back(std::move(t));
        cur.clear();
    };
    for (char c : s) {
        // Inside quotes even parentheses are plain text. The quotes themselves stay in the piece;
        // unquote() removes them later.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // Never below zero, so a stray ')' does not stop the splitting of what follows.
            if (depth > 0) --depth;
        } else if (depth == 0 && (sep == ' ' ? isSpace(c) : c == sep)) {
            push();
            continue;
        }
        cur += c;
    }
    push();
    return out;
}

std::string withoutComments(std::string_view css) {
    std::string out;
    size_t i = 0;
    while (i < css.size()) {
        size_t open = css.find("/*", i);
        if (open == std::string_view::npos) {
            out += css.substr(i);
            break;
        }
        out += css.substr(i, open - i);
        size_t close = css.find("*/", open + 2);
        i = close == std::string_view::npos ? css.size() : close + 2;
    }
    return out;
}

// The argument text of "name(...)" at the start of `s`, or nothing.
std::optional<std::string> call(const std::string& s, const std::string& name) {
    // Only the name is compared in lower case; the argument keeps its case, which matters for file
    // paths. An empty `s` fails the first test, so back() is not reached.
    if (lower(s.substr(0, name.size() + 1)) != name + "(" || s.back() != ')') return std::nullopt;
    // For "url(a.png)", 10 characters with a name of 3, this takes 5 characters from position 4:
    // "a.png".
    return s.substr(name.size() + 1, s.size() - name.size() - 2);
}

// "image-set(url(a.png) 1x, url(b.png) 2x)" gives src a.png and src2x b.png. A candidate may also
// be a bare quoted string, and one without a density counts as 1x.
std::optional<PageStyle::Picture> picture(const std::string& token) {
    if (auto u = call(token, "url")) return PageStyle::Picture{unquote(*u), ""};
    for (const char* name : {"image-set", "-webkit-image-set"}) {
        auto set = call(token, name);
        if (!set) continue;
        PageStyle::Picture p;
        for (const auto& candidate : split(*set, ',')) {
            auto parts = split(candidate, ' ');
            if (parts.empty()) continue;
            std::string src = call(parts[0], "url").value_or(parts[0]);
            std::string density = parts.size() > 1 ? lower(parts[1]) : "1x";
            if (density == "2x") p.src2x = unquote(src);
            else if (p.src.empty()) p.src = unquote(src);
        }
        // With only a 2x candidate, src takes it too, so code that looks at src alone still finds
        // a picture.
        if (p.src.empty()) p.src = p.src2x;
        return p;
    }
    return std::nullopt;
}

// Takes "120" and "120px"; "50%", "2em" and "auto" give 0, which stands for not set.
float pixels(const std::string& v) {
    std::string s = lower(trim(v));
    if (s.size() > 2 && s.compare(s.size() - 2, 2, "px") == 0) s.resize(s.size() - 2);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    // The negated comparison also rejects NaN, and the upper limit rejects infinity.
    if (end == s.c_str() || *end != 0 || !(f > 0) || f > 10000) return 0;
    return f;
}

std::vector<std::string> families(const std::string& v) {
    std::vector<std::string> out;
    for (const auto& f : split(v, ',')) {
        std::string name = unquote(f);
        if (!name.empty()) out.push_back(name);
    }
    return out;
}

// background, background-color, background-image: colours, a gradient's stops or a picture.
void applyBackground(const std::string& value, PageStyle::Box& box) {
    // Words that are neither picture, gradient nor colour, such as "no-repeat", fall through
    // without effect. The picture and the colours are stored separately, so setting one does not
    // clear the other.
    for (const auto& token : split(value, ' ')) {
        if (auto p = picture(token)) {
            box.backgroundImage = *p;
            continue;
        }
        const size_t paren = token.find('(');
        if (paren != std::string::npos && lower(token.substr(0, paren)).find("gradient") != std::string::npos) {
            std::vector<Color> stops;
            // Each stop is a colour and an optional position; the direction is not a colour.
            for (const auto& arg : split(token.substr(paren + 1, token.size() - paren - 2), ','))
                if (auto c = PageStyle::colour(split(arg, ' ').front())) stops.push_back(*c);
            // "linear-gradient(to bottom, #fff, #000 80%)" leaves two stops, as "to" is no colour.
            // A gradient without a readable stop keeps the background set before.
            if (!stops.empty()) box.background = stops;
            continue;
        }
        if (auto c = PageStyle::colour(token)) box.background = {*c};
    }
}

// The values also index the named[] array in parse(), which needs one place for each, None
// included.
enum class Target { None, Page, Heading, Link, Picture };

Target targetOf(const std::string& selector) {
    // States such as a:hover, attribute selectors and the universal selector are ignored, so their
    // rules do not colour the box's normal look.
    if (selector.find_first_of(":[*") != std::string::npos) return Target::None;
    auto parts = split(selector, ' ');
    if (parts.empty()) return Target::None;
    // The last part is the element the rule styles: "div > a.button" and "div>a" both come down to
    // "a". A selector ending in a bare class has an empty tag and gives None.
    std::string last = parts.back();
    size_t combinator = last.find_last_of(">+~");
    if (combinator != std::string::npos) last = last.substr(combinator + 1);
    std::string tag = lower(last.substr(0, last.find_first_of(".#")));
    if (tag == "html" || tag == "body") return Target::Page;
    if (tag == "h1") return Target::Heading;
    if (tag == "a") return Target::Link;
    if (tag == "img") return Target::Picture;
    return Target::None;
}

}  // namespace

// Empty when the text is no colour, which lets callers try any token on it. "transparent" is a
// real result with alpha 0 and does replace an earlier colour.
std::optional<Color> PageStyle::colour(const std::string& text) {
    const std::string t = lower(trim(text));
    if (t.empty()) return std::nullopt;
    if (t[0] == '#') {
        std::string h = t.substr(1);
        // Checked beforehand because strtol would quietly stop at a wrong digit.
        for (char c : h)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        if (h.size() == 3 || h.size() == 4) {
            std::string full;
            // Short forms double each digit: "#f80" becomes "ff8800", about 1, 0.53, 0. A fourth
            // digit is the alpha.
            for (char c : h) full += std::string(2, c);
            h = full;
        }
        if (h.size() != 6 && h.size() != 8) return std::nullopt;
        auto byte = [&](size_t i) { return static_cast<float>(std::strtol(h.substr(i, 2).c_str(), nullptr, 16)) / 255; };
        return Color{byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
    }
    for (const char* name : {"rgba", "rgb"}) {
        auto args = call(t, name);
        if (!args) continue;
        // Turning commas and slashes into spaces lets "rgba(0, 0, 0, 0.5)" and "rgb(0 0 0 / 50%)"
        // share one path; both end with alpha 0.5.
        std::string flat = *args;
        for (char& c : flat)
            if (c == ',' || c == '/') c = ' ';
        auto parts = split(flat, ' ');
        if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
        float v[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < parts.size(); ++i) {
            bool percent = parts[i].back() == '%';
            char* end = nullptr;
            float f = std::strtof(parts[i].c_str(), &end);
            if (end == parts[i].c_str()) return std::nullopt;
            // Percentages are divided by 100 in any place; plain numbers by 255 for the three
            // colours only, since a plain alpha already runs from 0 to 1.
            if (percent) f /= 100;
            else if (i < 3) f /= 255;
            v[i] = f < 0 ? 0 : f > 1 ? 1 : f;
        }
        return Color{v[0], v[1], v[2], v[3]};
    }
    static const struct { const char* name; Color c; } kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},          {"transparent", {0, 0, 0, 0}},
        {"red", {1, 0, 0, 1}},           {"orange", {1, 0.647f, 0, 1}},    {"yellow", {1, 1, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},           {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    for (const auto& n : kNames)
        if (t == n.name) return n.c;
    return std::nullopt;
}

// Writes over what the box holds, so the order of calls is the order of precedence. Properties not
// named here are ignored.
void PageStyle::apply(const std::string& declarations, Box& box) {
    for (const auto& decl : split(declarations, ';')) {
        // Only the first colon separates, so colons inside a value, as in a URL, stay in it.
        const size_t colon = decl.find(':');
        if (colon == std::string::npos) continue;
        const std::string prop = lower(trim(std::string_view(decl).substr(0, colon)));
        std::string value = trim(std::string_view(decl).substr(colon + 1));
        // The mark is removed to leave a readable value; it gives the declaration no precedence.
        if (size_t bang = value.find("!important"); bang != std::string::npos) value = trim(value.substr(0, bang));
        if (prop == "font-family") {
            box.fontFamily = families(value);
        } else if (prop == "font") {
            // "bold 16px/20px rolina, sans-serif": the families come after the size.
            auto tokens = split(value, ' ');
            for (size_t i = 0; i < tokens.size(); ++i) {
                if (!std::isdigit(static_cast<unsigned char>(tokens[i][0]))) continue;
                std::string rest;
                for (size_t k = i + 1; k < tokens.size(); ++k) rest += (rest.empty() ? "" : " ") + tokens[k];
                // With nothing after the size, the families set earlier stay.
                if (!rest.empty()) box.fontFamily = families(rest);
                break;
            }
        } else if (prop == "color") {
            // An unreadable colour leaves the earlier one in place.
            if (auto c = colour(value)) box.color = c;
        } else if (prop == "background" || prop == "background-color" || prop == "background-image") {
            applyBackground(value, box);
        } else if (prop == "border-color" || prop == "border") {
            // In "1px solid #333" only the last token reads as a colour; the width and style of
            // the border are not kept.
            for (const auto& token : split(value, ' '))
                if (auto c = colour(token)) box.borderColor = c;
        } else if (prop == "width") {
            // Unlike a colour, an unreadable size does overwrite: "auto" sets the width back to 0,
            // meaning not set.
            box.width = pixels(value);
        } else if (prop == "height") {
            box.height = pixels(value);
        }
    }
}

PageStyle PageStyle::parse(const HtmlPage& page) {
    PageStyle style;
    auto boxFor = [&style](Target t) -> Box* {
        switch (t) {
            case Target::Page: return &style.page;
            case Target::Heading: return &style.heading;
            case Target::Link: return &style.link;
            case Target::Picture: return &style.picture;
            case Target::None: break;
        }
        // Only None gets here, and the loop that applies rules leaves None out, so its result can
        // be dereferenced.
        return nullptr;
    };
    const std::string css = withoutComments(page.styleSheet);
    size_t i = 0;
    while (i < css.size()) {
        const size_t open = css.find('{', i);
        if (open == std::string::npos) break;
        const std::string selectors = trim(std::string_view(css).substr(i, open - i));
        // The block's end, over nested blocks (an @media rule holds rules of its own).
        size_t close = open + 1;
        // With an unclosed block, close stops at the end of the sheet; the block is then the rest
        // of the text, and i moves past the end, which finishes the loop.
        for (int depth = 1; close < css.size(); ++close) {
            if (css[close] == '{') ++depth;
            else if (css[close] == '}' && --depth == 0) break;
        }
        const std::string block = css.substr(open + 1, close - open - 1);
        i = close + 1;
        // An at-rule is passed over together with its whole block, so rules inside @media have no
        // effect.
        if (selectors.empty() || selectors[0] == '@') continue;
        // Each box once, however many of the rule's selectors name it.
        bool named[5] = {};
        // Selectors without a box mark the place of None, which is not read.
        for (const auto& sel : split(selectors, ',')) named[static_cast<int>(targetOf(sel))] = true;
        for (Target t : {Target::Page, Target::Heading, Target::Link, Target::Picture})
            if (named[static_cast<int>(t)]) apply(block, *boxFor(t));
    }
    // Applied after the sheet, so that the elements' own style attributes win over its rules.
    apply(page.bodyStyle, style.page);
    apply(page.linkStyle, style.link);
    apply(page.pictureStyle, style.picture);
    // The picture's own dimensions count only where no style gave one, each side by itself.
    if (!style.picture.width && page.picture.width) style.picture.width = page.picture.width;
    if (!style.picture.height && page.picture.height) style.picture.height = page.picture.height;
    return style;
}

}  // namespace eng
