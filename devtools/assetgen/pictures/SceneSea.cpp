// The embankment by the sea, with its railing, lamps and lighthouse.
#include <cmath>

#include "Scenes.h"

namespace pic::scene {

// Builds the view from the horizon forwards: water, headland, boat and lighthouse, then the
// promenade and, in front of it, railing, benches, tree and lamps.
void sea(cairo_t* cr) {
    Rng rng(37);
    // The sky ends at 160 and the water starts at 150, so the overlap leaves no unpainted strip at
    // the horizon.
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
    // The headland's base lies at 152, two units below the water's upper edge. It is painted after
    // the sea and so covers the horizon line there.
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
        // The tower's path is needed twice, because the clip uses up the first one before the
        // outline is drawn.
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
    // A clip can only be narrowed, so save and restore enclose it; without them everything painted
    // later would be confined to the tower.
    cairo_clip(cr);
    // The bands start at 100, 120, 140 and 160. They are 40 wide, more than the tower anywhere,
    // and the clip trims them to its taper and cuts the last one off at 162.
    for (double y = 100; y < 162; y += 20) {
        cairo_rectangle(cr, 400, y, 40, 10);
        setColor(cr, hex(0xE53935));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Outlined after the restore, since the clip would have cut away the outer half of the line,
    // and after the bands, which would have covered the inner half.
    tower();
    strokeOutline(cr, 1.3);
    // The lamp room ends at 93, one unit below the tower's top, and hides that edge.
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
        // The gulls are 40 apart and shift by at most 10 each, so neighbours stay at least 20
        // apart and wings 12 wide cannot touch.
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
            // Odd courses start 18 units further right, which is half a stone: 262 / 14 gives 18
            // and starts at -36, 276 / 14 gives 19 and starts at -18. Stones of 34 by 12 in cells
            // of 36 by 14 leave joints two units wide.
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
        // The posts come after the rails and run from 218 to 242, so they cross both rails and end
        // just on the promenade.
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
        // The boards are painted over the legs: the lower one spans 244 to 249 and hides the leg
        // tops at 246.
        roundRect(cr, bx, 236, 60, 5, 1.5);
        setColor(cr, col::wood);
        fillAndOutline(cr, 1.0);
        roundRect(cr, bx, 244, 60, 5, 1.5);
        setColor(cr, col::wood);
        fillAndOutline(cr, 1.0);
    }
    // A generator of its own keeps this tree the same however many draws the waves and gulls have
    // taken.
    Rng planter(71);
    drawTree(cr, 440, 246, 70, col::leaf, col::leafDark, col::orange, 1.0, planter);
    // The planter is painted after the tree, and its edge at 238 hides the foot of the trunk,
    // which stands at 246.
    cairo_move_to(cr, 420, 238);
    cairo_line_to(cr, 460, 238);
    cairo_line_to(cr, 456, 260);
    cairo_line_to(cr, 424, 260);
    cairo_close_path(cr);
    setVGradient(cr, 238, 260, hex(0xE07A50), hex(0xB04A2A));
    fillAndOutline(cr, 1.3);
    // lamps
    for (double lx : {60.0, 230.0, 360.0}) {
        // Post, lamp and cap overlap in this order: the lamp reaches down to 162 over the post's
        // top at 160, and the cap's edge at 147 covers the lamp's top at 146.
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

}  // namespace pic::scene
