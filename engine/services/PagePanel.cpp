/*
 * Paints a web page's background, picture, title, one line and link button into a display group. A
 * Painter lives for one draw: its constructor clips the area and picks the fonts, then draw()
 * paints the background, collects the contents and hands them to the row layout or the column
 * layout. The background has to come first, because it settles the ink colours and whether texts
 * need a shadow, which both layouts rely on. Texts go through fitted(), which shrinks and then
 * cuts them, measuring little more than the part that can be seen.
 */
#include "engine/services/PagePanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/services/HtmlPage.h"
#include "engine/services/PageStyle.h"
#include "engine/services/PageText.h"

namespace eng {

namespace {

// The panel's own look, for pages that bring none: cream paper in a wooden frame, dark ink,
// an orange button.
constexpr Color kPaper{0.99f, 0.96f, 0.88f, 1};
constexpr Color kFrame{0.47f, 0.33f, 0.2f, 1};
constexpr Color kInk{0.24f, 0.16f, 0.09f, 1};
constexpr Color kButtonTop{1, 0.72f, 0.3f, 1};
constexpr Color kButtonLow{0.96f, 0.45f, 0, 1};
constexpr Color kButtonEdge{0.3f, 0.17f, 0.08f, 1};
// Used by Painter::text() behind texts that have no backdrop.
constexpr Color kShadow{0, 0, 0, 0.75f};
constexpr const char* kEllipsis = "\xE2\x80\xA6";
// Rows the page's line may take in the column layout; the strip gives it a single row.
constexpr int kPageLineRows = 3;

// Compares in lower case, so "Sans-Serif" in a style sheet counts as generic too.
bool isGeneric(const std::string& family) {
    static const char* kGeneric[] = {"sans-serif", "serif", "system-ui", "monospace", "cursive", "fantasy"};
    const std::string f = pagetext::lower(family);
    return std::any_of(std::begin(kGeneric), std::end(kGeneric), [&](const char* g) { return f == g; });
}

// The first family the engine has; a generic family is the platform's font.
std::string pickFont(FontCache& fonts, const std::vector<std::string>& families, const std::string& fallback) {
    // The order of the list decides: a generic name ends the search at once, so families after it
    // are not looked at. The fallback is returned only when no entry matched.
    for (const auto& f : families) {
        if (isGeneric(f)) return display::nativeSystemFont();
        if (fonts.has(f)) return f;
    }
    return fallback;
}

// Linear in each channel, alpha included: t = 0 gives a, t = 1 gives b.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// One colour, or a gradient's stops from top to bottom in thin bands.
void fill(Group* g, const Bounds& b, const std::vector<Color>& stops) {
    // Without stops or without an area nothing is added to the group.
    if (stops.empty() || b.width() <= 0 || b.height() <= 0) return;
    if (stops.size() == 1) {
        display::newRect(g, b.xMin, b.yMin, b.width(), b.height())->setFillColor(stops[0]);
        return;
    }
    // Bands are about 1.5 points high, from 2 to 48 of them; above 72 points of height they grow
    // thicker instead of more numerous, which limits the shapes in the group.
    const int n = std::clamp(static_cast<int>(b.height() / 1.5f), 2, 48);
    const float band = b.height() / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // The colour is taken at the band's middle, on a scale where stop k sits at position k.
        // With three stops and 10 bands, band 0 is at 0.05 * 2 = 0.1, a tenth of the way from stop
        // 0 to stop 1, and band 9 is at 1.9, between stops 1 and 2.
        const float pos = (static_cast<float>(i) + 0.5f) / static_cast<float>(n) * static_cast<float>(stops.size() - 1);
        // Held to the last but one stop, so that stops[k + 1] exists.
        const size_t k = std::min(static_cast<size_t>(pos), stops.size() - 2);
        // Each band reaches a little into the next, so no seam shows between them.
        const float h = i + 1 < n ? band + 0.5f : band;
        display::newRect(g, b.xMin, b.yMin + band * static_cast<float>(i), b.width(), h)
            ->setFillColor(mix(stops[k], stops[k + 1], pos - static_cast<float>(k)));
    }
}

void frame(Group* g, const Bounds& b, Color c, float width) {
    auto r = display::newRect(g, b.xMin, b.yMin, b.width(), b.height());
    // A fill of alpha 0 leaves only the outline, so what was painted inside the frame stays
    // visible.
    r->setFillColor({0, 0, 0, 0});
    r->setStrokeColor(c);
    r->strokeWidth = width;
}

// The start of the next character after byte `at` (a whole UTF-8 sequence).
size_t nextChar(const std::string& s, size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// `at` moved back to the start of the character it falls in.
size_t charStart(const std::string& s, size_t at) {
    if (at >= s.size()) return s.size();
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return at;
}

// The longest start of `s` (cut between characters) whose text, as `shown` makes it from the
// cut, measures at most maxW. Starts of growing length are tried and then halved, so what is
// measured is a few times the part that fits, however long `s` is: a page's paragraph may
// be a megabyte.
template <typename Shown>
size_t longestFitting(const std::string& s, Text& probe, float maxW, Shown shown) {
    // Leaves the probe holding the last cut tried, at the size the caller gave it.
    auto fits = [&](size_t cut) {
        probe.setText(shown(cut));
        return probe.measuredWidth() <= maxW;
    };
    // lo = 0 is taken to fit without being measured, so 0 comes back even when the shortest text
    // is too wide.
    size_t lo = 0, hi = s.size() + 1;  // a cut at lo fits; one at hi does not (s.size() + 1: none known)
    // Doubling finds the bounds. If 100 of 1000 ASCII characters fit, 64 fits and 128 does not;
    // halving then tries 96, 112, 104, 100, 102 and 101 and settles on 100. The halving counts on
    // a longer cut not being narrower.
    for (size_t n = 64;; n *= 2) {
        const size_t cut = charStart(s, std::min(n, s.size()));
        if (!fits(cut)) {
            hi = cut;
            break;
        }
        lo = cut;
        // Equal to s.size() means that the whole text fits; callers test for exactly this value.
        if (cut == s.size()) return cut;
    }
    while (true) {
        size_t mid = charStart(s, lo + (hi - lo) / 2);
        // Inside a multi-byte character the midpoint can fall back to lo. Stepping one character
        // on keeps the search moving, and reaching hi means that no cut is left between the two.
        if (mid <= lo) mid = nextChar(s, lo);
        if (mid >= hi) return lo;
        if (fits(mid)) lo = mid;
        else hi = mid;
    }
}

// Bytes of s that fit as they stand, with nothing added; s.size() when all of it does.
size_t fittingStart(const std::string& s, Text& probe, float maxW) {
    return longestFitting(s, probe, maxW, [&](size_t cut) { return s.substr(0, cut); });
}

// The text cut to fit maxW with an ellipsis, without the spaces before it.
std::string cutWithEllipsis(const std::string& s, Text& probe, float maxW) {
    // The same function makes the measured text and the returned one, so the ellipsis and the
    // dropped spaces are already part of the width that was found to fit.
    auto shown = [&](size_t cut) {
        while (cut > 0 && s[cut - 1] == ' ') --cut;
        return s.substr(0, cut) + kEllipsis;
    };
    return shown(longestFitting(s, probe, maxW, shown));
}

// The width of `s`, or `limit` when it is wider: what is measured stays near the limit.
float widthUpTo(const std::string& s, const std::string& font, float size, float limit) {
    Text probe("", font, size);
    if (fittingStart(s, probe, limit) < s.size()) return limit;
    probe.setText(s);
    return probe.measuredWidth();
}

// A text no wider than maxW: smaller down to 72 % of its size, then cut with an ellipsis.
std::shared_ptr<Text> fitted(Group* g, const std::string& s, const std::string& font, float size, float maxW,
                             Color c) {
    // Steps of 8 % with a floor: size 20 goes to 18.4, 16.9, 15.6 and then 14.4. The max() makes
    // the last step land exactly on the floor, which ends the loop.
    const float smallest = size * 0.72f;
    float sz = size;
    Text probe("", font, sz);
    bool fits = fittingStart(s, probe, maxW) == s.size();
    while (!fits && sz > smallest) {
        sz = std::max(smallest, sz * 0.92f);
        probe.setSize(sz);
        fits = fittingStart(s, probe, maxW) == s.size();
    }
    // The probe is still at the final size here, so the cut is measured at the size the text is
    // drawn with.
    auto t = display::newText(g, fits ? s : cutWithEllipsis(s, probe, maxW), 0, 0, font, sz);
    t->setTextColor(c);
    return t;
}

// Greedy word wrap to `width` points, at most `rows` rows, the last one cut when more is left.
// A row is measured as it grows, and never much past the width.
std::vector<std::string> wrap(const std::string& text, const std::string& font, float size, float width,
                              size_t rows) {
    std::vector<std::string> out;
    Text probe("", font, size);
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t sp = text.find(' ', i);
        // The text is broken at spaces only.
        std::string word = text.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        i = sp == std::string::npos ? text.size() : sp + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        // The test for an empty line lets a word wider than the row stand in a row of its own
        // instead of being pushed on forever. Such a row is returned too wide, and the caller has
        // to fit it.
        if (!line.empty() && fittingStart(candidate, probe, width) < candidate.size()) {
            // True when the line being closed would leave just one row, and that row is the one
            // being filled now.
            if (out.size() + 1 == rows) {
                // The last row takes the rest; fitting it cuts it with an ellipsis.
                out.push_back(candidate + (i < text.size() ? " " + text.substr(i) : ""));
                return out;
            }
            out.push_back(line);
            line = word;
        } else {
            line = std::move(candidate);
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

// Holds references to the page, the style and the options, so it must not outlive the call that
// made it. draw() is meant for one run per object, since backdrop_, shadows_ and drawn_ are not
// reset.
class Painter {
public:
    Painter(Group& g, const Bounds& area, const HtmlPage& page, const PageStyle& style, const PagePanel::Options& opts)
        : g_(&g), page_(page), style_(style), opts_(opts), engine_(Engine::current()) {
        // An area wholly off the screen comes out with a width or height of zero or less, which
        // draw() turns into an empty result.
        box_ = {std::max(area.xMin, 0.0f), std::max(area.yMin, 0.0f), std::min(area.xMax, kScreenW),
                std::min(area.yMax, kScreenH)};
        FontCache& fonts = engine_.fonts();
        const std::string& lookFont = opts.look.font;
        const std::string fallback =
            !lookFont.empty() && fonts.has(lookFont) ? lookFont : std::string(display::nativeSystemFont());
        // Set before the other two, which fall back to it: a heading or link without a usable
        // family takes the page's font.
        font_ = pickFont(fonts, style.page.fontFamily, fallback);
        titleFont_ = pickFont(fonts, style.heading.fontFamily, font_);
        buttonFont_ = pickFont(fonts, style.link.fontFamily, font_);
    }

    PagePanel::Drawn draw() {
        if (box_.width() <= 0 || box_.height() <= 0) return {};
        background();
        title_ = page_.title;
        line_ = PagePanel::oneLine(page_);
        // The caller's label wins and needs no link. Otherwise the link's text counts only if the
        // page has a link, and an empty label means that no button is laid out.
        label_ = !opts_.buttonLabel.empty() ? opts_.buttonLabel : page_.firstLink.empty() ? "" : page_.linkText;
        picture_ = picture();
        if (box_.height() <= PagePanel::kStripMaxHeight) strip();
        else column();
        return drawn_;
    }

private:
    // Tries the page's picture, then its colours, then the panel's own paper, and records in
    // backdrop_ whether something now lies behind the text.
    void background() {
        const auto& p = style_.page;
        if (!p.backgroundImage.empty()) {
            if (auto img = loadPicture(p.backgroundImage.src, p.backgroundImage.src2x)) {
                place(*img, box_);
                backdrop_ = true;
            }
        }
        if (!backdrop_ && !p.background.empty()) {
            fill(g_, box_, p.background);
            // Judged by the last stop's alpha: a background of "transparent" is no backdrop, so
            // the panel's paper may still be put under it.
            backdrop_ = p.background.back().a > 0;
        }
        if (!backdrop_ && opts_.hasBackground) {
            // Without a strip picture in the look, a low box uses the paper picture as well.
            const bool strip = box_.height() <= PagePanel::kStripMaxHeight && !opts_.look.strip.empty();
            if (auto paper = lookPicture(strip ? opts_.look.strip : opts_.look.paper)) {
                place(*paper, box_);
            } else {
                fill(g_, box_, {kPaper});
                frame(g_, {box_.xMin + 1, box_.yMin + 1, box_.xMax - 1, box_.yMax - 1}, kFrame, 2);
            }
            // The page's border is drawn only in the branch below, so it is not combined with the
            // panel's paper.
            backdrop_ = true;
        } else if (p.borderColor) {
            frame(g_, {box_.xMin + 0.5f, box_.yMin + 0.5f, box_.xMax - 0.5f, box_.yMax - 0.5f}, *p.borderColor, 1);
        }
        // Dark ink suits a backdrop; white goes with the dark shadow that text() adds when there
        // is none.
        ink_ = p.color.value_or(backdrop_ ? kInk : Color{1, 1, 1, 1});
        titleInk_ = style_.heading.color.value_or(ink_);
    }

    // The first of the two that exists, the twin first when the window has two pixels or more
    // to a point; `toPath` turns each into a path of the resource folder.
    template <typename ToPath>
    std::shared_ptr<Image> sharpest(const std::string& one, const std::string& twin, ToPath toPath) {
        const bool dense = engine_.contentScaleX() <= 0.75f;
        const std::string* order[] = {dense ? &twin : &one, dense ? &one : &twin};
        for (const std::string* ref : order) {
            if (ref->empty()) continue;
            std::optional<std::string> path = toPath(*ref);
            if (!path || !engine_.files().exists(Base::Resource, *path)) continue;
            // A file that exists but yields no image does not end the search: the other of the two
            // is tried next.
            if (auto img = display::newImage(g_, *path)) return img;
        }
        return nullptr;
    }
    // A picture the page names.
    std::shared_ptr<Image> loadPicture(const std::string& src, const std::string& src2x) {
        // Calling an empty std::function throws, so without a resolver the page simply has no
        // pictures.
        if (!opts_.resourceFor) return nullptr;
        return sharpest(src, src2x, opts_.resourceFor);
    }
    std::shared_ptr<Image> lookPicture(const PageLook::Picture& p) {
        // The look's paths already are resource paths and need no translation.
        return sharpest(p.path, p.path2x, [](const std::string& path) { return std::optional<std::string>(path); });
    }

    // Loads the page's picture or else the look's, and sets aspect_ and maxPictureH_, which both
    // layouts use to size it.
    std::shared_ptr<Image> picture() {
        auto img = loadPicture(page_.picture.src, page_.picture.src2x);
        if (!img) img = lookPicture(opts_.look.picture);
        if (!img) return nullptr;
        const float w = style_.picture.width, h = style_.picture.height;
        // Width and height together fix the shape, even against the image's own. With only a width
        // of 120 and an image of 240 by 160, the aspect is 1.5 and the height limit below becomes
        // 80.
        aspect_ = w > 0 && h > 0 ? w / h : img->width() / std::max(img->height(), 1.0f);
        // The size the page asks for is the most it gets; without one, what the panel has room for.
        maxPictureH_ = h > 0 ? h : w > 0 ? w / aspect_ : 1e6f;
        return img;
    }

    // Positions are centres here, hence the half width and half height.
    static void place(Image& img, const Bounds& b) {
        img.setSize(b.width(), b.height());
        img.x = b.xMin + b.width() / 2;
        img.y = b.yMin + b.height() / 2;
    }

    std::shared_ptr<Text> text(const std::string& s, const std::string& font, float size, float maxW, Color c) {
        // Without a backdrop the text lies on whatever the game shows: a shadow keeps it legible.
        std::shared_ptr<Text> shadow;
        if (!backdrop_) shadow = fitted(g_, s, font, size, maxW, kShadow);
        // Fitted with the same arguments as its shadow, so both shrink and cut alike.
        auto t = fitted(g_, s, font, size, maxW, c);
        if (shadow) shadows_.emplace_back(shadow, t);
        return t;
    }

    // Texts from text() are to be placed through this or centred(): both end in follow(), which
    // brings the shadows along.
    void at(Text& t, float left, float centreY) {
        t.x = left + t.measuredWidth() / 2;
        t.y = centreY;
        follow();
    }
    void centred(Text& t, float cx, float cy) {
        t.x = cx;
        t.y = cy;
        follow();
    }
    // Moves all the pairs each time; a text not placed yet gets its shadow right when its own turn
    // comes.
    void follow() {
        for (auto& [shadow, t] : shadows_) {
            shadow->x = t->x + 1;
            shadow->y = t->y + 1;
        }
    }

    // Fills drawn_ as well as drawing. The page's link picture comes first, then the look's button
    // if the page gives the link no colours, then plain shapes.
    void button(const Bounds& b, float labelSize) {
        const auto& l = style_.link;
        Group* page = g_;
        drawn_.buttonGroup = display::newGroup(page);
        // fill(), frame() and the picture loaders draw into g_, so switching it gathers the whole
        // button in one group that can be hidden at once. It must be set back before returning.
        g_ = drawn_.buttonGroup.get();
        bool drawn = false;
        if (!l.backgroundImage.empty())
            if (auto img = loadPicture(l.backgroundImage.src, l.backgroundImage.src2x)) {
                place(*img, b);
                drawn = true;
            }
        if (!drawn && l.background.empty())
            if (auto img = lookPicture(opts_.look.button)) {
                place(*img, b);
                drawn = true;
            }
        if (!drawn) {
            fill(g_, b, l.background.empty() ? std::vector<Color>{kButtonTop, kButtonLow} : l.background);
            frame(g_, b, l.borderColor.value_or(kButtonEdge), 1.5f);
        }
        // Uses fitted() directly, without a shadow, as the label has the button behind it. Half
        // the label size stays free on each side.
        auto t = fitted(g_, label_, buttonFont_, labelSize, b.width() - labelSize, l.color.value_or(Color{1, 1, 1, 1}));
        t->x = b.xMin + b.width() / 2;
        t->y = b.yMin + b.height() / 2;
        g_ = page;
        drawn_.button = b;
        drawn_.buttonText = t;
    }

    // The page's width wins; otherwise the label plus room at its sides, with a minimum shape. At
    // height 30, a label 60 wide gives 93, and one 20 wide gives 78 instead of 53. No result
    // exceeds `widest`.
    float buttonWidth(float height, float labelSize, float widest) const {
        if (style_.link.width > 0) return std::min(style_.link.width, widest);
        const float label = widthUpTo(label_, buttonFont_, labelSize, widest);
        return std::min(std::max(label + height * 1.1f, height * 2.6f), widest);
    }

    // A row: picture, title over its line, button.
    void strip() {
        const float h = box_.height(), pad = std::max(2.0f, h * 0.12f), cy = box_.yMin + h / 2;
        float left = box_.xMin + pad * 1.5f, right = box_.xMax - pad * 1.5f;
        if (picture_) {
            const float ph = std::min(h - 2 * pad, maxPictureH_);
            place(*picture_, {left, cy - ph / 2, left + ph * aspect_, cy + ph / 2});
            // The picture takes its space from the left and the button from the right; what
            // remains between them is the text's width, so the texts are made last.
            left += ph * aspect_ + pad * 1.5f;
        }
        if (!label_.empty()) {
            const float bh = std::min(style_.link.height > 0 ? style_.link.height : h * 0.62f, h - pad);
            const float size = bh * 0.5f;
            // At most half of what is left, so a long label cannot push out the title.
            const float bw = buttonWidth(bh, size, (right - left) / 2);
            button({right - bw, cy - bh / 2, right, cy + bh / 2}, size);
            right -= bw + pad * 1.5f;
        }
        const float width = right - left;
        std::shared_ptr<Text> t, l;
        if (!title_.empty()) t = text(title_, titleFont_, h * 0.36f, width, titleInk_);
        if (!line_.empty()) l = text(line_, font_, h * 0.27f, width, ink_);
        if (t && l) {
            // The rows are set at 92 % of their measured height, which brings them closer
            // together.
            const float th = t->measuredHeight() * 0.92f, lh = l->measuredHeight() * 0.92f;
            const float top = cy - (th + lh) / 2;
            at(*t, left, top + th / 2);
            at(*l, left, top + th + lh / 2);
        } else if (t || l) {
            // A title or a line on its own sits on the middle axis.
            at(*(t ? t : l), left, cy);
        }
    }

    // One under the other, centred: title, picture, line, button.
    void column() {
        const float w = box_.width(), h = box_.height(), pad = std::min(w, h) * 0.07f, gap = pad * 0.6f;
        const float cx = box_.xMin + w / 2, width = w - 2 * pad;
        // Scaled with the height within limits: a box 300 high gets a title of 25.5, a line of 17
        // (17.4 before the limit) and a button of 39.
        const float titleSize = std::clamp(h * 0.085f, 14.0f, 26.0f), lineSize = std::clamp(h * 0.058f, 11.0f, 17.0f);
        const float bh = label_.empty() ? 0 : std::clamp(h * 0.13f, 24.0f, 40.0f);

        std::shared_ptr<Text> t;
        std::vector<std::shared_ptr<Text>> rows;
        if (!title_.empty()) t = text(title_, titleFont_, titleSize, width, titleInk_);
        if (!line_.empty())
            for (const auto& row : wrap(line_, font_, lineSize, width, kPageLineRows))
                rows.push_back(text(row, font_, lineSize, width, ink_));
        const float th = t ? t->measuredHeight() : 0;
        float rowsH = 0;
        for (auto& r : rows) rowsH += r->measuredHeight() * 0.95f;
        // Counts blocks, not rows: the wrapped rows are one block with no gap inside. The picture
        // is left out and brings its own gap below.
        const int parts = (t ? 1 : 0) + (rows.empty() ? 0 : 1) + (bh > 0 ? 1 : 0);
        float used = th + rowsH + bh + gap * static_cast<float>(std::max(parts - 1, 0));

        float ph = 0, pw = 0;
        if (picture_) {
            ph = std::min(maxPictureH_, h - 2 * pad - used - gap);
            pw = ph * aspect_;
            // Limited by the width, the height is worked out again so that the shape is kept.
            if (pw > width) {
                pw = width;
                ph = pw / aspect_;
            }
            // Too little room, or none at all (ph can be negative here), drops the picture from
            // the group, and the other parts close up as if it had not been there.
            if (ph < 24) {
                picture_->removeSelf();
                picture_.reset();
                ph = 0;
            } else {
                used += ph + gap;
            }
        }
        float y = box_.yMin + (h - used) / 2;
        if (t) {
            centred(*t, cx, y + th / 2);
            y += th + gap;
        }
        if (picture_) {
            place(*picture_, {cx - pw / 2, y, cx + pw / 2, y + ph});
            y += ph + gap;
        }
        for (auto& r : rows) {
            // The same factor as in rowsH; if the two differed, the button would not end where
            // `used` says.
            const float rh = r->measuredHeight() * 0.95f;
            centred(*r, cx, y + rh / 2);
            y += rh;
        }
        if (!rows.empty()) y += gap;
        if (bh > 0) {
            const float size = bh * 0.48f;
            const float bw = buttonWidth(bh, size, width);
            button({cx - bw / 2, y, cx + bw / 2, y + bh}, size);
        }
    }

    // The group being drawn into; button() points it at its own group for a while.
    Group* g_;
    const HtmlPage& page_;
    const PageStyle& style_;
    const PagePanel::Options& opts_;
    Engine& engine_;
    Bounds box_;
    std::string font_, titleFont_, buttonFont_;
    std::string title_, line_, label_;
    bool backdrop_ = false;
    Color ink_{}, titleInk_{};
    std::shared_ptr<Image> picture_;
    float aspect_ = 1, maxPictureH_ = 0;
    // Pairs of shadow and text, in that order.
    std::vector<std::pair<std::shared_ptr<Text>, std::shared_ptr<Text>>> shadows_;
    PagePanel::Drawn drawn_;
};

}  // namespace

// Works on a copy of each line. With the link text "Open", the line "Play now Open" gives "Play
// now", while a line that is just "Open" becomes empty and is passed over. The title is compared
// after this trimming. Without a suitable line the result is empty.
std::string PagePanel::oneLine(const HtmlPage& page) {
    const std::string& link = page.linkText;
    for (std::string line : page.lines) {
        if (!link.empty() && line.size() >= link.size() && line.compare(line.size() - link.size(), link.size(), link) == 0) {
            line.resize(line.size() - link.size());
            while (!line.empty() && line.back() == ' ') line.pop_back();
        }
        if (!line.empty() && line != page.title) return line;
    }
    return "";
}

PagePanel::Drawn PagePanel::draw(Group& into, const Bounds& area, const HtmlPage& page, const PageStyle& style,
                                 const Options& opts) {
    // This also takes out the button of an earlier draw, so a Drawn kept from before no longer
    // describes what the group shows.
    into.removeAll();
    return Painter(into, area, page, style, opts).draw();
}

}  // namespace eng
