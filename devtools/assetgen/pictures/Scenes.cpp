// Level backgrounds, their level-selection icons and the start picture.
// Scenery uses thinner, softer outlines than the figures so that fruits and creatures
// stand out over it; the middle of each scene stays calm, where play happens.
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "Figures.h"
#include "Logo.h"
#include "Picture.h"

namespace pic {

namespace {

constexpr double W = 480, H = 320;

void sky(cairo_t* cr, Rgb top, Rgb low, double y1 = H) {
    cairo_rectangle(cr, 0, 0, W, y1);
    setVGradient(cr, 0, y1, top, low);
    cairo_fill(cr);
}

void sun(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, r * 3);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.75, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.97, 0.75, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r * 3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setRadial(cr, cx, cy, r, hex(0xFFFDE7), hex(0xFFD54F));
    cairo_fill(cr);
}

// A band of hills: the upper edge is a sum of waves around baseY.
void hills(cairo_t* cr, double baseY, double amp, double freq, double phase, Rgb top, Rgb low, double line = 1.2,
           double bottom = H) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bottom);
    for (double x = 0; x <= W + 4; x += 4) {
        double y = baseY - amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 2.3 + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, W, bottom);
    cairo_close_path(cr);
    setVGradient(cr, baseY - amp, bottom, top, low);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.35);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void grassTufts(cairo_t* cr, double y0, double y1, int n, Rgb c, Rng& rng) {
    for (int i = 0; i < n; ++i) {
        double x = rng.range(0, W), y = rng.range(y0, y1), s = rng.range(3, 6);
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x - s * 0.4, y - s * 1.6);
        cairo_line_to(cr, x, y - s * 0.5);
        cairo_line_to(cr, x + s * 0.5, y - s * 1.8);
        cairo_line_to(cr, x + s, y);
        cairo_close_path(cr);
        setColor(cr, c, 0.8);
        cairo_fill(cr);
    }
}

void flowers(cairo_t* cr, double y0, double y1, int n, Rng& rng) {
    const Rgb petals[] = {hex(0xFFFFFF), hex(0xFFEB3B), hex(0xF48FB1), hex(0xCE93D8)};
    for (int i = 0; i < n; ++i) {
        double x = rng.range(0, W), y = rng.range(y0, y1), r = rng.range(1.6, 2.8);
        Rgb c = petals[int(rng.range(0, 4))];
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            ellipse(cr, x + cos(a) * r, y + sin(a) * r, r * 0.75, r * 0.75);
            setColor(cr, c);
            cairo_fill(cr);
        }
        ellipse(cr, x, y, r * 0.55, r * 0.55);
        setColor(cr, hex(0xFFA000));
        cairo_fill(cr);
    }
}

