#include "Figures.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <vector>

namespace pic {

namespace {

double lw(double r) { return std::clamp(r * 0.12, 1.0, kLine); }

void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.55) {
    ellipse(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, a);
    cairo_fill(cr);
}

// Draws a union of circles with one clean outline: outline strokes first, fills on top.
void circleUnion(cairo_t* cr, const std::vector<std::array<double, 3>>& circles, double line,
                 const std::function<void()>& setFill) {
    cairo_new_path(cr);
    for (auto& c : circles) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * M_PI);
    }
    setColor(cr, col::outline);
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    setFill();
    cairo_fill(cr);
}

}  // namespace

void drawLeaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c, Rgb dark) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.45, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.35, len * 0.3, len * 0.35, 0, 0);
    cairo_close_path(cr);
    setVGradient(cr, -len * 0.4, len * 0.4, c, dark);
    fillAndOutline(cr, lw(len * 0.8));
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    cairo_set_source_rgba(cr, dark.r, dark.g, dark.b, 0.8);
    cairo_set_line_width(cr, lw(len) * 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawApple(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_move_to(cr, 0, -0.70 * r);
    cairo_curve_to(cr, 0.35 * r, -1.05 * r, 1.05 * r, -0.85 * r, 1.0 * r, -0.1 * r);
    cairo_curve_to(cr, 0.98 * r, 0.6 * r, 0.55 * r, 1.0 * r, 0.2 * r, 0.92 * r);
    cairo_curve_to(cr, 0.08 * r, 0.88 * r, -0.08 * r, 0.88 * r, -0.2 * r, 0.92 * r);
    cairo_curve_to(cr, -0.55 * r, 1.0 * r, -0.98 * r, 0.6 * r, -1.0 * r, -0.1 * r);
    cairo_curve_to(cr, -1.05 * r, -0.85 * r, -0.35 * r, -1.05 * r, 0, -0.70 * r);
    cairo_close_path(cr);
    dropShadow(cr, r * 0.06, r * 0.1, 0.22);
    setRadial(cr, 0, 0, r * 1.1, col::appleHi, col::apple);
    fillAndOutline(cr, lw(r));
    highlight(cr, -0.45 * r, -0.35 * r, 0.18 * r, 0.28 * r);
    cairo_move_to(cr, 0, -0.68 * r);
    cairo_curve_to(cr, 0.02 * r, -0.9 * r, 0.08 * r, -1.05 * r, 0.18 * r, -1.2 * r);
    setColor(cr, col::woodDark);
    cairo_set_line_width(cr, std::max(1.0, r * 0.13));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    drawLeaf(cr, 0.1 * r, -0.95 * r, 0.55 * r, -0.5);
    cairo_restore(cr);
}

void drawPear(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_move_to(cr, 0, -1.0 * r);
    cairo_curve_to(cr, 0.32 * r, -1.0 * r, 0.38 * r, -0.5 * r, 0.48 * r, -0.22 * r);
    cairo_curve_to(cr, 0.62 * r, 0.1 * r, 0.92 * r, 0.35 * r, 0.85 * r, 0.7 * r);
    cairo_curve_to(cr, 0.75 * r, 1.05 * r, -0.75 * r, 1.05 * r, -0.85 * r, 0.7 * r);
    cairo_curve_to(cr, -0.92 * r, 0.35 * r, -0.62 * r, 0.1 * r, -0.48 * r, -0.22 * r);
    cairo_curve_to(cr, -0.38 * r, -0.5 * r, -0.32 * r, -1.0 * r, 0, -1.0 * r);
    cairo_close_path(cr);
    dropShadow(cr, r * 0.06, r * 0.1, 0.22);
    setRadial(cr, 0, 0.2 * r, r * 1.1, col::pearHi, col::pear);
    fillAndOutline(cr, lw(r));
    highlight(cr, -0.35 * r, 0.15 * r, 0.14 * r, 0.3 * r, 0.45);
    cairo_move_to(cr, 0, -0.98 * r);
    cairo_line_to(cr, 0.08 * r, -1.3 * r);
    setColor(cr, col::woodDark);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    drawLeaf(cr, 0.06 * r, -1.18 * r, 0.5 * r, -0.3);
    cairo_restore(cr);
}

void drawOrange(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    dropShadow(cr, r * 0.06, r * 0.1, 0.22);
    setRadial(cr, cx, cy, r * 1.05, col::orangeHi, col::orange);
    fillAndOutline(cr, lw(r));
    Rng rng(7);
    for (int i = 0; i < 14; ++i) {
        double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.8) * r;
        ellipse(cr, cx + cos(a) * d, cy + sin(a) * d, r * 0.04, r * 0.04);
        cairo_set_source_rgba(cr, 0.75, 0.35, 0, 0.45);
        cairo_fill(cr);
    }
    highlight(cr, cx - 0.4 * r, cy - 0.4 * r, 0.22 * r, 0.16 * r);
    drawLeaf(cr, cx + 0.05 * r, cy - 0.92 * r, 0.55 * r, -0.4);
    ellipse(cr, cx, cy - 0.9 * r, 0.09 * r, 0.07 * r);
    setColor(cr, col::woodDark);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBanana(cairo_t* cr, double cx, double cy, double r, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -0.95 * r, -0.45 * r);
    cairo_curve_to(cr, -0.7 * r, 0.62 * r, 0.7 * r, 0.62 * r, 0.95 * r, -0.45 * r);
    cairo_curve_to(cr, 0.55 * r, 0.12 * r, -0.55 * r, 0.12 * r, -0.95 * r, -0.45 * r);
    cairo_close_path(cr);
    dropShadow(cr, r * 0.05, r * 0.08, 0.22);
    setVGradient(cr, -0.2 * r, 0.5 * r, col::banana, col::bananaDark);
    fillAndOutline(cr, lw(r));
    cairo_move_to(cr, -0.6 * r, 0.0);
    cairo_curve_to(cr, -0.3 * r, 0.3 * r, 0.3 * r, 0.3 * r, 0.6 * r, 0.0);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 0.7);
    cairo_set_line_width(cr, std::max(0.8, r * 0.06));
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, s * 0.93 * r, -0.45 * r, 0.07 * r, 0.07 * r);
        setColor(cr, col::woodDark);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawWorm(cairo_t* cr, double cx, double cy, double r) {
    double line = lw(r);
    for (int i = 0; i < 4; ++i) {
        double x = cx - 0.85 * r + i * 0.38 * r, y = cy + 0.25 * r + sin(i * 1.3) * 0.12 * r;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 0.33 * r, 0, 2 * M_PI);
        setRadial(cr, x, y, 0.36 * r, col::worm, col::wormDark);
        fillAndOutline(cr, line);
    }
    double hx = cx + 0.62 * r, hy = cy - 0.12 * r;
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 0.45 * r, 0, 2 * M_PI);
    setRadial(cr, hx, hy, 0.5 * r, col::worm, col::wormDark);
    fillAndOutline(cr, line);
    for (double dx : {-0.16, 0.14}) {
        ellipse(cr, hx + dx * r, hy - 0.1 * r, 0.12 * r, 0.15 * r);
        setColor(cr, col::white);
        cairo_fill_preserve(cr);
        strokeOutline(cr, line * 0.5);
        ellipse(cr, hx + dx * r + 0.03 * r, hy - 0.07 * r, 0.055 * r, 0.07 * r);
        setColor(cr, col::outline);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy + 0.12 * r, 0.16 * r, 0.2, M_PI - 0.2);
    cairo_set_line_width(cr, line * 0.6);
    setColor(cr, col::outline);
    cairo_stroke(cr);
}

