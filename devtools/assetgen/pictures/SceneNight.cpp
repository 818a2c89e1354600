// The night garden under the moon, with lanterns and fireflies.
#include <array>
#include <cmath>

#include "Scenes.h"

namespace pic::scene {

void night(cairo_t* cr) {
    // Stars, both rows of trees, tufts and fireflies share this generator, so changing the number
    // of stars also moves everything scattered later.
    Rng rng(41);
    sky(cr, hex(0x0D1B3E), hex(0x3949AB));
    for (int i = 0; i < 70; ++i) {
        // Stars may fall as low as 170, although the first ridge can rise to 162; the hills are
        // painted afterwards and cover those.
        double x = rng.range(0, W), y = rng.range(0, 170), r = rng.range(0.4, 1.3);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.5, 1));
        cairo_fill(cr);
    }
    setGlow(cr, 380, 60, 10, 80, Rgb{1, 1, 0.85}, 0.5);
    // The moon's glow is painted over the whole picture and needs no path, while the lanterns
    // below fill a circle instead. The disc follows, so the glow stays behind it.
    cairo_paint(cr);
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
        // The same cubic curve as the string, worked out at t: 360 and 1080 are three times the
        // control points' x of 120 and 360. The height shortens to 40 + 165tu because both ends
        // lie at 40 and both controls at 95. For i = 4 this gives (240, 81.25).
        double lx = -5 * u * u * u + 360 * u * u * t + 1080 * u * t * t + 485 * t * t * t;
        double sy = 40 + 165 * t * u;  // the string's height here
        double ly = sy + 12;
        cairo_move_to(cr, lx, sy);
        // The cord stops at ly - 6, inside the lantern, whose top is at ly - 8; the body painted
        // later covers the join.
        cairo_line_to(cr, lx, ly - 6);
        setColor(cr, hex(0x1A1A1A), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        setGlow(cr, lx, ly, 2, 30, Rgb{1, 0.8, 0.4}, 0.55);
        cairo_arc(cr, lx, ly, 30, 0, 2 * M_PI);
        cairo_fill(cr);
        ellipse(cr, lx, ly, 6, 8);
        // Odd lanterns, four of the seven, get the redder rim.
        setRadial(cr, lx, ly, 8, hex(0xFFF59D), i % 2 ? hex(0xFF7043) : hex(0xFFB300));
        fillAndOutline(cr, 1.0);
    }
    cairo_rectangle(cr, 0, 250, W, 70);
    setVGradient(cr, 250, H, hex(0x2E5E2E), hex(0x14301A));
    cairo_fill(cr);
    grassTufts(cr, 256, 318, 50, hex(0x0F2A12), rng);
    // path
    cairo_move_to(cr, 190, 250);
    // The path widens from 100 units at the far end to 280 at the near one, centred on 240 at
    // both.
    cairo_curve_to(cr, 170, 280, 130, 300, 100, 320);
    cairo_line_to(cr, 380, 320);
    cairo_curve_to(cr, 340, 300, 300, 280, 290, 250);
    cairo_close_path(cr);
    setVGradient(cr, 250, H, hex(0x6D6A86), hex(0x4A4766));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        double t = (i + 0.5) / 7;
        // The stones' spread grows with the path, and the sine moves them sideways by at most 0.35
        // of it. The first lies near y 260 and is about 11 by 3; the last lies near 312 and is
        // about 21 by 7.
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
        // The glow fades to nothing at radius 6, exactly where the filled circle ends, so no edge
        // shows.
        cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 1, 0.3, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context holds its own reference to the pattern; this gives up the one from the
        // create call, which would otherwise leak for every firefly.
        cairo_pattern_destroy(g);
    }
}

}  // namespace pic::scene