void house(cairo_t* cr, double x, double groundY, double w, double h, Rgb wall, Rgb roof, bool lit) {
    double line = 1.4;
    double roofH = h * 0.45;
    cairo_rectangle(cr, x, groundY - h, w, h);
    setVGradient(cr, groundY - h, groundY, wall, mix(wall, col::woodDark, 0.2));
    fillAndOutline(cr, line);
    cairo_move_to(cr, x - w * 0.08, groundY - h);
    cairo_line_to(cr, x + w / 2, groundY - h - roofH);
    cairo_line_to(cr, x + w * 1.08, groundY - h);
    cairo_close_path(cr);
    setVGradient(cr, groundY - h - roofH, groundY - h, roof, mix(roof, col::outline, 0.35));
    fillAndOutline(cr, line);
    // chimney
    cairo_rectangle(cr, x + w * 0.68, groundY - h - roofH * 0.85, w * 0.1, roofH * 0.45);
    setColor(cr, mix(roof, col::woodDark, 0.4));
    fillAndOutline(cr, line);
    Rgb glass = lit ? hex(0xFFE082) : hex(0x90CAF9);
    int cols = w > 40 ? 2 : 1;
    for (int c = 0; c < cols; ++c) {
        double wx = x + w * (cols == 1 ? 0.35 : 0.18 + c * 0.42), wy = groundY - h * 0.8;
        double ww = w * (cols == 1 ? 0.3 : 0.22), wh = h * 0.28;
        cairo_rectangle(cr, wx, wy, ww, wh);
        setColor(cr, glass);
        fillAndOutline(cr, 1.0);
        cairo_move_to(cr, wx + ww / 2, wy);
        cairo_line_to(cr, wx + ww / 2, wy + wh);
        cairo_move_to(cr, wx, wy + wh / 2);
        cairo_line_to(cr, wx + ww, wy + wh / 2);
        setColor(cr, col::outline, 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x + w * 0.4, groundY - h * 0.38, w * 0.2, h * 0.38);
    setColor(cr, col::woodDark);
    fillAndOutline(cr, 1.0);
}

void fallingLeaves(cairo_t* cr, int n, Rng& rng) {
    const Rgb c[] = {hex(0xEF6C00), hex(0xD84315), hex(0xFFB300)};
    for (int i = 0; i < n; ++i)
        drawLeaf(cr, rng.range(0, W), rng.range(10, H - 20), rng.range(5, 8), rng.range(0, 6.28), c[i % 3],
                 mix(c[i % 3], col::woodDark, 0.45));
}

void orchard(cairo_t* cr) {
    Rng rng(11);
    sky(cr, col::skyTop, col::skyLow);
    sun(cr, 400, 52, 24);
    drawCloud(cr, 90, 50, 70);
    drawCloud(cr, 250, 32, 52, 0.85);
    drawCloud(cr, 335, 95, 40, 0.75);
    hills(cr, 170, 16, 0.012, 0.5, mix(col::grass, col::skyTop, 0.45), mix(col::grass, col::skyLow, 0.3));
    for (double x = 20; x < W; x += 34) drawTree(cr, x + rng.range(-5, 5), 178 + rng.range(-4, 6), 34, mix(col::leaf, col::skyTop, 0.3), mix(col::leafDark, col::skyTop, 0.3), col::apple, 0.7, rng);
    hills(cr, 205, 12, 0.009, 2.0, col::grass, mix(col::grass, col::leafDark, 0.35));
    for (double x = 0; x < W; x += 58) drawTree(cr, x + rng.range(-8, 8), 214 + rng.range(-3, 3), 62, col::leaf, col::leafDark, col::apple, 0.95, rng);
    drawFence(cr, 0, W, 246, 20, hex(0xD7B98E));
    hills(cr, 262, 6, 0.015, 1.0, mix(col::grass, col::white, 0.1), mix(col::grass, col::leafDark, 0.25));
    grassTufts(cr, 268, 318, 70, col::leafDark, rng);
    flowers(cr, 270, 316, 26, rng);
    drawTree(cr, -10, 330, 200, col::leaf, col::leafDark, col::apple, 1.0, rng);
    drawTree(cr, 492, 336, 190, col::leaf, col::leafDark, col::apple, 1.0, rng);
}

void town(cairo_t* cr) {
    Rng rng(23);
    sky(cr, hex(0xFFAB66), hex(0xFFE9C4));
    sun(cr, 90, 120, 30);
    drawCloud(cr, 330, 45, 70, 0.7);
    drawCloud(cr, 190, 70, 40, 0.55);
    // far roofs
    for (double x = -10; x < W; x += 38) house(cr, x, 175, 32, 26 + rng.range(0, 20), hex(0xE8C9A8), hex(0xC1785A), false);
    cairo_rectangle(cr, 0, 100, W, 80);
    cairo_set_source_rgba(cr, 1, 0.85, 0.65, 0.35);
    cairo_fill(cr);
    // church tower
    cairo_rectangle(cr, 300, 100, 26, 80);
    setColor(cr, hex(0xD7CCC8));
    fillAndOutline(cr, 1.4);
    cairo_move_to(cr, 296, 100);
    cairo_line_to(cr, 313, 62);
    cairo_line_to(cr, 330, 100);
    cairo_close_path(cr);
    setColor(cr, hex(0x8D4A3A));
    fillAndOutline(cr, 1.4);
    drawClockFace(cr, 313, 118, 8, 60);
    const Rgb walls[] = {hex(0xFFE0B2), hex(0xFFCCBC), hex(0xF5E6CA), hex(0xD7CCC8), hex(0xFFF3C4)};
    const Rgb roofs[] = {hex(0xD84315), hex(0xA1482D), hex(0xBF5B3A), hex(0x8D3B24)};
    double x = -12;
    for (int i = 0; x < W; ++i) {
        double w = rng.range(46, 62);
        house(cr, x, 236, w, rng.range(48, 66), walls[i % 5], roofs[i % 4], i % 2 == 0);
        x += w + rng.range(4, 12);
    }
    // street
    cairo_rectangle(cr, 0, 236, W, 84);
    setVGradient(cr, 236, H, hex(0xC8B6A6), hex(0x9E8778));
    cairo_fill(cr);
    for (double y = 244; y < H; y += 11)
        for (double sx = std::fmod(y * 1.7, 22) - 22; sx < W; sx += 22) {
            roundRect(cr, sx + 1, y, 19, 8, 3);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.18);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    drawTree(cr, 40, 300, 150, hex(0xFFA726), hex(0xD84315), hex(0xE53935), 0.9, rng);
    drawTree(cr, 445, 306, 160, hex(0xFFCA28), hex(0xEF6C00), hex(0xE53935), 0.9, rng);
    fallingLeaves(cr, 16, rng);
}

void sea(cairo_t* cr) {
    Rng rng(37);
    sky(cr, hex(0x81D4FA), hex(0xE1F5FE), 160);
    drawCloud(cr, 110, 40, 60, 0.9);
    drawCloud(cr, 380, 60, 50, 0.8);
    sun(cr, 250, 50, 18);
    // sea
    cairo_rectangle(cr, 0, 150, W, 90);
    setVGradient(cr, 150, 240, hex(0x4FC3F7), hex(0x0277BD));
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(0, W), y = rng.range(156, 226), w = rng.range(6, 16);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.3, y - 2, x + w * 0.7, y - 2, x + w, y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // a far headland on the left of the horizon
    cairo_move_to(cr, 0, 152);
    cairo_curve_to(cr, 30, 128, 80, 126, 120, 140);
    cairo_curve_to(cr, 140, 146, 160, 150, 175, 152);
    cairo_close_path(cr);
    setColor(cr, hex(0x7FB8A4));
    cairo_fill(cr);
    // sailboat
    cairo_move_to(cr, 150, 172);
    cairo_line_to(cr, 180, 172);
    cairo_line_to(cr, 174, 180);
    cairo_line_to(cr, 156, 180);
    cairo_close_path(cr);
    setColor(cr, hex(0xD84315));
    fillAndOutline(cr, 1.2);
    cairo_move_to(cr, 166, 170);
    cairo_line_to(cr, 166, 138);
    cairo_line_to(cr, 182, 168);
    cairo_close_path(cr);
    setColor(cr, col::white);
    fillAndOutline(cr, 1.2);
    // lighthouse on a rock
    ellipse(cr, 420, 168, 40, 14);
    setColor(cr, hex(0x8D8D8D));
    fillAndOutline(cr, 1.3);
    auto tower = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 408, 162);
        cairo_line_to(cr, 412, 92);
        cairo_line_to(cr, 428, 92);
        cairo_line_to(cr, 432, 162);
        cairo_close_path(cr);
    };
    tower();
    setColor(cr, col::white);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (double y = 100; y < 162; y += 20) {
        cairo_rectangle(cr, 400, y, 40, 10);
        setColor(cr, hex(0xE53935));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    tower();
    strokeOutline(cr, 1.3);
    roundRect(cr, 409, 80, 22, 13, 3);
    setColor(cr, hex(0xFFEE58));
    fillAndOutline(cr, 1.3);
    cairo_move_to(cr, 407, 80);
    cairo_line_to(cr, 420, 70);
    cairo_line_to(cr, 433, 80);
    cairo_close_path(cr);
    setColor(cr, hex(0xC62828));
    fillAndOutline(cr, 1.3);
    // gulls
    for (int i = 0; i < 4; ++i) {
        double gx = 230 + i * 40 + rng.range(-10, 10), gy = 85 + rng.range(-20, 20);
        cairo_move_to(cr, gx - 6, gy);
        cairo_curve_to(cr, gx - 4, gy - 4, gx - 1, gy - 4, gx, gy);
        cairo_curve_to(cr, gx + 1, gy - 4, gx + 4, gy - 4, gx + 6, gy);
        setColor(cr, col::outline, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // promenade and stone wall
    cairo_rectangle(cr, 0, 240, W, 22);
    setVGradient(cr, 240, 262, hex(0xE6D5C3), hex(0xCDB8A2));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 262, W, 58);
    setVGradient(cr, 262, H, hex(0xB0A79E), hex(0x857A70));
    cairo_fill(cr);
    for (double y = 262; y < H; y += 14)
        for (double sx = (int(y / 14) % 2) * 18 - 36; sx < W; sx += 36) {
            roundRect(cr, sx + 1, y + 1, 34, 12, 2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.3);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
    cairo_move_to(cr, 0, 262);
    cairo_line_to(cr, W, 262);
    strokeOutline(cr, 1.5);
    // railing
    for (double y : {222.0, 232.0}) {
        cairo_rectangle(cr, 0, y, W, 3);
        setColor(cr, hex(0x37474F));
        cairo_fill(cr);
    }
    for (double px = 8; px < W; px += 24) {
        cairo_rectangle(cr, px, 218, 3.5, 24);
        setColor(cr, hex(0x455A64));
        fillAndOutline(cr, 0.8);
    }
    // benches on the promenade and an orange tree in a planter
    for (double bx : {120.0, 280.0}) {
        for (double lx : {bx + 6, bx + 50}) {
            cairo_rectangle(cr, lx, 246, 4, 14);
            setColor(cr, hex(0x37474F));
            fillAndOutline(cr, 0.8);
        }
        roundRect(cr, bx, 236, 60, 5, 1.5);
        setColor(cr, col::wood);
        fillAndOutline(cr, 1.0);
        roundRect(cr, bx, 244, 60, 5, 1.5);
        setColor(cr, col::wood);
        fillAndOutline(cr, 1.0);
    }
    Rng planter(71);
    drawTree(cr, 440, 246, 70, col::leaf, col::leafDark, col::orange, 1.0, planter);
    cairo_move_to(cr, 420, 238);
    cairo_line_to(cr, 460, 238);
    cairo_line_to(cr, 456, 260);
    cairo_line_to(cr, 424, 260);
    cairo_close_path(cr);
    setVGradient(cr, 238, 260, hex(0xE07A50), hex(0xB04A2A));
    fillAndOutline(cr, 1.3);
    // lamps
    for (double lx : {60.0, 230.0, 360.0}) {
        cairo_rectangle(cr, lx - 2.5, 160, 5, 82);
        setColor(cr, hex(0x37474F));
        fillAndOutline(cr, 1.0);
        roundRect(cr, lx - 8, 146, 16, 16, 4);
        setColor(cr, hex(0xFFF59D));
        fillAndOutline(cr, 1.2);
        cairo_move_to(cr, lx - 10, 147);
        cairo_line_to(cr, lx, 139);
        cairo_line_to(cr, lx + 10, 147);
        cairo_close_path(cr);
        setColor(cr, hex(0x37474F));
        fillAndOutline(cr, 1.0);
    }
}

void night(cairo_t* cr) {
    Rng rng(41);
    sky(cr, hex(0x0D1B3E), hex(0x3949AB));
    for (int i = 0; i < 70; ++i) {
        double x = rng.range(0, W), y = rng.range(0, 170), r = rng.range(0.4, 1.3);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.5, 1));
        cairo_fill(cr);
    }
    cairo_pattern_t* glow = cairo_pattern_create_radial(380, 60, 10, 380, 60, 80);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, 380, 60, 22, 0, 2 * M_PI);
    setRadial(cr, 380, 60, 22, hex(0xFFFDE7), hex(0xFFF59D));
    cairo_fill(cr);
    for (const std::array<double, 3> c : {std::array<double, 3>{372, 54, 4}, std::array<double, 3>{388, 66, 3}, std::array<double, 3>{384, 50, 2}}) {
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.85, 0.8, 0.5, 0.5);
        cairo_fill(cr);
    }
    hills(cr, 180, 18, 0.011, 0.3, hex(0x24463F), hex(0x18302B));
    for (double x = 15; x < W; x += 40) drawTree(cr, x + rng.range(-6, 6), 192, 40, hex(0x2E5E3E), hex(0x173322), hex(0xE57373), 0.45, rng);
    hills(cr, 225, 10, 0.01, 1.5, hex(0x2E6B3A), hex(0x1B4A26));
    // lantern string
    cairo_move_to(cr, -5, 40);
    cairo_curve_to(cr, 120, 95, 360, 95, 485, 40);
    setColor(cr, hex(0x1A1A1A), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 1; i < 8; ++i) {
        double t = i / 8.0;
        double u = 1 - t;
        double lx = -5 * u * u * u + 360 * u * u * t + 1080 * u * t * t + 485 * t * t * t;
        double sy = 40 + 165 * t * u;  // the string's height here
        double ly = sy + 12;
        cairo_move_to(cr, lx, sy);
        cairo_line_to(cr, lx, ly - 6);
        setColor(cr, hex(0x1A1A1A), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, 2, lx, ly, 30);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.4, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.4, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, lx, ly, 30, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        ellipse(cr, lx, ly, 6, 8);
        setRadial(cr, lx, ly, 8, hex(0xFFF59D), i % 2 ? hex(0xFF7043) : hex(0xFFB300));
        fillAndOutline(cr, 1.0);
    }
    cairo_rectangle(cr, 0, 250, W, 70);
    setVGradient(cr, 250, H, hex(0x2E5E2E), hex(0x14301A));
    cairo_fill(cr);
    grassTufts(cr, 256, 318, 50, hex(0x0F2A12), rng);
    // path
    cairo_move_to(cr, 190, 250);
    cairo_curve_to(cr, 170, 280, 130, 300, 100, 320);
    cairo_line_to(cr, 380, 320);
    cairo_curve_to(cr, 340, 300, 300, 280, 290, 250);
    cairo_close_path(cr);
    setVGradient(cr, 250, H, hex(0x6D6A86), hex(0x4A4766));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        double t = (i + 0.5) / 7;
        double sy = 256 + t * 60, half = 45 + t * 95;
        double sx = 240 + std::sin(i * 1.9) * half * 0.35;
        ellipse(cr, sx, sy, 10 + t * 12, 3 + t * 4);
        setColor(cr, hex(0x8A87A6), 0.8);
        cairo_fill(cr);
    }
    drawTree(cr, 10, 330, 210, hex(0x2E7D32), hex(0x123D17), hex(0xEF5350), 0.6, rng);
    drawTree(cr, 480, 330, 200, hex(0x2E7D32), hex(0x123D17), hex(0xFFB74D), 0.6, rng);
    for (int i = 0; i < 22; ++i) {
        double x = rng.range(20, W - 20), y = rng.range(120, 300);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0.5, x, y, 6);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.6, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 1, 0.3, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Square bales, so that nothing in the yard looks like an orange to tap.