void drawFly(cairo_t* cr, double cx, double cy, double r) {
    double line = lw(r);
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + s * 0.35 * r, cy - 0.45 * r);
        cairo_rotate(cr, s * 0.5);
        ellipse(cr, 0, 0, 0.33 * r, 0.55 * r);
        setColor(cr, col::flyWing, 0.7);
        cairo_fill_preserve(cr);
        strokeOutline(cr, line * 0.7);
        cairo_restore(cr);
    }
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + s * 0.2 * r, cy + 0.3 * r);
        cairo_line_to(cr, cx + s * 0.55 * r, cy + 0.75 * r);
        setColor(cr, col::outline);
        cairo_set_line_width(cr, line * 0.7);
        cairo_stroke(cr);
    }
    ellipse(cr, cx, cy + 0.1 * r, 0.48 * r, 0.55 * r);
    setRadial(cr, cx, cy + 0.1 * r, 0.6 * r, hex(0x78909C), col::flyBody);
    fillAndOutline(cr, line);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, cx + s * 0.2 * r, cy - 0.18 * r, 0.17 * r, 0.2 * r);
        setColor(cr, hex(0xE53935));
        cairo_fill_preserve(cr);
        strokeOutline(cr, line * 0.5);
        highlight(cr, cx + s * 0.2 * r - 0.05 * r, cy - 0.25 * r, 0.05 * r, 0.06 * r, 0.8);
    }
}

