/*
 * Shows a text, or a list of lines, as engine text objects in the control's group. initialize
 * merges the description over the defaults, copies the result into members and only then calls
 * setText, which reads them. Each setText discards the old objects and builds new ones, passing
 * every vertical position through getFixY. txt and shadow_text hold what is on screen, and
 * _dispose empties both.
 */
#include "toolkit/gui/Label.h"

#include <cmath>

#include "engine/Engine.h"
#include "toolkit/tools/Language.h"

namespace gui {

namespace {

// Empty lines are dropped: "a\n\nb" gives two lines, and a text of line breaks alone gives none.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s) {
        if (ch == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Left edge of a text in its parent's coordinates.
float leftEdge(const eng::Text& t) { return t.x + (t.localBounds().xMin - t.referencePoint().x) * t.xScale; }

}  // namespace

void Label::initialize(const Value& description) {
    Control::initialize(description);
    const Value d = params;
    const auto& dev = eng::engine().device();
    // Only a default: a dy in the description replaces it in the merge below.
    const double devDy = dev.platformName == "iPhone OS" ? 3 : dev.model == "Milestone" ? 5 : dev.model == "Droid" ? 2 : 0;
    fields.set("translate", true);
    fields.set("font_name", "Sierra Madre");
    fields.set("font_size", d["font_size"].isNil() ? Value(18) : d["font_size"]);
    fields.set("width", d["width"].asNumber(0));
    fields.set("height", d["height"].asNumber(0));
    fields.set("color", Value::table({{"r", 255}, {"g", 255}, {"b", 255}}));
    fields.set("dy", devDy);
    fields.set("shadow", false);
    fields.set("shadow_color", Value::table({{"r", 0}, {"g", 0}, {"b", 0}}));
    fields.set("linePadding", 7);
    // Has to come after the defaults, since merged values overwrite what is already there.
    initParams(d, fields);

    translate = fields["translate"].asBool(true);
    font_name = fields["font_name"].asString();
    if (fields["font_size"].isNumber()) font_size = float(fields["font_size"].asNumber());
    width = float(fields["width"].asNumber(0));
    height = float(fields["height"].asNumber(0));
    color = fields["color"];
    dy = float(fields["dy"].asNumber(0));
    shadow = fields["shadow"].isTrue();
    shadow_color = fields["shadow_color"];
    if (fields["align"].isString()) align = fields["align"].asString();
    if (fields["linePadding"].isNumber()) linePadding = float(fields["linePadding"].asNumber());
    if (!d["text"].isNil()) setText(d["text"]);
}

// Returns py rounded to a whole number, on a device after adding a correction that depends on the
// font size. With content scale 1, size 15 on "iPhone OS" adds 4 + 15 / 10 = 5.5, so py 0 becomes
// 6. The simulator and other platforms only round.
float Label::getFixY(float py, float size) const {
    const auto& dev = eng::engine().device();
    double corr = 0;
    if (dev.environment != "simulator") {
        const double scale = eng::engine().contentScaleY();
        // At the sizes where the divisor is zero only the constant part is kept.
        if (dev.platformName == "Android") corr = size == 4 ? 4 : 4 + size / (size - 4) * scale;
        if (dev.platformName == "iPhone OS") corr = size == 5 ? 4 : 4 + size / (size - 5) * scale;
    }
    return float(std::round(py + corr));
}

void Label::_dispose() {
    for (auto& t : txt) t->removeSelf();
    for (auto& t : shadow_text) t->removeSelf();
    txt.clear();
    shadow_text.clear();
}

void Label::setText(const Value& given) {
    // Runs before the group test, so the old text is gone even when no new one can be made.
    _dispose();
    if (!display_group) return;
    std::vector<std::string> lines;
    bool isList = given.isTable();
    std::string text = given.isString() ? given.asString() : given.isNumber() ? given.toString() : "";
    if (isList) {
        // List tables count from 1, and their lines are shown without lookup.
        for (size_t i = 1; i <= given.length(); ++i) lines.push_back(given[int(i)].asString());
    } else {
        if (translate)
            if (auto found = tools::lang.lookup(text)) {
                text = found->value;
                // The looked-up font and size are stored in the label, so they also hold for later
                // texts.
                if (found->fontSize) font_size = *found->fontSize;
                if (found->fontName) font_name = *found->fontName;
            }
        // Checked after the lookup, because a translation may bring line breaks of its own.
        if (text.find('\n') != std::string::npos) {
            lines = splitLines(text);
            isList = true;
        }
    }
    const std::string font = font_name.empty() ? eng::display::nativeSystemFont() : font_name;
    const float size = font_size.value_or(15);
    multiLine = isList;
    if (isList) {
        // Size 18 with padding 7 gives a step of 21, so lines start at 0, 21 and 42, plus dy.
        const float stepY = size - 4 + linePadding.value_or(7);
        for (size_t i = 0; i < lines.size(); ++i) {
            const float ly = stepY * float(i) + dy;
            auto t = eng::display::newText(display_group.get(), lines[i], 0, 0, font, size);
            t->setTextColor(colorOf(color));
            placeByRef(*t, 0, getFixY(ly, size));
            txt.push_back(t);
            if (shadow) {
                auto s = eng::display::newText(nullptr, lines[i], 0, 0, font, size);
                // Made without a parent and inserted at index 0, so that the shadow lies under the
                // text instead of over it.
                display_group->insert(0, s);
                s->setTextColor(colorOf(shadow_color));
                placeByRef(*s, 1, getFixY(ly + 1, size));
                shadow_text.push_back(s);
            }
        }
        return;
    }
    auto t = eng::display::newText(display_group.get(), text, 0, 0, font, size);
    placeByRef(*t, 0, getFixY(0, size));
    if (align) {
        const float w = t->width();
        float want = leftEdge(*t);
        if (*align == "left") want = 0;
        if (*align == "center") want = (width - w) / 2;
        if (*align == "right") want = width - w;
        // Shifts by the difference of left edges, which works for any reference point. In a width
        // of 200 a text 60 wide gets its left edge at 70 for "center" and 140 for "right"; an
        // unknown align moves nothing.
        t->x += want - leftEdge(*t);
    }
    txt.push_back(t);
    // Paints what is in txt, so the text must be pushed first.
    setColor(color);
    // The shadow is placed by the reference point and does not follow the alignment shift, so
    // centred and right-aligned texts get none.
    if (shadow && (!align || *align == "left")) {
        auto s = eng::display::newText(nullptr, text, 0, 0, font, size);
        display_group->insert(0, s);
        s->setTextColor(colorOf(shadow_color));
        placeByRef(*s, 1, getFixY(1, size));
        shadow_text.push_back(s);
    }
}

void Label::setColor(const Value& c) {
    // Kept for the next setText; shadows keep their own colour.
    color = c;
    for (auto& t : txt) t->setTextColor(colorOf(c));
}

std::optional<std::string> Label::getText() const {
    // A list counts as several lines even when it has one entry; before the first setText there is
    // no text either.
    if (multiLine || txt.size() != 1) return std::nullopt;
    return txt.front()->text();
}

void Label::dispose(bool removeTextsNow) {
    if (removeTextsNow) _dispose();
    Control::dispose();
}

void Label::dispose(Function) { Control::dispose(); }

}  // namespace gui
