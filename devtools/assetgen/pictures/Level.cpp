// Pictures of the level's interface: planks, clock, life bar, counters, pause button,
// weapon buttons and the shield.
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
    // The plank ends 2.5 units above the picture's bottom but starts 1.5 below its top, which
    // leaves room for the shadow 2 units lower.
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

// c serves as both the x and the y of the centre, so the dial sits in the middle only when the
// picture is square.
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
    // Eight marks, 45 degrees apart. In a picture 43 wide r is 20, and each mark runs from 11 to
    // 14.4 units out, clear of the hub and the rim.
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
    // The shape is widest at h * 0.5, the point it turns about. For a height of 40 the tail ends
    // at 24.8; the clear space below it must stay, or the picture's centre would move off the
    // pivot.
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
            // As y grows downwards, this arc goes from the bottom round the left side to the top.
            // For h = 20 the radius is 9.5 about x = 10.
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
    // "run" gives the disc with two bars; anything else gives the green disc with a triangle and
    // no shadow.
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
        // The triangle reaches further right than left so that its centre of gravity, (-0.28 -
        // 0.28 + 0.5) / 3 = -0.02 of r, falls almost on the disc's centre.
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
    // cairo_arc draws a line from the current point to the start of the next arc, which makes the
    // bottom side, and closing the path makes the top one. In a 20 by 12 box r is 6 and the
    // centres are 8 apart; in a square box they coincide. w must not be less than h, or the
    // centres would change sides.
    const double r = h / 2;
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, x + r, y + r, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    setColor(cr, fill);
    fillAndOutline(cr, 1.4);
}

// The first argument picks the figure, with the shield for anything but "thumb" and "bomb"; the
// second picks the look, "normal" when it is left out. The layers go from back to front: glow,
// disc, figure, then for "zero" the greying and the badge.
void weapon(cairo_t* cr, const Picture& p) {
    std::string what = arg(p, 0), look = arg(p, 1, "normal");
    double s = std::min(p.width, p.height), c = s / 2;
    bool zero = look == "zero", active = look == "active";
    if (active) {
        // cairo_paint covers the whole picture, so the glow has to come before the disc, which
        // then hides all but its outer part.
        setGlow(cr, c, c, s * 0.3, s * 0.5, Rgb{1, 0.95, 0.5}, 0.9);
        cairo_paint(cr);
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
    strokeBorder(cr, zero ? hex(0x757575) : col::panelBorder, 3, 1.5);
    cairo_push_group(cr);
    if (what == "thumb") {
        // the thumb coming down, with a burst where it lands
        double bx = c + 2, by = c + r * 0.42;
        for (int i = 0; i < 5; ++i) {
            // The angles are 18, 54, 90, 126 and 162 degrees. The smaller factors for y flatten
            // the fan, and the thumb is drawn after it so as to lie on top.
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
        // A grey source has no saturation, so this operator takes the colour out of disc and
        // figure alike but keeps their light and dark. The clip holds it to the disc, as the paint
        // would leave plain grey on the bare corners. The restore also brings back the normal
        // operator for the veil and the badge.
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
        // Drawn after the greying, so it stays red. Its centre lies 0.72 r right of and below the
        // middle, about on the disc's rim, since 0.72 * 1.414 is 1.02. For s = 100 its box runs
        // from 63.8 to 93.8 both ways.
        countBadge(cr, c + r * 0.72 - b, c + r * 0.72 - b, 2 * b, 2 * b, kNoChargesRed);
        Letter t;
        t.size = s * 0.22;
        t.strokeWidth = 1.2;
        t.shadow = false;
        letter(cr, p.words.empty() ? "0" : p.words, c + r * 0.72 - b, c + r * 0.72 - b, 2 * b, 2 * b, t);
    }
}

// A tab of the weapon selector, which the game never builds: the weapon's figure on a cream
// tab, or the tab alone for the empty slot of its menu button.
void selectortab(cairo_t* cr, const Picture& p) {
    const std::string what = arg(p, 0);
    const double w = p.width, h = p.height, cx = w / 2, cy = h / 2, r = w * 0.4;
    roundRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, w * 0.3);
    dropShadow(cr, 0, 1, 0.3);
    setVGradient(cr, 0, h, col::cream, hex(0xFFE0B2));
    fillAndOutline(cr, 1);
    if (what == "thumb")
        drawThumb(cr, cx, cy - 1, r * 0.75);
    else if (what == "bomb")
        drawBomb(cr, cx - 0.5, cy + 1, r * 0.8);
    else if (what == "shield")
        drawShieldBadge(cr, cx, cy, r * 0.85);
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
    // cairo_set_source took its own reference to the gradient, so this one can be given up.
    cairo_pattern_destroy(g);
    double hr = 13;
    // A honeycomb of hexagons standing on a corner, hr from centre to corner: columns are 1.732 hr
    // (22.5) apart, rows 1.5 hr (19.5), and odd rows shift by half a column. Going on to h + hr
    // brings in a last row whose centre is below the edge but whose top may still show.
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
            // The lines fade with the hexagon's centre, not point by point. An odd row's last
            // centre can lie past w: for w = 50 it is at 56.3, where 1 - cx / w is negative, so it
            // is held at 0.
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
    // "hole" is the dark pill alone. Any other part is the blue filling, with square ends and
    // colours that change only from top to bottom, so it looks the same at any width.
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

}  // namespace

// Each name is the kind a manifest line gives before its first colon; what follows reaches the
// drawer as arguments, as "left" does in "bar:left".
void addLevelDrawers(Registry& r) {
    r.insert({
        {"hudplank", hudplank}, {"clockdial", clockdial}, {"clockhand", clockhand}, {"heart", heart},
        {"lifeframe", lifeframe}, {"bar", bar}, {"hudicon", hudicon}, {"checkmark", checkmark}, {"pause", pause},
        {"weapon", weapon}, {"selectortab", selectortab}, {"countbadge", countbadge}, {"shieldpanel", shieldpanel}, {"shieldbar", shieldbar},
    });
}

}  // namespace pic