void drawCloud(cairo_t* cr, double cx, double cy, double w, double alpha) {
    double u = w / 4;
    const double parts[][3] = {{-1.3, 0.25, 0.75}, {-0.5, -0.25, 1.0}, {0.55, -0.1, 0.95}, {1.35, 0.3, 0.7}, {0, 0.35, 0.8}};
    cairo_new_path(cr);
    for (auto& p : parts) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * u, cy + p[1] * u, p[2] * u, 0, 2 * M_PI);
    }
    cairo_set_source_rgba(cr, 0.55, 0.7, 0.85, 0.35 * alpha);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    setVGradient(cr, cy - u, cy + u, col::white, hex(0xE3F2FD), alpha);
    cairo_fill(cr);
}

void drawTree(cairo_t* cr, double x, double groundY, double h, Rgb crown, Rgb crownDark, Rgb fruit,
              double fruitAlpha, Rng& rng) {
    double trunkW = h * 0.12, crownR = h * 0.32;
    double line = std::clamp(h * 0.018, 1.0, 2.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x - trunkW * 0.6, groundY);
    cairo_curve_to(cr, x - trunkW * 0.4, groundY - h * 0.3, x - trunkW * 0.5, groundY - h * 0.5, x - trunkW * 0.3, groundY - h * 0.62);
    cairo_line_to(cr, x + trunkW * 0.3, groundY - h * 0.62);
    cairo_curve_to(cr, x + trunkW * 0.5, groundY - h * 0.5, x + trunkW * 0.4, groundY - h * 0.3, x + trunkW * 0.6, groundY);
    cairo_close_path(cr);
    setVGradient(cr, groundY - h * 0.6, groundY, col::wood, col::woodDark);
    fillAndOutline(cr, line);
    double ccy = groundY - h * 0.66;
    std::vector<std::array<double, 3>> circles = {
        {x, ccy - crownR * 0.35, crownR},
        {x - crownR * 0.75, ccy + crownR * 0.1, crownR * 0.72},
        {x + crownR * 0.75, ccy + crownR * 0.08, crownR * 0.75},
        {x - crownR * 0.3, ccy + crownR * 0.35, crownR * 0.7},
        {x + crownR * 0.35, ccy + crownR * 0.38, crownR * 0.68},
    };
    circleUnion(cr, circles, line, [&] { setVGradient(cr, ccy - crownR * 1.3, ccy + crownR, crown, crownDark); });
    // light dapples
    for (int i = 0; i < 4; ++i) {
        double a = rng.range(M_PI * 1.05, M_PI * 1.6), d = rng.range(0.3, 0.75) * crownR;
        ellipse(cr, x + cos(a) * d, ccy - crownR * 0.3 + sin(a) * d * 0.8, crownR * 0.18, crownR * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.18);
        cairo_fill(cr);
    }
    if (fruitAlpha > 0) {
        int n = 5 + int(rng.range(0, 4));
        for (int i = 0; i < n; ++i) {
            double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.9) * crownR;
            double fx = x + cos(a) * d * 1.2, fy = ccy + sin(a) * d * 0.8;
            double fr = std::max(1.5, crownR * 0.11);
            cairo_new_path(cr);
            cairo_arc(cr, fx, fy, fr, 0, 2 * M_PI);
            setColor(cr, fruit, fruitAlpha);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.6 * fruitAlpha);
            cairo_set_line_width(cr, line * 0.6);
            cairo_stroke(cr);
            ellipse(cr, fx - fr * 0.35, fy - fr * 0.35, fr * 0.3, fr * 0.25);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5 * fruitAlpha);
            cairo_fill(cr);
        }
    }
}

