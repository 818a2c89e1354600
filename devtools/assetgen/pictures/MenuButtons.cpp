// Menu buttons and switches: push buttons, toggles, check boxes, the network icons, the
// news badge, the round and tag buttons and the posting pages' header bars.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Figures.h"
#include "Picture.h"
#include "Widgets.h"

namespace pic {

namespace {

// Tests one argument of the picture. The index is open because pageheader() keeps its network in
// argument 0 and its state in 1; the other callers use the default.
bool pressed(const Picture& p, size_t i = 0) { return arg(p, i) == "pressed"; }

void button(cairo_t* cr, const Picture& p) {
    drawButton(cr, 0, 0, p.width, p.height, p.words, pressed(p), buttonStyle(arg(p, 1, "orange")));
}

// "on" borrows the ordinary orange button in its released state. Anything else gives a pale face,
// darker at the top than below so that it looks sunken, with plain words that carry no outline or
// shadow.
void toggle(cairo_t* cr, const Picture& p) {
    bool on = arg(p, 0) == "on";
    double w = p.width, h = p.height;
    if (on) {
        drawButton(cr, 0, 0, w, h, p.words, false, buttonStyle("orange"));
        return;
    }
    roundRect(cr, 2, 2.5, w - 4, h - 4.5, h * 0.4);
    setVGradient(cr, 0, h, hex(0xE8DCCB), hex(0xFFF8E1));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Letter st;
    st.size = h * 0.55;
    st.fill = hex(0x8D7B6A);
    st.outlined = false;
    st.shadow = false;
    letter(cr, p.words, 4, 2.5, w - 8, h - 4.5, st);
}

// Draws a square of the shorter side from the top left corner, not centred. check() measures its
// mark the same way, so pictures of equal size line up when laid over each other.
void checkframe(cairo_t* cr, const Picture& p) {
    double s = std::min(p.width, p.height);
    roundRect(cr, 2, 2, s - 4, s - 4, 4);
    setVGradient(cr, 0, s, hex(0xEFE4D2), col::white);
    fillAndOutline(cr, 1.8);
}

void check(cairo_t* cr, const Picture& p) {
    double s = std::min(p.width, p.height);
    if (arg(p, 0) == "on")
        drawTick(cr, s / 2, s / 2, s * 0.4, hex(0x7CB342));
    else {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 0.3, s * 0.3);
        cairo_line_to(cr, s * 0.7, s * 0.7);
        // Both arms go into one path and one stroke. Stroked apart, the 0.9 opacity would add up
        // where they cross and leave a darker spot.
        cairo_move_to(cr, s * 0.7, s * 0.3);
        cairo_line_to(cr, s * 0.3, s * 0.7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, hex(0xBCAAA4), 0.9);
        cairo_set_line_width(cr, s * 0.12);
        cairo_stroke(cr);
    }
}

// "t" gives a disc and any other network a rounded square, each in its own blue. "button" as the
// second argument adds the shadow and a thicker outline.
void network(cairo_t* cr, const Picture& p) {
    bool tw = arg(p, 0) == "t";
    bool asButton = arg(p, 1) == "button";
    double w = p.width, h = p.height;
    double s = std::min(w, h);
    // Centres the square in the picture: 60 by 40 gives s 40, ox 10 and oy 0.
    double ox = (w - s) / 2, oy = (h - s) / 2;
    Rgb top = tw ? hex(0x4FC3F7) : hex(0x7986CB), low = tw ? hex(0x0288D1) : hex(0x3949AB);
    double line = asButton ? 1.8 : 1.2;
    if (tw) {
        cairo_new_path(cr);
        // The shape is drawn in by a full line width; half of the outline falls outside the path,
        // so the other half stays free at the edge.
        cairo_arc(cr, ox + s / 2, oy + s / 2, s / 2 - line, 0, 2 * M_PI);
    } else {
        roundRect(cr, ox + line, oy + line, s - 2 * line, s - 2 * line, s * 0.22);
    }
    if (asButton) dropShadow(cr, 0.8, 1.5, 0.3);
    setVGradient(cr, oy, oy + s, top, low);
    fillAndOutline(cr, line);
    Letter st;
    st.size = s * 0.72;
    st.outlined = false;
    st.shadow = false;
    letter(cr, p.words, ox, oy + s * 0.04, s, s, st);
}

void badge(cairo_t* cr, const Picture& p) {
    double s = std::min(p.width, p.height);
    cairo_new_path(cr);
    // At 24 points the radius is 10.5 and the outline reaches 11.4, just inside the edge at 12.
    cairo_arc(cr, p.width / 2, p.height / 2, s / 2 - 1.5, 0, 2 * M_PI);
    setRadial(cr, p.width / 2, p.height / 2, s / 2, hex(0xFF8A80), hex(0xD32F2F));
    fillAndOutline(cr, 1.8);
    Letter st;
    st.size = s * 0.6;
    // Replaces the width letter() would derive from the size, about 2.3 for a 24 point badge,
    // which is heavy for such small figures.
    st.strokeWidth = 1.5;
    letter(cr, p.words, 0, 0, p.width, p.height, st);
}

void close(cairo_t* cr, const Picture& p) {
    bool down = pressed(p);
    // A pressed button sinks by 2 and loses its shadow. The margin of 3 in the radius leaves room
    // for it: at size 40 the pressed disc and the released one's shadow both end at 38.
    double s = std::min(p.width, p.height), off = down ? 2 : 0;
    double r = s / 2 - 3;
    cairo_new_path(cr);
    cairo_arc(cr, s / 2, s / 2 - 1 + off, r, 0, 2 * M_PI);
    if (!down) dropShadow(cr, 0, 2, 0.3);
    if (down)
        setRadial(cr, s / 2, s / 2 + off, r, hex(0xEF5350), hex(0xB71C1C));
    else
        setRadial(cr, s / 2, s / 2, r, hex(0xFF8A80), hex(0xE53935));
    fillAndOutline(cr, kLine);
    drawCross(cr, s / 2, s / 2 - 1 + off, r * 0.62, col::white);
}

void round(cairo_t* cr, const Picture& p) {
    bool down = pressed(p);
    std::string icon = arg(p, 1);
    double s = std::min(p.width, p.height), off = down ? 2 : 0;
    // The margin is 5 percent of the size but at least 1.5: 2 at size 40, still 1.5 at size 20.
    // The outlines below are likewise capped by the size, so small buttons are not swallowed by
    // their lines.
    double r = s / 2 - std::max(1.5, s * 0.05);
    double cx = p.width / 2, cy = p.height / 2 - 1 + off;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - (down ? 0 : 1), 0, 2 * M_PI);
    if (!down) dropShadow(cr, 0, 2, 0.3);
    if (down)
        setVGradient(cr, cy - r, cy + r, col::btnPressTop, col::btnPressLow);
    else
        setVGradient(cr, cy - r, cy + r, col::btnTop, col::btnLow);
    fillAndOutline(cr, std::min(kLine, s * 0.08));
    // An icon name other than these two leaves the face blank, unlike tag(), which falls back to
    // the reset arrow.
    if (icon == "games") {
        roundRect(cr, cx - r * 0.6, cy - r * 0.3, r * 1.2, r * 0.62, r * 0.28);
        setColor(cr, col::white);
        fillAndOutline(cr, std::min(kLine, s * 0.05));
        cairo_rectangle(cr, cx - r * 0.42, cy - r * 0.05, r * 0.28, r * 0.1);
        // The two bars cross at 0.28 r left of the centre, forming the pad's direction cross. They
        // are filled as one path.
        cairo_rectangle(cr, cx - r * 0.33, cy - r * 0.14, r * 0.1, r * 0.28);
        setColor(cr, col::outline);
        cairo_fill(cr);
        for (const std::array<double, 2> d : {std::array<double, 2>{0.28, -0.06}, std::array<double, 2>{0.42, 0.08}}) {
            cairo_arc(cr, cx + d[0] * r, cy + d[1] * r, r * 0.07, 0, 2 * M_PI);
            // The x offset picks the colour: 0.28 is below 0.3 and takes the apple colour, 0.42
            // takes green.
            setColor(cr, d[0] < 0.3 ? col::apple : hex(0x43A047));
            cairo_fill(cr);
        }
        drawStar(cr, cx + r * 0.45, cy - r * 0.5, r * 0.28, true);
    } else if (icon == "reset") {
        drawResetArrow(cr, cx, cy, r * 0.55);
    }
    (void)cx;
}

