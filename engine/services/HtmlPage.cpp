/*
 * Reads an HTML page in one forward pass, without building a tree, into text lines, a title, the
 * first usable link and picture, some inline styles, style sheet text and a refresh order. The
 * parser keeps a position and a few flags, and broken markup gives a shorter result, not an error.
 * Text is gathered raw and goes through collapseText when its block, title or link ends, so
 * entities are decoded once. URL resolution stands apart from parsing: it splits both addresses,
 * merges the parts and joins them again.
 */
#include "engine/services/HtmlPage.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/services/PageText.h"

namespace eng {

namespace {

using pagetext::isSpace;
using pagetext::lower;
using pagetext::trim;

void appendUtf8(std::string& out, unsigned long cp) {
    // Zero, surrogates and values past the Unicode range have no valid encoding here and become
    // the replacement character U+FFFD.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Shifts bind tighter than |. For U+00E9 the top bits give 0xC0 | 3 = 0xC3 and the low six
        // give 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Character references: the common named ones and every numeric one.
constexpr size_t kLongestReference = 9;  // the characters between '&' and ';'
// Each reference is decoded once and its output is not scanned again, so "&amp;lt;" gives the text
// "&lt;" and not "<".
std::string decodeEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '&') {
            out += s[i++];
            continue;
        }
        // A reference is short: looking further for its ';' would make a page of '&' quadratic.
        const size_t semi = s.substr(i, kLongestReference + 2).find(';');
        if (semi == std::string_view::npos) {
            out += s[i++];
            continue;
        }
        // semi counts from the '&': in "&amp;" it is 4, and the name is the 3 characters before
        // it. Lower-casing also lets "&AMP;" and "&#X41;" through.
        std::string name = lower(s.substr(i + 1, semi - 1));
        bool done = true;
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name == "nbsp") out += ' ';
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x';
            const char* digits = name.c_str() + (hex ? 2 : 1);
            char* end = nullptr;
            unsigned long cp = std::strtoul(digits, &end, hex ? 16 : 10);
            // The digits must reach the end of the name; "&#12z;" is not a number and stays as
            // text.
            if (end && *end == 0 && end != digits) appendUtf8(out, cp);
            else done = false;
        } else {
            done = false;
        }
        if (done) {
            i += semi + 1;
        } else {
            // An unknown reference gives up just its '&'; the characters after it are then copied
            // as ordinary text.
            out += s[i++];
        }
    }
    return out;
}

struct Tag {
    std::string name;        // lower case, without "/"
    bool closing = false;
    std::string attributes;  // raw text after the name
};

// The value of one attribute of a tag, entity-decoded; nothing when absent.
std::optional<std::string> attribute(const std::string& attrs, const std::string& wanted) {
    // `wanted` must be lower case, since names are lowered before the comparison. The first
    // attribute of that name wins, and one without '=' yields an empty string, which callers can
    // tell from an absent one.
    size_t i = 0;
    while (i < attrs.size()) {
        while (i < attrs.size() && (isSpace(attrs[i]) || attrs[i] == '/')) ++i;
        size_t nameStart = i;
        while (i < attrs.size() && !isSpace(attrs[i]) && attrs[i] != '=' && attrs[i] != '/') ++i;
        std::string name = lower(std::string_view(attrs).substr(nameStart, i - nameStart));
        while (i < attrs.size() && isSpace(attrs[i])) ++i;
        std::string value;
        if (i < attrs.size() && attrs[i] == '=') {
            ++i;
            while (i < attrs.size() && isSpace(attrs[i])) ++i;
            if (i < attrs.size() && (attrs[i] == '"' || attrs[i] == '\'')) {
                char q = attrs[i++];
                size_t end = attrs.find(q, i);
                // An unclosed quote takes the rest of the tag; i then lands past the end and the
                // loop stops.
                if (end == std::string::npos) end = attrs.size();
                value = attrs.substr(i, end - i);
                i = end + 1;
            } else {
                size_t start = i;
                while (i < attrs.size() && !isSpace(attrs[i])) ++i;
                value = attrs.substr(start, i - start);
            }
        }
        // The name is empty at a stray '=' or at the end of the text; a value read after such a
        // '=' is dropped.
        if (name.empty()) {
            ++i;
            continue;
        }
        if (name == wanted) return decodeEntities(value);
    }
    return std::nullopt;
}

