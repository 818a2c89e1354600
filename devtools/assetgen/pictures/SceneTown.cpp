// The autumn town: gabled houses and orange trees at sunset.
#include <cmath>

#include "Scenes.h"

namespace pic::scene {

// Paints from back to front, so the order of the calls is the depth. The fixed seed gives the same
// town on each run. One generator feeds the far roofs, the houses, the trees and the leaves in
// turn, so one draw more or less shifts all that follow it.
void town(cairo_t* cr) {
    Rng rng(23);
    sky(cr, hex(0xFFAB66), hex(0xFFE9C4));
    sun(cr, 90, 120, 30);
    drawCloud(cr, 330, 45, 70, 0.7);
    drawCloud(cr, 190, 70, 40, 0.55);
    // far roofs
    for (double x = -10; x < W; x += 38) house(cr, x, 175, 32, 26 + rng.range(0, 20), hex(0xE8C9A8), hex(0xC1785A), false);
    // Translucent warm haze over the far roofs. It comes before the tower, which therefore keeps
    // its full colour.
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
    // Each step is 50 to 74 wide, so at most ten houses fit. With five walls and four roofs a pair
    // would repeat only after twenty.
    for (int i = 0; x < W; ++i) {
        double w = rng.range(46, 62);
        house(cr, x, 236, w, rng.range(48, 66), walls[i % 5], roofs[i % 4], i % 2 == 0);
        x += w + rng.range(4, 12);
    }
    // street
    cairo_rectangle(cr, 0, 236, W, 84);
    setVGradient(cr, 236, H, hex(0xC8B6A6), hex(0x9E8778));
    cairo_fill(cr);
    // The fmod staggers the rows: y = 244 starts at -3.2, y = 255 at -6.5. The start lies between
    // -22 and 0, so no gap opens at the left.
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

}  // namespace pic::scene