void tag(cairo_t* cr, const Picture& p) {
    bool down = pressed(p);
    std::string icon = arg(p, 1);
    double w = p.width, h = p.height, off = down ? 2 : 0;
    // The upright measures are given for a tag 78 high and scaled by k, while the press offset
    // stays at 2 whatever the height.
    double k = h / 78.0;
    // ropes from the top edge
    for (double x : {w * 0.3, w * 0.7}) {
        cairo_move_to(cr, x, 0);
        // The ropes hang from the fixed top edge and end 4 k below the board's upper edge, where
        // the board covers them. Pressing lengthens them by the offset, so no gap opens.
        cairo_line_to(cr, x, 16 * k + off);
        setColor(cr, col::woodDark);
        cairo_set_line_width(cr, 2.2 * k);
        cairo_stroke(cr);
    }
    roundRect(cr, 3, 12 * k + off, w - 6, h - 16 * k - 2, 10 * k);
    if (!down) dropShadow(cr, 1, 2.5, 0.3);
    if (down)
        setVGradient(cr, 12 * k, h, mix(col::wood, col::woodDark, 0.35), col::woodDark);
    else
        setVGradient(cr, 12 * k, h, hex(0xBCAAA4), mix(col::wood, col::woodDark, 0.3));
    fillAndOutline(cr, kLine);
    for (double x : {w * 0.3, w * 0.7}) {
        cairo_arc(cr, x, 17 * k + off, 2.2 * k, 0, 2 * M_PI);
        setColor(cr, hex(0x9E9E9E));
        fillAndOutline(cr, 1);
    }
    double cx = w / 2, cy = 36 * k + off;
    if (icon == "back") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 14 * k, cy);
        cairo_line_to(cr, cx - 2 * k, cy - 11 * k);
        cairo_line_to(cr, cx - 2 * k, cy - 5 * k);
        cairo_line_to(cr, cx + 13 * k, cy - 5 * k);
        cairo_line_to(cr, cx + 13 * k, cy + 5 * k);
        cairo_line_to(cr, cx - 2 * k, cy + 5 * k);
        cairo_line_to(cr, cx - 2 * k, cy + 11 * k);
        cairo_close_path(cr);
        setVGradient(cr, cy - 11 * k, cy + 11 * k, col::btnTop, col::btnLow);
        fillAndOutline(cr, 2);
    } else {
        drawResetArrow(cr, cx, cy, 11 * k);
    }
    Letter st;
    st.size = 17 * k;
    letter(cr, p.words, 6, 50 * k + off, w - 12, 20 * k, st);
}