// Entities decoded, runs of white space made one space, none at either end.
std::string collapseText(std::string_view raw) {
    // Decoding comes first so that "&nbsp;" and "&#32;" count as white space and collapse with
    // their neighbours.
    std::string decoded = decodeEntities(raw);
    std::string out;
    bool space = false;
    for (char c : decoded) {
        if (isSpace(c)) {
            space = true;
        } else {
            // A space is written when the next visible character arrives, not when it is read,
            // which is what keeps both ends clean.
            if (space && !out.empty()) out += ' ';
            space = false;
            out += c;
        }
    }
    return out;
}

// The "2x" candidate of a srcset ("a.png 1x, a@2.png 2x"), or nothing.
std::string doubleDensityCandidate(const std::string& srcset) {
    size_t i = 0;
    while (i < srcset.size()) {
        size_t comma = srcset.find(',', i);
        if (comma == std::string::npos) comma = srcset.size();
        std::string candidate = trim(std::string_view(srcset).substr(i, comma - i));
        i = comma + 1;
        size_t sp = candidate.find_first_of(" \t\n");
        if (sp == std::string::npos) continue;
        if (lower(trim(std::string_view(candidate).substr(sp))) == "2x") return candidate.substr(0, sp);
    }
    return "";
}

// A width or height attribute: a plain number of pixels, 0 for anything else.
float pixels(const std::string& v) {
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    // Written as !(f > 0) so that NaN, which strtof can return, is refused together with zero and
    // negatives; infinity falls to the upper limit.
    if (end == v.c_str() || !(f > 0) || f > 10000) return 0;
    return f;
}

// Tags that end the current text line, whether opening or closing. Expects a lower-case name; tags
// not listed, such as "b" or "a", leave their text within the line.
bool isBlock(const std::string& t) {
    static const char* kBlocks[] = {"p", "br", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "ul", "ol",
                                    "tr", "table", "section", "article", "header", "footer", "hr", "center",
                                    "blockquote", "pre", "form", "body", "dd", "dt"};
    for (const char* b : kBlocks)
        if (t == b) return true;
    return false;
}

// Where "</name" starts from `from` on, in any case; npos when nowhere.
size_t findClosing(const std::string& html, size_t from, const std::string& name) {
    for (size_t at = html.find("</", from); at != std::string::npos; at = html.find("</", at + 2))
        if (at + 2 + name.size() <= html.size() && lower(std::string_view(html).substr(at + 2, name.size())) == name)
            return at;
    return std::string::npos;
}

// "5; url=http://x" -> delay 5, url "http://x".
std::optional<HtmlPage::Refresh> parseRefresh(const std::string& content) {
    HtmlPage::Refresh r;
    std::string c = trim(content);
    size_t i = 0;
    while (i < c.size() && (std::isdigit(static_cast<unsigned char>(c[i])) || c[i] == '.')) ++i;
    // No leading delay means no refresh at all, even if an address follows.
    if (i == 0) return std::nullopt;
    r.delaySeconds = std::atof(c.substr(0, i).c_str());
    std::string rest = trim(std::string_view(c).substr(i));
    if (!rest.empty() && (rest[0] == ';' || rest[0] == ',')) rest = trim(std::string_view(rest).substr(1));
    // A bare delay such as "5", or "url" without its '=', still gives a refresh, with url left
    // unset.
    if (lower(rest.substr(0, 3)) == "url") {
        std::string v = trim(std::string_view(rest).substr(3));
        if (!v.empty() && v[0] == '=') {
            v = trim(std::string_view(v).substr(1));
            if (v.size() >= 2 && (v[0] == '\'' || v[0] == '"')) {
                size_t end = v.find(v[0], 1);
                // The search starts after the opening quote, so end - 1 is the length between the
                // quotes: for 'ab' end is 3 and the length 2. Without a closing quote the rest is
                // taken.
                v = v.substr(1, end == std::string::npos ? std::string::npos : end - 1);
            }
            r.url = v;
        }
    }
    return r;
}

}  // namespace