void drawBushClump(cairo_t* cr, double x, double groundY, double w, double h, Rgb c, Rgb dark) {
    // Overlapping leaf balls, tallest in the middle, under one outline.
    std::vector<std::array<double, 3>> circles;
    int n = std::max(3, int(w / (h * 0.42)));
    for (int i = 0; i < n; ++i) {
        double t = double(i) / (n - 1);
        double arch = std::sin(t * M_PI);
        double r = h * (0.3 + 0.22 * arch + 0.05 * std::sin(i * 2.7 + x));
        double bx = x + (t - 0.5) * (w - 2 * r);
        circles.push_back({bx, groundY - r * 0.7 - h * 0.25 * arch, r});
    }
    double line = std::clamp(h * 0.04, 1.0, 2.0);
    circleUnion(cr, circles, line, [&] { setVGradient(cr, groundY - h, groundY, c, dark); });
    for (size_t i = 0; i < circles.size(); i += 2) {
        auto& cc = circles[i];
        ellipse(cr, cc[0] - cc[2] * 0.3, cc[1] - cc[2] * 0.35, cc[2] * 0.3, cc[2] * 0.18);
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.22);
        cairo_fill(cr);
    }
}

void drawFence(cairo_t* cr, double x0, double x1, double groundY, double h, Rgb c) {
    double line = std::clamp(h * 0.05, 1.0, 1.8);
    for (double ry : {0.35, 0.7}) {
        roundRect(cr, x0, groundY - h * ry - h * 0.06, x1 - x0, h * 0.12, h * 0.04);
        setColor(cr, mix(c, col::woodDark, 0.25));
        fillAndOutline(cr, line);
    }
    double step = h * 0.55;
    for (double px = x0 + step * 0.3; px < x1; px += step) {
        cairo_new_path(cr);
        cairo_move_to(cr, px - h * 0.09, groundY);
        cairo_line_to(cr, px - h * 0.09, groundY - h * 0.85);
        cairo_line_to(cr, px, groundY - h);
        cairo_line_to(cr, px + h * 0.09, groundY - h * 0.85);
        cairo_line_to(cr, px + h * 0.09, groundY);
        cairo_close_path(cr);
        setVGradient(cr, groundY - h, groundY, c, mix(c, col::woodDark, 0.4));
        fillAndOutline(cr, line);
    }
}

