// Pictures of the level's interface: planks, clock, life bar, counters, pause button,
// weapon buttons, the shield and the help cards.
#include <algorithm>
#include <cmath>

#include "Figures.h"
#include "Picture.h"
#include "Widgets.h"

namespace pic {

namespace {

void hudplank(cairo_t* cr, const Picture& p) {
    // A darker plank than the menus' so that white numbers read on it over any scenery.
    double w = p.width, h = p.height;
    roundRect(cr, 1.5, 1.5, w - 3, h - 4, h * 0.35);
    dropShadow(cr, 0, 2, 0.35);
    setVGradient(cr, 0, h, hex(0x8D6E63), hex(0x4E342E));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double gy : {h * 0.3, h * 0.62}) {
        cairo_move_to(cr, 0, gy);
        cairo_curve_to(cr, w * 0.3, gy + 1.5, w * 0.7, gy - 1.5, w, gy);
    }
    setColor(cr, hex(0x3E2723), 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    strokeOutline(cr, 2);
    roundRect(cr, 4, 3.5, w - 8, h * 0.3, h * 0.15);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
    cairo_fill(cr);
}

void clockdial(cairo_t* cr, const Picture& p) {
    // The dial is tinted red when time runs low, so it is mostly white.
    double s = std::min(p.width, p.height), c = s / 2, r = s / 2 - 1.5;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    setRadial(cr, c, c, r, col::white, hex(0xF3EEE6));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r - 2.2, 0, 2 * M_PI);
    setColor(cr, col::panelBorder);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, c + cos(a) * r * 0.55, c + sin(a) * r * 0.55);
        cairo_line_to(cr, c + cos(a) * r * 0.72, c + sin(a) * r * 0.72);
    }
    setColor(cr, col::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 2, 0, 2 * M_PI);
    cairo_fill(cr);
}