// Text between tags goes to the title or to the current block, and also to linkText while the
// first link is open. Every tag then either updates one field and continues, or reaches the block
// test at the bottom, which may close the line.
HtmlPage HtmlPage::parse(const std::string& html) {
    HtmlPage page;
    std::string text;          // raw text of the current block
    bool inTitle = false;
    std::string titleText;
    int skipDepth = 0;         // inside <script>, <style>, <head> content other than the title
    std::string skipUntil;
    bool inLink = false;       // inside the first link that leads somewhere
    std::string linkText;
    bool pictureSeen = false;
    auto flush = [&] {
        std::string collapsed = collapseText(text);
        // A block without visible text adds no line, so nested or empty blocks leave no blank
        // ones.
        if (!collapsed.empty()) page.lines.push_back(std::move(collapsed));
        text.clear();
    };

    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            size_t next = html.find('<', i);
            if (next == std::string::npos) next = html.size();
            std::string_view chunk(html.data() + i, next - i);
            if (skipDepth == 0) {
                if (inTitle) {
                    titleText += chunk;
                } else {
                    text += chunk;
                    if (inLink) linkText += chunk;
                }
            }
            i = next;
            continue;
        }
        // Handled before the search for '>', because a comment may itself contain tags. An
        // unclosed one swallows the rest of the page.
        if (html.compare(i, 4, "<!--") == 0) {
            size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        size_t end = html.find('>', i);
        // A tag cut off by the end of the page is dropped; the text gathered so far is still
        // flushed after the loop.
        if (end == std::string::npos) break;
        std::string_view inner(html.data() + i + 1, end - i - 1);
        i = end + 1;
        if (inner.empty() || inner[0] == '!' || inner[0] == '?') continue;
        Tag tag;
        size_t p = 0;
        if (inner[0] == '/') {
            tag.closing = true;
            p = 1;
        }
        // Stopping at '/' makes "<br/>" the name "br"; attribute() skips the slash left in the
        // attributes.
        size_t nameStart = p;
        while (p < inner.size() && !isSpace(inner[p]) && inner[p] != '/' ) ++p;
        tag.name = lower(inner.substr(nameStart, p - nameStart));
        tag.attributes = std::string(inner.substr(p));

        if (skipDepth > 0) {
            if (tag.closing && tag.name == skipUntil) skipDepth = 0;
            continue;
        }
        if (tag.name == "script" || tag.name == "style") {
            if (!tag.closing) {
                // Their content is not markup: jump straight to the closing tag.
                const size_t close = findClosing(html, i, tag.name);
                const size_t contentEnd = close == std::string::npos ? html.size() : close;
                // The newline keeps the text of successive style elements apart. Without a closing
                // tag the sheet runs to the end of the page.
                if (tag.name == "style") page.styleSheet += html.substr(i, contentEnd - i) + "\n";
                if (close == std::string::npos) {
                    i = html.size();
                } else {
                    size_t gt = html.find('>', close);
                    i = gt == std::string::npos ? html.size() : gt + 1;
                }
            }
            continue;
        }
        if (tag.name == "title") {
            inTitle = !tag.closing;
            // A blank title leaves the field empty, so a later one can still fill it.
            if (tag.closing && page.title.empty()) page.title = collapseText(titleText);
            continue;
        }
        // The first refresh that parses is kept; a failed parse leaves the field empty for a later
        // meta tag.
        if (tag.name == "meta" && !tag.closing && !page.refresh) {
            auto equiv = attribute(tag.attributes, "http-equiv");
            auto content = attribute(tag.attributes, "content");
            if (equiv && lower(trim(*equiv)) == "refresh" && content) page.refresh = parseRefresh(*content);
            continue;
        }
        if (tag.name == "a") {
            if (tag.closing && inLink) {
                inLink = false;
                page.linkText = collapseText(linkText);
            } else if (!tag.closing && page.firstLink.empty()) {
                if (auto href = attribute(tag.attributes, "href")) {
                    std::string h = trim(*href);
                    // Anchors within the page and script links lead nowhere, so the search goes on
                    // to the next link. The 11 is the length of "javascript:".
                    if (!h.empty() && h[0] != '#' && lower(h.substr(0, 11)) != "javascript:") {
                        page.firstLink = h;
                        page.linkStyle = attribute(tag.attributes, "style").value_or("");
                        inLink = true;
                    }
                }
            }
            continue;
        }
        if (tag.name == "img" && !tag.closing && !pictureSeen) {
            // An image with a missing or blank src does not use up pictureSeen, so a later image
            // can still be the picture.
            if (auto src = attribute(tag.attributes, "src"); src && !trim(*src).empty()) {
                pictureSeen = true;
                page.picture.src = trim(*src);
                page.picture.src2x = doubleDensityCandidate(attribute(tag.attributes, "srcset").value_or(""));
                page.picture.width = pixels(attribute(tag.attributes, "width").value_or(""));
                page.picture.height = pixels(attribute(tag.attributes, "height").value_or(""));
                page.pictureStyle = attribute(tag.attributes, "style").value_or("");
            }
            continue;
        }
        // No continue here: body is also a block, and must go on to the flush so that text before
        // it stays a line of its own.
        if (tag.name == "body" && !tag.closing) page.bodyStyle = attribute(tag.attributes, "style").value_or("");
        if (isBlock(tag.name)) flush();
    }
    // A title or link still open at the end of the page never met the closing tag that stores its
    // text, so it is stored here.
    if (inTitle && page.title.empty()) page.title = collapseText(titleText);
    if (inLink) page.linkText = collapseText(linkText);
    // The last text may have no block tag after it and would otherwise be lost.
    flush();
    return page;
}