void drawStar(cairo_t* cr, double cx, double cy, double r, bool filled) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double rr = (i % 2 == 0) ? r : r * 0.48;
        double px = cx + cos(a) * rr, py = cy + sin(a) * rr;
        if (i == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    if (filled) {
        dropShadow(cr, r * 0.05, r * 0.1, 0.3);
        setRadial(cr, cx, cy, r, hex(0xFFF59D), hex(0xFFB300));
        fillAndOutline(cr, lw(r));
        highlight(cr, cx - r * 0.2, cy - r * 0.3, r * 0.12, r * 0.08, 0.7);
    } else {
        setColor(cr, hex(0xD7CCC8), 0.9);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.55);
        cairo_set_line_width(cr, lw(r) * 0.8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

void drawHeart(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + 0.85 * r);
    cairo_curve_to(cr, cx - 1.25 * r, cy - 0.05 * r, cx - 0.75 * r, cy - 1.05 * r, cx, cy - 0.45 * r);
    cairo_curve_to(cr, cx + 0.75 * r, cy - 1.05 * r, cx + 1.25 * r, cy - 0.05 * r, cx, cy + 0.85 * r);
    cairo_close_path(cr);
    setRadial(cr, cx, cy, r, hex(0xFF8A80), hex(0xE53935));
    fillAndOutline(cr, lw(r));
    highlight(cr, cx - 0.42 * r, cy - 0.35 * r, 0.15 * r, 0.11 * r, 0.75);
}

void drawClockFace(cairo_t* cr, double cx, double cy, double r, double handDeg) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setRadial(cr, cx, cy, r, col::white, col::cream);
    cairo_fill_preserve(cr);
    setColor(cr, col::panelBorder);
    cairo_set_line_width(cr, std::max(1.2, r * 0.16));
    cairo_stroke_preserve(cr);
    strokeOutline(cr, std::max(0.8, r * 0.05));
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, cx + cos(a) * r * 0.68, cy + sin(a) * r * 0.68);
        cairo_line_to(cr, cx + cos(a) * r * 0.8, cy + sin(a) * r * 0.8);
    }
    setColor(cr, col::outline);
    cairo_set_line_width(cr, std::max(0.6, r * 0.06));
    cairo_stroke(cr);
    double a = (handDeg - 90) * M_PI / 180;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + cos(a) * r * 0.6, cy + sin(a) * r * 0.6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.35, cy);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawBomb(cairo_t* cr, double cx, double cy, double r) {
    roundRect(cr, cx + r * 0.25, cy - r * 0.95, r * 0.45, r * 0.4, r * 0.08);
    setColor(cr, hex(0x78909C));
    fillAndOutline(cr, lw(r));
    cairo_move_to(cr, cx + r * 0.48, cy - r * 0.95);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.3, cx + r * 0.95, cy - r * 1.1, cx + r * 0.9, cy - r * 1.35);
    setColor(cr, col::woodDark);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke(cr);
    drawStar(cr, cx + r * 0.9, cy - r * 1.38, r * 0.28, true);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * M_PI);
    setRadial(cr, cx, cy, r * 0.9, hex(0x78909C), hex(0x263238));
    fillAndOutline(cr, lw(r));
    highlight(cr, cx - r * 0.35, cy - r * 0.35, r * 0.18, r * 0.12, 0.6);
}

void drawShieldBadge(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.75, cx + r * 0.8, cy - r * 0.8, cx + r * 0.85, cy - r * 0.75);
    cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.1, cx + r * 0.5, cy + r * 0.7, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.7, cx - r * 0.9, cy + r * 0.1, cx - r * 0.85, cy - r * 0.75);
    cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.8, cx - r * 0.5, cy - r * 0.75, cx, cy - r);
    cairo_close_path(cr);
    dropShadow(cr, r * 0.05, r * 0.1, 0.25);
    setVGradient(cr, cy - r, cy + r, hex(0x81D4FA), hex(0x1E88E5));
    fillAndOutline(cr, lw(r));
    cairo_move_to(cr, cx, cy - r * 0.7);
    cairo_line_to(cr, cx, cy + r * 0.7);
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.6, cy - r * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    cairo_stroke(cr);
}

void drawThumb(cairo_t* cr, double cx, double cy, double r) {
    // A thumb pressing down, seen from above: the pad with its nail and a few print lines.
    const Rgb skin = hex(0xFFCC80), skinDark = hex(0xF0A050);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    roundRect(cr, -r * 0.55, -r * 0.95, r * 1.1, r * 1.9, r * 0.55);
    dropShadow(cr, r * 0.06, r * 0.1, 0.25);
    setVGradient(cr, -r, r, skin, skinDark);
    fillAndOutline(cr, lw(r));
    roundRect(cr, -r * 0.33, -r * 0.8, r * 0.66, r * 0.7, r * 0.3);
    setColor(cr, hex(0xFFE0E0));
    fillAndOutline(cr, lw(r) * 0.7);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, r * 0.45, r * (0.15 + 0.13 * i), M_PI * 1.1, M_PI * 1.9);
        cairo_set_source_rgba(cr, 0.55, 0.3, 0.1, 0.55);
        cairo_set_line_width(cr, std::max(0.7, r * 0.05));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawTick(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.75, cy);
    cairo_line_to(cr, cx - r * 0.2, cy + r * 0.55);
    cairo_line_to(cr, cx + r * 0.8, cy - r * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, r * 0.5);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
}

void drawCross(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.6, cy + r * 0.6);
    cairo_move_to(cr, cx + r * 0.6, cy - r * 0.6);
    cairo_line_to(cr, cx - r * 0.6, cy + r * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, r * 0.45);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, r * 0.27);
    cairo_stroke(cr);
}

}  // namespace pic