void hayBale(cairo_t* cr, double x, double y, double w, double h) {
    roundRect(cr, x, y, w, h, 3);
    setVGradient(cr, y, y + h, hex(0xFFE082), hex(0xE0A526));
    fillAndOutline(cr, 1.5);
    cairo_save(cr);
    roundRect(cr, x, y, w, h, 3);
    cairo_clip(cr);
    Rng rng(int(x * 3 + y));
    for (int i = 0; i < 14; ++i) {
        double sx = x + rng.range(0, w), sy = y + rng.range(2, h - 2);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + rng.range(4, 9), sy + rng.range(-1, 1));
    }
    cairo_set_source_rgba(cr, 0.6, 0.4, 0.05, 0.45);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (double t : {0.3, 0.7}) {
        cairo_move_to(cr, x + w * t, y);
        cairo_line_to(cr, x + w * t, y + h);
    }
    setColor(cr, hex(0x8D6E63));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void farm(cairo_t* cr) {
    Rng rng(53);
    sky(cr, col::skyTop, col::skyLow);
    sun(cr, 70, 50, 22);
    drawCloud(cr, 200, 45, 64);
    drawCloud(cr, 400, 30, 50, 0.85);
    // striped fields
    hills(cr, 160, 10, 0.01, 1.2, hex(0xDCE775), hex(0xC0CA33));
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, i * 46 - 40, 320);
        cairo_line_to(cr, 240 + (i - 6) * 14, 150);
        cairo_set_source_rgba(cr, 0.55, 0.45, 0.1, 0.25);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    hills(cr, 195, 8, 0.013, 0.4, hex(0xAED581), hex(0x8BC34A));
    // barn
    double bx = 270, by = 215;
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx, by - 60);
    cairo_line_to(cr, bx + 20, by - 90);
    cairo_line_to(cr, bx + 70, by - 108);
    cairo_line_to(cr, bx + 120, by - 90);
    cairo_line_to(cr, bx + 140, by - 60);
    cairo_line_to(cr, bx + 140, by);
    cairo_close_path(cr);
    setVGradient(cr, by - 108, by, hex(0xE53935), hex(0xB71C1C));
    fillAndOutline(cr, 1.8);
    cairo_move_to(cr, bx - 6, by - 58);
    cairo_line_to(cr, bx + 20, by - 94);
    cairo_line_to(cr, bx + 70, by - 113);
    cairo_line_to(cr, bx + 120, by - 94);
    cairo_line_to(cr, bx + 146, by - 58);
    setColor(cr, hex(0x5D4037));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, col::white);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, bx + 45, by - 55, 50, 55);
    setColor(cr, hex(0xFFF8E1));
    fillAndOutline(cr, 1.5);
    cairo_move_to(cr, bx + 45, by - 55);
    cairo_line_to(cr, bx + 95, by);
    cairo_move_to(cr, bx + 95, by - 55);
    cairo_line_to(cr, bx + 45, by);
    strokeOutline(cr, 1.5);
    roundRect(cr, bx + 58, by - 85, 24, 18, 3);
    setColor(cr, hex(0xFFE082));
    fillAndOutline(cr, 1.3);
    // silo
    roundRect(cr, bx + 150, by - 100, 34, 100, 16);
    setVGradient(cr, by - 100, by, hex(0xCFD8DC), hex(0x90A4AE));
    fillAndOutline(cr, 1.6);
    for (double y = by - 80; y < by; y += 16) {
        cairo_move_to(cr, bx + 151, y);
        cairo_line_to(cr, bx + 183, y);
    }
    setColor(cr, col::outline, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawTree(cr, 60, 205, 90, col::leaf, col::leafDark, col::orange, 0.95, rng);
    drawTree(cr, 160, 200, 70, col::leaf, col::leafDark, col::pear, 0.95, rng);
    // yard
    cairo_rectangle(cr, 0, 214, W, 106);
    setVGradient(cr, 214, H, hex(0xC5A880), hex(0xA48660));
    cairo_fill(cr);
    hills(cr, 280, 6, 0.02, 0.1, col::grass, mix(col::grass, col::leafDark, 0.3));
    drawFence(cr, 0, W, 232, 26, hex(0xD7B98E));
    hayBale(cr, 40, 258, 46, 24);
    hayBale(cr, 88, 258, 46, 24);
    hayBale(cr, 64, 236, 46, 24);
    hayBale(cr, 392, 262, 46, 24);
    grassTufts(cr, 285, 318, 60, col::leafDark, rng);
    flowers(cr, 290, 316, 16, rng);
}