namespace {

struct UrlParts {
    std::string scheme, authority, path, query, fragment;
    bool hasAuthority = false, hasQuery = false, hasFragment = false;
};

UrlParts split(const std::string& url) {
    UrlParts u;
    std::string_view s = url;
    size_t colon = s.find(':');
    size_t firstDelim = s.find_first_of("/?#");
    // A colon marks a scheme only when it comes before any '/', '?' or '#' and the text starts
    // with a letter. In "img/a:b.png" the slash comes first, so the whole is a path.
    if (colon != std::string_view::npos && colon > 0 && (firstDelim == std::string_view::npos || colon < firstDelim) &&
        std::isalpha(static_cast<unsigned char>(s[0]))) {
        u.scheme = lower(s.substr(0, colon));
        s.remove_prefix(colon + 1);
    }
    if (s.substr(0, 2) == "//") {
        s.remove_prefix(2);
        size_t end = s.find_first_of("/?#");
        if (end == std::string_view::npos) end = s.size();
        u.authority = std::string(s.substr(0, end));
        u.hasAuthority = true;
        s.remove_prefix(end);
    }
    // The fragment is cut off before the query is looked for, since a '?' after the '#' belongs to
    // the fragment.
    size_t hash = s.find('#');
    if (hash != std::string_view::npos) {
        u.fragment = std::string(s.substr(hash + 1));
        u.hasFragment = true;
        s = s.substr(0, hash);
    }
    size_t q = s.find('?');
    if (q != std::string_view::npos) {
        u.query = std::string(s.substr(q + 1));
        u.hasQuery = true;
        s = s.substr(0, q);
    }
    u.path = std::string(s);
    return u;
}

std::string removeDotSegments(const std::string& path) {
    std::vector<std::string> out;
    size_t i = 0;
    bool absolute = !path.empty() && path[0] == '/';
    if (absolute) i = 1;
    std::string seg;
    bool trailingSlash = false;
    // Runs while i equals the size, too, so that "/a/b/" yields an empty last segment, which is
    // what keeps its final slash.
    while (i <= path.size()) {
        size_t slash = path.find('/', i);
        if (slash == std::string::npos) slash = path.size();
        seg = path.substr(i, slash - i);
        trailingSlash = slash < path.size() || seg == "." || seg == "..";
        if (seg == "..") {
            // A ".." above the root is ignored: "/../a" gives "/a".
            if (!out.empty()) out.pop_back();
        } else if (seg != ".") {
            out.push_back(seg);
        }
        i = slash + 1;
    }
    std::string res = absolute ? "/" : "";
    for (size_t k = 0; k < out.size(); ++k) {
        if (k) res += '/';
        res += out[k];
    }
    // A path ending in a dot segment names a folder: "/a/b/.." gives "/a/". The test on the last
    // kept segment avoids a second slash when it is empty, as the result then ends in one already.
    if (trailingSlash && !out.empty() && !out.back().empty() && (seg == "." || seg == "..")) res += '/';
    return res;
}

std::string join(const UrlParts& u) {
    std::string r;
    if (!u.scheme.empty()) r += u.scheme + ":";
    if (u.hasAuthority) r += "//" + u.authority;
    r += u.path;
    if (u.hasQuery) r += "?" + u.query;
    if (u.hasFragment) r += "#" + u.fragment;
    return r;
}

}  // namespace