void clockhand(cairo_t* cr, const Picture& p) {
    // Turns about its centre: the pointer is the upper half, a short tail the lower.
    double w = p.width, h = p.height;
    cairo_move_to(cr, w / 2, 0.5);
    cairo_line_to(cr, w - 0.5, h * 0.5);
    cairo_line_to(cr, w * 0.7, h * 0.62);
    cairo_line_to(cr, w * 0.3, h * 0.62);
    cairo_line_to(cr, 0.5, h * 0.5);
    cairo_close_path(cr);
    setColor(cr, hex(0xD84315));
    cairo_fill_preserve(cr);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void heart(cairo_t* cr, const Picture& p) { drawHeart(cr, p.width / 2, p.height / 2 + 0.5, std::min(p.width, p.height) * 0.46); }

void lifeframe(cairo_t* cr, const Picture& p) {
    roundRect(cr, 0.75, 0.75, p.width - 1.5, p.height - 1.5, p.height / 2);
    cairo_set_source_rgba(cr, 0.1, 0.06, 0.04, 0.55);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
}

void bar(cairo_t* cr, const Picture& p) {
    std::string part = arg(p, 0);
    double w = p.width, h = p.height;
    cairo_new_path(cr);
    if (part == "mid") {
        cairo_rectangle(cr, 0, 0.5, w, h - 1);
    } else {
        bool left = part == "left";
        double r = h / 2 - 0.5;
        if (left) {
            cairo_arc(cr, r + 0.5, h / 2, r, M_PI / 2, 3 * M_PI / 2);
            cairo_line_to(cr, w, 0.5);
            cairo_line_to(cr, w, h - 0.5);
        } else {
            cairo_arc(cr, w - r - 0.5, h / 2, r, -M_PI / 2, M_PI / 2);
            cairo_line_to(cr, 0, h - 0.5);
            cairo_line_to(cr, 0, 0.5);
        }
        cairo_close_path(cr);
    }
    setVGradient(cr, 0, h, hex(0xB9F6CA), hex(0x2E9E44));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h * 0.18, w, h * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

void hudicon(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    if (arg(p, 0) == "apple")
        drawApple(cr, w / 2, h * 0.56, std::min(w, h) * 0.4);
    else
        drawWorm(cr, w * 0.45, h * 0.52, std::min(w, h) * 0.46);
}

void checkmark(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    roundRect(cr, 2, 2, w - 4, h - 5, h * 0.35);
    cairo_set_source_rgba(cr, 0.49, 0.7, 0.26, 0.85);
    cairo_fill_preserve(cr);
    strokeOutline(cr, kLine);
    drawTick(cr, w / 2, h / 2, h * 0.36, col::white);
}

void pause(cairo_t* cr, const Picture& p) {
    bool running = arg(p, 0) == "run";
    double s = std::min(p.width, p.height), c = s / 2, r = s / 2 - 1.5;
    cairo_new_path(cr);
    cairo_arc(cr, p.width / 2, c - 0.5, r - 0.5, 0, 2 * M_PI);
    if (running) dropShadow(cr, 0, 1.5, 0.35);
    if (running)
        setVGradient(cr, 0, s, col::btnTop, col::btnLow);
    else
        setVGradient(cr, 0, s, hex(0xAED581), hex(0x558B2F));
    fillAndOutline(cr, 2);
    double cx = p.width / 2, cy = c - 0.5;
    cairo_new_path(cr);
    if (running) {
        roundRect(cr, cx - r * 0.42, cy - r * 0.45, r * 0.3, r * 0.9, 1.2);
        roundRect(cr, cx + r * 0.12, cy - r * 0.45, r * 0.3, r * 0.9, 1.2);
    } else {
        cairo_move_to(cr, cx - r * 0.28, cy - r * 0.48);
        cairo_line_to(cr, cx + r * 0.5, cy);
        cairo_line_to(cr, cx - r * 0.28, cy + r * 0.48);
        cairo_close_path(cr);
    }
    setColor(cr, col::white);
    fillAndOutline(cr, 1.4);
}

constexpr Rgb kNoChargesRed = hex(0xE53935), kChargesGreen = hex(0x43A047);

// A disc, or a pill when wider than high, in the box, outlined.
void countBadge(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
    const double r = h / 2;
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, x + r, y + r, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    setColor(cr, fill);
    fillAndOutline(cr, 1.4);
}

void weapon(cairo_t* cr, const Picture& p) {
    std::string what = arg(p, 0), look = arg(p, 1, "normal");
    double s = std::min(p.width, p.height), c = s / 2;
    bool zero = look == "zero", active = look == "active";
    if (active) {
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, s * 0.3, c, c, s * 0.5);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.5, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.5, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    double r = s * 0.4;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    if (!active) dropShadow(cr, 0, 2, 0.35);
    if (zero)
        setVGradient(cr, c - r, c + r, hex(0xE0E0E0), hex(0x9E9E9E));
    else if (active)
        setVGradient(cr, c - r, c + r, hex(0xFFF59D), hex(0xFFB300));
    else
        setVGradient(cr, c - r, c + r, col::cream, hex(0xFFE0B2));
    cairo_fill_preserve(cr);
    setColor(cr, zero ? hex(0x757575) : col::panelBorder);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    strokeOutline(cr, 1.5);
    cairo_push_group(cr);
    if (what == "thumb") {
        // the thumb coming down, with a burst where it lands
        double bx = c + 2, by = c + r * 0.42;
        for (int i = 0; i < 5; ++i) {
            double a = M_PI * (0.1 + i * 0.2);  // fanning out below the tip
            cairo_move_to(cr, bx + cos(a) * r * 0.42, by + sin(a) * r * 0.3);
            cairo_line_to(cr, bx + cos(a) * r * 0.72, by + sin(a) * r * 0.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, hex(0xF57C00));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        drawThumb(cr, c, c - 3, r * 0.55);
    }
    else if (what == "bomb")
        drawBomb(cr, c - 1, c + 3, r * 0.6);
    else
        drawShieldBadge(cr, c, c, r * 0.62);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    if (zero) {
        cairo_save(cr);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
        // a small "0" badge
        const double b = s * 0.15;
        countBadge(cr, c + r * 0.72 - b, c + r * 0.72 - b, 2 * b, 2 * b, kNoChargesRed);
        Letter t;
        t.size = s * 0.22;
        t.strokeWidth = 1.2;
        t.shadow = false;
        letter(cr, p.words.empty() ? "0" : p.words, c + r * 0.72 - b, c + r * 0.72 - b, 2 * b, 2 * b, t);
    }
}

// The badge that carries a weapon's charges (the game writes the figures on it): green like
// a go button; the same badge in red holds the "0" of a weapon without charges.
void countbadge(cairo_t* cr, const Picture& p) { countBadge(cr, 0.5, 0.5, p.width - 1, p.height - 1, kChargesGreen); }

void shieldpanel(cairo_t* cr, const Picture& p) {
    // A see-through glass wall on the left edge (the right one is this, mirrored):
    // strongest at the screen edge, fading towards the middle.
    double w = p.width, h = p.height;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.5, 0.85, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.5, 0.85, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.85, 1, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    double hr = 13;
    for (int row = 0; row * hr * 1.5 < h + hr; ++row)
        for (int colIdx = 0; colIdx * hr * 1.732 < w; ++colIdx) {
            double cx = colIdx * hr * 1.732 + (row % 2) * hr * 0.866, cy = row * hr * 1.5;
            cairo_new_path(cr);
            for (int k = 0; k < 6; ++k) {
                double a = M_PI / 6 + k * M_PI / 3;
                double px = cx + cos(a) * hr, py = cy + sin(a) * hr;
                if (k == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
            }
            cairo_close_path(cr);
            double fade = std::max(0.0, 1 - cx / w);
            cairo_set_source_rgba(cr, 0.85, 0.97, 1, 0.55 * fade);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    cairo_rectangle(cr, 0, 0, 4, h);
    cairo_set_source_rgba(cr, 0.9, 1, 1, 0.8);
    cairo_fill(cr);
}

void shieldbar(cairo_t* cr, const Picture& p) {
    std::string part = arg(p, 0);
    double w = p.width, h = p.height;
    if (part == "hole") {
        roundRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2);
        cairo_set_source_rgba(cr, 0.1, 0.06, 0.04, 0.6);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1);
        return;
    }
    cairo_rectangle(cr, 0, 0, w, h);
    setVGradient(cr, 0, h, hex(0xB3E5FC), hex(0x0288D1));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h * 0.2, w, h * 0.25);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// Rings that spread from a tap at (x, y).
void tapRings(cairo_t* cr, double x, double y, int n) {
    for (int i = 0; i < n; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 10 + i * 8, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9 - i * 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// A faint pane of glass over the card's window, so that cracks read as glass.
void glassTint(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgba(cr, 0.75, 0.85, 0.95, 0.18);
    cairo_fill(cr);
}

// Motion lines behind something moving from (x0, y0) towards (x1, y1).
void speedLines(cairo_t* cr, double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    double nx = -dy / len, ny = dx / len;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        double ox = nx * i * 11, oy = ny * i * 11, from = 0.35 + 0.1 * std::abs(i), to = 0.85 - 0.1 * std::abs(i);
        cairo_move_to(cr, x0 + dx * from + ox, y0 + dy * from + oy);
        cairo_line_to(cr, x0 + dx * to + ox, y0 + dy * to + oy);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void help(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    drawPanel(cr, 0, 0, w, h, false);
    std::string which = arg(p, 0);
    // the illustration in a sky-and-grass window
    double ix = 22, iy = 22, iw = w - 44, ih = 150;
    roundRect(cr, ix, iy, iw, ih, 10);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setVGradient(cr, iy, iy + ih, col::skyTop, col::skyLow);
    cairo_fill(cr);
    cairo_rectangle(cr, ix, iy + ih * 0.7, iw, ih * 0.3);
    setVGradient(cr, iy + ih * 0.7, iy + ih, col::grass, mix(col::grass, col::leafDark, 0.4));
    cairo_fill(cr);
    drawCloud(cr, ix + 50, iy + 25, 40);
    double cx = ix + iw / 2, cy = iy + ih * 0.55;
    if (which == "apple") {
        drawApple(cr, cx - 10, cy, 34);
        tapRings(cr, cx + 28, cy + 12, 2);
        drawThumb(cr, cx + 48, cy + 36, 20);
    } else if (which == "time") {
        drawClockFace(cr, cx - 35, cy - 5, 36, 300);
        drawApple(cr, cx + 45, cy + 5, 22);
        Letter t;
        t.size = 22;
        letter(cr, "25", cx + 20, cy + 28, 50, 26, t);
    } else if (which == "worm") {
        // a worm crawling out of an apple, and the tap that squashes it
        drawApple(cr, cx - 45, cy + 4, 32);
        ellipse(cr, cx - 18, cy + 12, 7, 8);
        setRadial(cr, cx - 18, cy + 12, 8, hex(0x3E2723), hex(0x6D4C41));
        fillAndOutline(cr, 1.5);
        drawWorm(cr, cx + 12, cy + 10, 28);
        tapRings(cr, cx + 30, cy + 4, 2);
        drawThumb(cr, cx + 62, cy + 30, 18);
    } else if (which == "fly") {
        // a fly bouncing back off the glass it has just cracked
        glassTint(cr, ix, iy, iw, ih);
        Rng rng(31);
        drawCrack(cr, cx + 30, cy - 14, 78, 9, rng, 2.4);
        speedLines(cr, cx - 34, cy + 14, cx + 18, cy - 10);
        drawFly(cr, cx - 34, cy + 16, 30);
    } else if (which == "biter") {
        // the four looks: the dragon and the wasp fly, the beetle and the scorpion walk
        drawDragon(cr, cx - 50, iy + 42, 34);
        drawWasp(cr, cx + 50, iy + 44, 31);
        drawBeetle(cr, cx - 50, iy + 112, 33);
        drawScorpion(cr, cx + 50, iy + 110, 35);
    } else if (which == "survival") {
        // the clock with only its last seconds left, creatures still about
        drawClockFace(cr, cx, cy - 4, 46, 315);
        cairo_move_to(cr, cx, cy - 4);
        cairo_arc(cr, cx, cy - 4, 46 * 0.62, 1.25 * M_PI, 1.5 * M_PI);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, col::apple.r, col::apple.g, col::apple.b, 0.45);
        cairo_fill(cr);
        drawWorm(cr, cx - 72, cy + 34, 20);
        drawFly(cr, cx + 74, cy - 22, 20);
    } else if (which == "survival2") {
        // no clock to wait for: only the glass, cracked more with every strike
        drawClockFace(cr, cx + 66, iy + 34, 22, 90);
        drawCross(cr, cx + 66, iy + 34, 17, col::apple);
        glassTint(cr, ix, iy, iw, ih);
        Rng rng(47);
        drawCrack(cr, cx - 18, cy + 6, 100, 12, rng, 2.4);
        drawCrack(cr, cx + 58, cy + 44, 44, 7, rng, 1.8);
    } else {
        drawPear(cr, cx - 55, cy + 8, 26);
        drawOrange(cr, cx, cy + 10, 26);
        drawBanana(cr, cx + 55, cy + 8, 30, -0.4);
    }
    cairo_restore(cr);
    roundRect(cr, ix, iy, iw, ih, 10);
    setColor(cr, col::panelBorder);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    strokeOutline(cr, 1);
    Letter st;
    st.size = 22;
    st.fill = col::ink;
    st.outlined = false;
    st.shadow = false;
    st.lineGap = 1.25;
    letter(cr, p.words, 18, iy + ih + 8, w - 36, h - (iy + ih + 8) - 22, st);
}

}  // namespace

void addLevelDrawers(Registry& r) {
    r["hudplank"] = hudplank;
    r["clockdial"] = clockdial;
    r["clockhand"] = clockhand;
    r["heart"] = heart;
    r["lifeframe"] = lifeframe;
    r["bar"] = bar;
    r["hudicon"] = hudicon;
    r["checkmark"] = checkmark;
    r["pause"] = pause;
    r["weapon"] = weapon;
    r["countbadge"] = countbadge;
    r["shieldpanel"] = shieldpanel;
    r["shieldbar"] = shieldbar;
    r["help"] = help;
}

}  // namespace pic
