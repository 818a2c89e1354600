// Inside a glass greenhouse with potted plants.
#include <cmath>

#include "Scenes.h"

namespace pic::scene {

namespace {

// Paints from back to front: bush, fruit, tapered body, rim. The body hides the foot of the bush
// and the rim hides the body's upper edge. baseY is where the pot stands, and every size follows
// from w: a width of 34 gives a body 27.2 high.
void pot(cairo_t* cr, double cx, double baseY, double w, Rgb plant, Rgb fruit, Rng& rng) {
    double h = w * 0.8;
    drawBushClump(cr, cx, baseY - h + 4, w * 1.2, w * 0.9, plant, col::leafDark);
    for (int i = 0; i < 4; ++i) {
        // Fruit hangs between 4 units and 0.7 w above the pot's edge. Each takes two draws, so a
        // pot moves the shared generator on by eight, and adding one changes the fruit of the pots
        // after it.
        double fx = cx + rng.range(-w * 0.45, w * 0.45), fy = baseY - h - rng.range(4, w * 0.7);
        // cairo_arc joins a line to the current point if there is one, and the outline would show
        // it, so the path is emptied first.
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

}  // namespace

// The order of layers makes the glass believable: the outside first, then the tint and streaks
// over it, and only then the frame, plants and floor, which stay untinted.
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
    // Each streak is 40 wide and leans 90 units to the right on its way up. Starting at -60 brings
    // the first one in at the top left, from 30 to 70.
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
        // The dark stroke keeps the path for the lighter, narrower one, which leaves a rim of one
        // unit on both sides. As each bar is finished before the next, later bars cross over the
        // rims of earlier ones.
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xF5F5F5));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    };
    for (double x = 0; x <= W; x += 80) bar(x, 230, x, 40);
    for (double y : {40.0, 120.0}) bar(0, y, W, y);
    // The arch starts and ends outside the picture, so its blunt ends do not show. Halfway along,
    // the curve reaches its highest point, at y 3.75.
    cairo_move_to(cr, -20, 45);
    cairo_curve_to(cr, 120, -10, 360, -10, 500, 45);
    setColor(cr, col::outline, 0.8);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xF5F5F5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The ribs stand midway between the uprights and lean away from the centre at 240: the one at
    // 40 ends at 30, the one at 440 at 450.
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
            // Both curves put their control point on the tip at y 97, which gives the berry its
            // pointed end.
            cairo_curve_to(cr, hx + fx - 3, 94, hx + fx, 97, hx + fx, 97);
            cairo_curve_to(cr, hx + fx, 97, hx + fx + 3, 94, hx + fx + 3, 88);
            cairo_close_path(cr);
            setColor(cr, hex(0xE53935));
            fillAndOutline(cr, 0.9);
        }
        // The basket comes after the strings, clump and leaves so that it covers their lower
        // parts. Its curve sags to 88.5, about where the berries begin, so these hang below it.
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
        // Distances from the centre line shrink to 0.45 at the far edge: a joint that meets the
        // near edge at x 0 starts at 132. The loop runs 240 units beyond both sides because those
        // lines still slant into the corners.
        cairo_move_to(cr, 240 + (x - 240) * 0.45, 230);
        cairo_line_to(cr, x, H);
    }
    // The rows lie 16, 22 and 26 units apart going down, which gives the floor its depth. They
    // share one path with the slanting joints, so crossings are not stroked twice.
    for (double y : {246.0, 268.0, 294.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // benches with pots
    for (double side : {0.0, 1.0}) {
        // The benches mirror each other about x 240, and each runs 10 units past its side of the
        // picture.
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
    // The first four pots stand on the bench tops at 226. The two at 318 stand on the floor and
    // come last, in front of the bench legs.
    pot(cr, 30, 226, 34, col::leaf, hex(0xE53935), rng);
    pot(cr, 95, 226, 30, hex(0x81C784), hex(0xFFEB3B), rng);
    pot(cr, 375, 226, 30, col::leaf, hex(0xF48FB1), rng);
    pot(cr, 440, 226, 36, hex(0x81C784), hex(0xFB8C00), rng);
    pot(cr, 60, 318, 44, col::leaf, hex(0xE53935), rng);
    pot(cr, 420, 318, 48, hex(0x7CB342), hex(0xFFB74D), rng);
}

}  // namespace pic::scene