// Works down from the most complete reference to the least: own scheme, own authority, rooted
// path, relative path, query or fragment alone. What the reference lacks comes from the base,
// except the fragment. Only the reference is trimmed, so the base must come without white space
// around it.
std::string HtmlPage::resolve(const std::string& base, const std::string& ref) {
    std::string r = trim(ref);
    UrlParts R = split(r), B = split(base), T;
    if (!R.scheme.empty()) {
        T = R;
        T.path = removeDotSegments(R.path);
        return join(T);
    }
    T.scheme = B.scheme;
    // "//host/x" keeps just the base's scheme.
    if (R.hasAuthority) {
        T.authority = R.authority;
        T.hasAuthority = true;
        T.path = removeDotSegments(R.path);
        T.query = R.query;
        T.hasQuery = R.hasQuery;
    } else {
        T.authority = B.authority;
        T.hasAuthority = B.hasAuthority;
        if (R.path.empty()) {
            T.path = B.path;
            // "?p=2" replaces the base's query, while "#top" or an empty reference keeps it.
            T.query = R.hasQuery ? R.query : B.query;
            T.hasQuery = R.hasQuery || B.hasQuery;
        } else {
            if (R.path[0] == '/') {
                T.path = removeDotSegments(R.path);
            } else {
                std::string merged;
                if (B.hasAuthority && B.path.empty()) {
                    merged = "/" + R.path;
                } else {
                    size_t slash = B.path.rfind('/');
                    // The base's last segment is replaced: "/a/b.html" with "../c.png" merges to
                    // "/a/../c.png", which then reduces to "/c.png".
                    merged = (slash == std::string::npos ? "" : B.path.substr(0, slash + 1)) + R.path;
                }
                T.path = removeDotSegments(merged);
            }
            T.query = R.query;
            T.hasQuery = R.hasQuery;
        }
    }
    T.fragment = R.fragment;
    T.hasFragment = R.hasFragment;
    return join(T);
}

}  // namespace eng