void pageheader(cairo_t* cr, const Picture& p) {
    bool tw = arg(p, 0) == "t";
    bool down = pressed(p, 1);
    double w = p.width, h = p.height;
    Rgb top = tw ? hex(0x4FC3F7) : hex(0x7986CB), low = tw ? hex(0x0288D1) : hex(0x3949AB);
    // The pressed bar keeps its place and only darkens, a quarter of the way to the outline
    // colour.
    if (down) {
        top = mix(top, col::outline, 0.25);
        low = mix(low, col::outline, 0.25);
    }
    cairo_rectangle(cr, 0, 0, w, h);
    setVGradient(cr, 0, h, top, low);
    cairo_fill(cr);
    cairo_move_to(cr, 0, h - 0.75);
    cairo_line_to(cr, w, h - 0.75);
    strokeOutline(cr, 1.5);
    // back arrow, words, close cross
    cairo_new_path(cr);
    cairo_move_to(cr, 22, h / 2 - 7);
    cairo_line_to(cr, 14, h / 2);
    cairo_line_to(cr, 22, h / 2 + 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinedStroke(cr, col::white, 2.6, 5);
    Letter st;
    st.size = 16;
    st.align = 0;
    // The words start after the arrow, at the left of a box fixed at 300 wide; longer ones are
    // shrunk by letter() to fit.
    letter(cr, p.words, 32, 2, 300, h - 4, st);
    drawCross(cr, w - 18, h / 2, 8, col::white);
}

void strip(cairo_t* cr, const Picture& p) {
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    setColor(cr, arg(p, 0) == "t" ? hex(0xE1F5FE) : hex(0xE8EAF6));
    cairo_fill(cr);
}

}  // namespace

// round is also a C math function, but inside pic the name finds the drawer first.
void addMenuButtonDrawers(Registry& r) {
    r.insert({
        {"button", button}, {"toggle", toggle}, {"checkframe", checkframe}, {"check", check}, {"network", network},
        {"badge", badge}, {"close", close}, {"round", round}, {"tag", tag}, {"pageheader", pageheader},
        {"strip", strip},
    });
}

}  // namespace pic
