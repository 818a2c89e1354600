// The farmyard: a red barn, hay bales and a fence.
#include <cmath>

#include "Scenes.h"

namespace pic::scene {

namespace {

// Square bales, so that nothing in the yard looks like an orange to tap.
void hayBale(cairo_t* cr, double x, double y, double w, double h) {
    roundRect(cr, x, y, w, h, 3);
    // The gradient runs from the bale's top to its bottom, so every bale shows the full
    // light-to-dark range wherever it stands.
    setVGradient(cr, y, y + h, hex(0xFFE082), hex(0xE0A526));
    fillAndOutline(cr, 1.5);
    cairo_save(cr);
    // fillAndOutline used up the first path, so the same rectangle is built again as the clip. The
    // straws start inside the bale but can run up to 9 units past its right edge, and the clip
    // cuts them there.
    roundRect(cr, x, y, w, h, 3);
    cairo_clip(cr);
    // Seeding from the position gives each bale its own straws without drawing on the scene's
    // generator: x 40, y 258 gives seed 378, and x 88 gives 522. Moving a bale changes its straws
    // but not the tufts and flowers.
    Rng rng(int(x * 3 + y));
    for (int i = 0; i < 14; ++i) {
        double sx = x + rng.range(0, w), sy = y + rng.range(2, h - 2);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + rng.range(4, 9), sy + rng.range(-1, 1));
    }
    cairo_set_source_rgba(cr, 0.6, 0.4, 0.05, 0.45);
    cairo_set_line_width(cr, 0.9);
    // All fourteen straws are stroked as one path, so crossings do not turn darker despite the
    // 0.45 alpha. The restore that follows lifts the clip before the two strings are drawn.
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

}  // namespace

void farm(cairo_t* cr) {
    // One generator serves the trees, tufts and flowers in turn. An extra draw in between shifts
    // everything scattered after it.
    Rng rng(53);
    sky(cr, col::skyTop, col::skyLow);
    sun(cr, 70, 50, 22);
    drawCloud(cr, 200, 45, 64);
    drawCloud(cr, 400, 30, 50, 0.85);
    // striped fields
    hills(cr, 160, 10, 0.01, 1.2, hex(0xDCE775), hex(0xC0CA33));
    // The furrows fan out towards the viewer: their far ends are 14 units apart and their near
    // ends 46. The next ridge is painted over their lower part.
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
    // (bx, by) is the lower left corner of the barn, which is 140 wide and 108 high and
    // symmetrical about bx + 70. The door and the loft window are centred on that same axis.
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
    // The path is kept so that the narrower white stroke can follow the same line, leaving 1.25
    // units of brown visible on either side.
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
    // Five bands at 135, 151, 167, 183 and 199; the next would fall on 215, the foot of the silo,
    // and the strict comparison drops it.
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
    // The yard begins at 214, one unit above the foot of barn and silo, and so hides their bottom
    // outline. It has to come after them.
    setVGradient(cr, 214, H, hex(0xC5A880), hex(0xA48660));
    cairo_fill(cr);
    hills(cr, 280, 6, 0.02, 0.1, col::grass, mix(col::grass, col::leafDark, 0.3));
    drawFence(cr, 0, W, 232, 26, hex(0xD7B98E));
    hayBale(cr, 40, 258, 46, 24);
    hayBale(cr, 88, 258, 46, 24);
    // The third bale sits across the gap between the first two. Its bottom is at 260, two units
    // below their tops, and it is drawn last so that it covers them there.
    hayBale(cr, 64, 236, 46, 24);
    hayBale(cr, 392, 262, 46, 24);
    grassTufts(cr, 285, 318, 60, col::leafDark, rng);
    flowers(cr, 290, 316, 16, rng);
}

}  // namespace pic::scene