void pot(cairo_t* cr, double cx, double baseY, double w, Rgb plant, Rgb fruit, Rng& rng) {
    double h = w * 0.8;
    drawBushClump(cr, cx, baseY - h + 4, w * 1.2, w * 0.9, plant, col::leafDark);
    for (int i = 0; i < 4; ++i) {
        double fx = cx + rng.range(-w * 0.45, w * 0.45), fy = baseY - h - rng.range(4, w * 0.7);
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy, w * 0.09, 0, 2 * M_PI);
        setColor(cr, fruit);
        fillAndOutline(cr, 0.9);
    }
    cairo_move_to(cr, cx - w / 2, baseY - h);
    cairo_line_to(cr, cx + w / 2, baseY - h);
    cairo_line_to(cr, cx + w * 0.38, baseY);
    cairo_line_to(cr, cx - w * 0.38, baseY);
    cairo_close_path(cr);
    setVGradient(cr, baseY - h, baseY, hex(0xE07A50), hex(0xB04A2A));
    fillAndOutline(cr, 1.4);
    cairo_rectangle(cr, cx - w * 0.53, baseY - h - 3, w * 1.06, 6);
    setColor(cr, hex(0xD0643C));
    fillAndOutline(cr, 1.2);
}

void greenhouse(cairo_t* cr) {
    Rng rng(67);
    // outside, seen through the glass
    sky(cr, hex(0xB3E5FC), hex(0xF1F8E9));
    hills(cr, 190, 12, 0.012, 0.8, hex(0xC5E1A5), hex(0xAED581));
    for (double x = 30; x < W; x += 70) drawTree(cr, x, 196, 50, hex(0xA5D6A7), hex(0x81C784), col::apple, 0, rng);
    // glass sheen
    cairo_rectangle(cr, 0, 0, W, 230);
    cairo_set_source_rgba(cr, 0.85, 1, 0.95, 0.3);
    cairo_fill(cr);
    for (double x = -60; x < W; x += 120) {
        cairo_move_to(cr, x, 230);
        cairo_line_to(cr, x + 40, 230);
        cairo_line_to(cr, x + 130, 0);
        cairo_line_to(cr, x + 90, 0);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
    }
    // frame: arched roof ribs and uprights
    auto bar = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        setColor(cr, col::outline, 0.8);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xF5F5F5));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    };
    for (double x = 0; x <= W; x += 80) bar(x, 230, x, 40);
    for (double y : {40.0, 120.0}) bar(0, y, W, y);
    cairo_move_to(cr, -20, 45);
    cairo_curve_to(cr, 120, -10, 360, -10, 500, 45);
    setColor(cr, col::outline, 0.8);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xF5F5F5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (double x = 40; x < W; x += 80) bar(x, 40, x + (x - 240) * 0.05, 8);
    // vines along the cross bar
    for (double x = 6; x < W; x += 14) drawLeaf(cr, x, 40 + 3 * std::sin(x * 0.2), 9, (int(x) % 28 < 14) ? 1.9 : 1.2);
    // hanging baskets of strawberries
    for (double hx : {160.0, 320.0}) {
        for (double dx : {-14.0, 0.0, 14.0}) {
            cairo_move_to(cr, hx, 40);
            cairo_line_to(cr, hx + dx, 78);
        }
        setColor(cr, col::woodDark);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        drawBushClump(cr, hx, 80, 40, 20, col::leaf, col::leafDark);
        for (double lx : {-16.0, -6.0, 8.0, 17.0}) drawLeaf(cr, hx + lx, 86, 10, 1.4 + lx * 0.02);
        for (double fx : {-10.0, 6.0, 14.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, hx + fx - 3, 88);
            cairo_curve_to(cr, hx + fx - 3, 94, hx + fx, 97, hx + fx, 97);
            cairo_curve_to(cr, hx + fx, 97, hx + fx + 3, 94, hx + fx + 3, 88);
            cairo_close_path(cr);
            setColor(cr, hex(0xE53935));
            fillAndOutline(cr, 0.9);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 20, 78);
        cairo_curve_to(cr, hx - 18, 92, hx + 18, 92, hx + 20, 78);
        cairo_close_path(cr);
        setVGradient(cr, 78, 90, col::wood, col::woodDark);
        fillAndOutline(cr, 1.2);
    }
    // floor tiles
    cairo_rectangle(cr, 0, 230, W, 90);
    setVGradient(cr, 230, H, hex(0xBCAAA4), hex(0x8D6E63));
    cairo_fill(cr);
    for (double x = -240; x < W + 240; x += 40) {
        cairo_move_to(cr, 240 + (x - 240) * 0.45, 230);
        cairo_line_to(cr, x, H);
    }
    for (double y : {246.0, 268.0, 294.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // benches with pots
    for (double side : {0.0, 1.0}) {
        double x0 = side == 0 ? -10 : 330, x1 = side == 0 ? 150 : 490;
        roundRect(cr, x0, 226, x1 - x0, 10, 2);
        setVGradient(cr, 226, 236, col::wood, col::woodDark);
        fillAndOutline(cr, 1.5);
        for (double lx : {x0 + 20, x1 - 20}) {
            cairo_rectangle(cr, lx - 3, 236, 6, 50);
            setColor(cr, col::woodDark);
            fillAndOutline(cr, 1.2);
        }
    }
    pot(cr, 30, 226, 34, col::leaf, hex(0xE53935), rng);
    pot(cr, 95, 226, 30, hex(0x81C784), hex(0xFFEB3B), rng);
    pot(cr, 375, 226, 30, col::leaf, hex(0xF48FB1), rng);
    pot(cr, 440, 226, 36, hex(0x81C784), hex(0xFB8C00), rng);
    pot(cr, 60, 318, 44, col::leaf, hex(0xE53935), rng);
    pot(cr, 420, 318, 48, hex(0x7CB342), hex(0xFFB74D), rng);
}

using Scene = void (*)(cairo_t*);
const std::map<std::string, Scene>& scenes() {
    static const std::map<std::string, Scene> m = {{"orchard", orchard}, {"town", town},   {"sea", sea},
                                                   {"night", night},     {"farm", farm},   {"greenhouse", greenhouse}};
    return m;
}

void drawScene(cairo_t* cr, const Picture& p) {
    auto it = scenes().find(arg(p, 0));
    if (it == scenes().end()) return;
    cairo_save(cr);
    cairo_scale(cr, p.width / W, p.height / H);
    it->second(cr);
    cairo_restore(cr);
}

void drawLevelIcon(cairo_t* cr, const Picture& p) {
    auto it = scenes().find(arg(p, 0));
    bool open = arg(p, 1) == "on";
    double s = p.width, inset = 2.5, r = 9;
    roundRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
    dropShadow(cr, 1, 1.5, 0.3);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // the middle of the scene, scaled to the icon's height
    double k = (s - 2 * inset) / H;
    cairo_translate(cr, inset - (W * k - (s - 2 * inset)) / 2, inset);
    cairo_scale(cr, k, k);
    if (it != scenes().end()) it->second(cr);
    cairo_restore(cr);
    if (!open) {
        cairo_save(cr);
        roundRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, 0.15, 0.1, 0.08, 0.45);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    roundRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
    setColor(cr, open ? col::panelBorder : hex(0x8D8078));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    strokeOutline(cr, 1.2);
    if (!open) {
        double cx = s / 2, cy = s / 2 + 3;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 7, 7, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 5);
        setColor(cr, col::outline);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.6);
        setColor(cr, hex(0xCFD8DC));
        cairo_stroke(cr);
        roundRect(cr, cx - 11, cy - 7, 22, 17, 3);
        setVGradient(cr, cy - 7, cy + 10, hex(0xFFD54F), hex(0xF9A825));
        fillAndOutline(cr, 1.8);
        cairo_arc(cr, cx, cy, 2.4, 0, 2 * M_PI);
        setColor(cr, col::outline);
        cairo_fill(cr);
    }
}

void drawStart(cairo_t* cr, const Picture& p) {
    cairo_save(cr);
    cairo_scale(cr, p.width / W, p.height / H);
    orchard(cr);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_pattern_t* v = cairo_pattern_create_radial(240, 130, 40, 240, 130, 260);
    cairo_pattern_add_color_stop_rgba(v, 0, 1, 1, 0.9, 0.35);
    cairo_pattern_add_color_stop_rgba(v, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    drawLogo(cr, p.words.empty() ? "Pomvale" : p.words, 60, 70, 360, 110);
    drawApple(cr, 150, 210, 20);
    drawPear(cr, 200, 214, 17);
    drawOrange(cr, 284, 214, 17);
    drawBanana(cr, 336, 214, 22, -0.2);
    cairo_restore(cr);
}

}  // namespace

void addSceneDrawers(Registry& r) {
    r["scene"] = drawScene;
    r["levelicon"] = drawLevelIcon;
    r["start"] = drawStart;
}

}  // namespace pic
