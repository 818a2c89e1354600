/*
 * Draws the cartoon figures of the pictures onto a cairo context: fruit, biters, scenery and
 * marks. A drawing function gets a place and a size, lays its paths out as fractions of that size
 * and paints from back to front, so that later shapes hide the joints of earlier ones. The beetle,
 * dragon, scorpion and wasp instead use fixed units, which biterFrame maps onto the picture, and
 * are put together from shared body helpers. No data is kept between calls, but line widths, caps
 * and joins can stay set on the context. The tree and the crack draw from the caller's random
 * generator, so the order of calls affects how they look.
 */
#include "Figures.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <vector>

namespace pic {

namespace {

// Line width for a figure of size r: 12 percent of it, but at least 1 and at most kLine. The lower
// limit applies below r 8.4 or so; r 15 gives 1.8 if kLine allows it. The clamp needs kLine to be
// no less than 1.
double lw(double r) { return std::clamp(r * 0.12, 1.0, kLine); }

// A white spot without outline, see-through by default so that the gradient beneath still shows.
// It has to come after the fill it sits on.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.55) {
    ellipse(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, a);
    cairo_fill(cr);
}

// Draws a union of circles with one clean outline: outline strokes first, fills on top.
void circleUnion(cairo_t* cr, const std::vector<std::array<double, 3>>& circles, double line,
                 const std::function<void()>& setFill) {
    cairo_new_path(cr);
    // Each circle is a sub-path of its own, all running the same way round, so under cairo's
    // default winding rule the overlaps stay filled.
    for (auto& c : circles) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * M_PI);
    }
    setColor(cr, col::outline);
    // Twice the wanted width, because the fill that follows covers the inner half. A line of 1.5
    // is stroked 3 wide and shows 1.5 outside the circles.
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    // Runs between the stroke and the fill with the path still in place, so it should do no more
    // than choose the source.
    setFill();
    cairo_fill(cr);
}

// One line of a crack: its kinked points and how it thins out.
struct CrackLine {
    // Points in picture coordinates, from the thick end outward for rays and branches. The width
    // is interpolated by point index, not by distance.
    std::vector<std::array<double, 2>> pts;
    double w0, w1;  // width at the start and at the end
};

// The biters are drawn in the sprite sets' own units (a frame box of about 64 across) and
// scaled onto the picture, so that they look as they do in play.
void biterFrame(cairo_t* cr, double cx, double cy, double r, double boxX, double boxY, double halfWidth) {
    // Maps the point (boxX, boxY) to (cx, cy) and a distance of halfWidth to r. For the beetle
    // with r 16 the scale is 0.5, so unit x 26, which is 32 right of its box centre at -6, lands
    // 16 right of cx. The calls change the context's matrix and are not undone here, so the caller
    // must save before and restore after. Line widths are scaled as well, so kLine comes out half
    // as wide in that example.
    double s = r / halfWidth;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -boxX, -boxY);
}

// A body part: a soft shadow, a gradient lit from (lx, ly), the dark outline.
void part(cairo_t* cr, const std::function<void()>& path, Rgb light, Rgb dark, double lx, double ly, double r,
          double line = kLine) {
    cairo_save(cr);
    // The shadow is the same shape moved right and down. The shift sits inside its own save and
    // restore, so the real shape below is not moved.
    cairo_translate(cr, 1.2, 1.8);
    cairo_new_path(cr);
    // The path callback runs twice, once for the shadow and once for the shape. It must therefore
    // only add to the current path and give the same result both times; any change it made to
    // outside values would happen twice.
    path();
    cairo_set_source_rgba(cr, 0.15, 0.08, 0.05, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    path();
    // The gradient centre is where the light falls. From 0.08r outward the colour goes from light
    // to dark, and beyond r cairo goes on with the dark one, so a small r makes a part darker.
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, r * 0.08, lx, ly, r);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up ours without disturbing
    // the source.
    cairo_pattern_destroy(g);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeOutline(cr, line);
}

// A leg or feeler bent at (x1, y1), outlined.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Rgb c, double w = 2.2) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The same path is stroked twice: first 1.6 wider in the outline colour, then at its own width
    // on top. This leaves a rim of 0.8 on each side, whatever w is.
    cairo_set_line_width(cr, w + 1.6);
    setColor(cr, col::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w);
    setColor(cr, c);
    cairo_stroke(cr);
}

// A cartoon eye looking along (lookX, lookY); `open` below 1 narrows it.
void creatureEye(cairo_t* cr, double x, double y, double r, double lookX, double lookY, double open = 1) {
    ellipse(cr, x, y, r, r * open);
    setColor(cr, col::white);
    cairo_fill_preserve(cr);
    strokeOutline(cr, std::max(0.8, r * 0.25));
    // The pupil has half the eye's radius and moves at most 0.4 of it for a look of 1, so it ends
    // at 0.9r and stays within the white.
    double pr = r * 0.5, px = x + lookX * r * 0.4, py = y + lookY * r * 0.4 * open;
    // The pupil is narrowed later than the white: with open 0.85 the factor would be 1.02 and is
    // held at 1, so the pupil stays round while the white is already flatter. Below about 0.83
    // both shrink.
    ellipse(cr, px, py, pr, pr * std::min(1.0, open * 1.2));
    setColor(cr, hex(0x1B1B1B));
    cairo_fill(cr);
    highlight(cr, px - pr * 0.35, py - pr * 0.35, pr * 0.32, pr * 0.32, 0.9);
}

void creatureWing(cairo_t* cr, double x, double y, double len, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // Centred half a length out, the ellipse starts at the origin and ends at len, so the wing
    // turns about its root at (x, y). An angle of -1.55 points almost straight up, -2.0 up and a
    // bit to the left.
    ellipse(cr, len * 0.5, 0, len * 0.5, width);
    // The wing is see-through, so a wing drawn after the body lets the body show.
    setColor(cr, col::flyWing, 0.7);
    cairo_fill_preserve(cr);
    setColor(cr, col::outline, 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.85, 0);
    cairo_set_line_width(cr, 0.7);
    setColor(cr, hex(0x90A4AE), 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void strokeCurve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                 Rgb c, double width, double alpha = 1) {
    // Clears the path first, so points left over from an earlier shape are not stroked along. The
    // cap is not set here: the curve takes whichever one is current.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    cairo_set_line_width(cr, width);
    setColor(cr, c, alpha);
    cairo_stroke(cr);
}

}  // namespace

void drawLeaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c, Rgb dark) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    // Upper edge out to the tip, lower edge back. The upper control points lie further from the
    // axis at the start, which makes the leaf slightly uneven.
    cairo_curve_to(cr, len * 0.3, -len * 0.45, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.35, len * 0.3, len * 0.35, 0, 0);
    cairo_close_path(cr);
    setVGradient(cr, -len * 0.4, len * 0.4, c, dark);
    fillAndOutline(cr, lw(len * 0.8));
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    cairo_set_source_rgba(cr, dark.r, dark.g, dark.b, 0.8);
    // The midrib is half as wide as lw gives for the full length, so it stays finer than the
    // leaf's outline.
    cairo_set_line_width(cr, lw(len) * 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawApple(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_move_to(cr, 0, -0.70 * r);
    // The right half is drawn from the top dimple down, and the left half mirrors it in reverse.
    // When changing a control point, change its partner with the opposite x too, or the apple
    // becomes lopsided.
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
    // The stem scales with r but never gets thinner than 1, which is reached below r 7.7.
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
    // Runs from the crown through the neck at 0.48r to the belly at 0.85r and back as a mirror
    // image. The bottom curve has its control points at 1.05r but reaches only about 0.96r.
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
    // The leaf grows near the top of the stem, and its tip comes to about 1.33r above the centre,
    // the highest point of the pear.
    drawLeaf(cr, 0.06 * r, -1.18 * r, 0.5 * r, -0.3);
    cairo_restore(cr);
}

void drawOrange(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_new_path(cr);
    // Unlike the apple and the pear, this figure does not move the origin, so cx and cy have to
    // appear in each coordinate, gradient centres included.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    dropShadow(cr, r * 0.06, r * 0.1, 0.22);
    setRadial(cr, cx, cy, r * 1.05, col::orangeHi, col::orange);
    fillAndOutline(cr, lw(r));
    Rng rng(7);
    for (int i = 0; i < 14; ++i) {
        // The angle is taken from the generator first and the distance second. Swapping the two or
        // adding another draw changes the whole pattern of pores.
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
    // The lower curve goes left to right and the upper one comes back. Both use the same end
    // points, so the tips close to a point, and the dark ends drawn last cover them.
    cairo_curve_to(cr, -0.7 * r, 0.62 * r, 0.7 * r, 0.62 * r, 0.95 * r, -0.45 * r);
    cairo_curve_to(cr, 0.55 * r, 0.12 * r, -0.55 * r, 0.12 * r, -0.95 * r, -0.45 * r);
    cairo_close_path(cr);
    dropShadow(cr, r * 0.05, r * 0.08, 0.22);
    setVGradient(cr, -0.2 * r, 0.5 * r, col::banana, col::bananaDark);
    fillAndOutline(cr, lw(r));
    cairo_move_to(cr, -0.6 * r, 0.0);
    // The streak follows the belly: its middle is at 0.225r, between the upper edge at -0.02r and
    // the lower edge at 0.35r.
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
        // Four balls, 0.38r apart with a radius of 0.33r, overlap into one body. The sine shifts
        // them up and down by up to 0.12r. They are painted from the tail forward, so each covers
        // the outline of the one behind it.
        double x = cx - 0.85 * r + i * 0.38 * r, y = cy + 0.25 * r + sin(i * 1.3) * 0.12 * r;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 0.33 * r, 0, 2 * M_PI);
        setRadial(cr, x, y, 0.36 * r, col::worm, col::wormDark);
        fillAndOutline(cr, line);
    }
    // The head is larger than the body balls and comes last, so its whole outline stays visible.
    // The eyes and mouth are placed from hx and hy and follow if the head is moved.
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
    // With y pointing down, the arc from 0.2 to pi - 0.2 passes through the lowest point of the
    // circle, which gives a smile.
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
        // The sign s mirrors place and turn together, so both wings lean outward at the top. Wings
        // and legs are drawn before the body, which hides their roots.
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

void drawBeetle(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // The box centre and half width follow the drawing's extent: mandibles at -38 and shell at 26
    // give a middle of -6 and a half width of 32. If a part is moved past these limits, the beetle
    // no longer fits within r to each side.
    biterFrame(cr, cx, cy, r, -6, 1.5, 32);
    for (int i = 0; i < 3; ++i) {
        // The sine gives each leg another stage of the step: 0, about 3.4 and about -3.5. It moves
        // knee and foot alike but leaves the hip in place.
        double sw = sin(i * 2.1) * 4;
        limb(cr, -8 + i * 10, 10, -12 + i * 11 + sw, 16, -15 + i * 12 + sw, 21, hex(0x4A148C));
    }
    // The head lies at negative x, so the beetle faces left. The shell is painted later and
    // overlaps the back of the head.
    part(cr, [&] { ellipse(cr, -21, 4, 10, 9); }, hex(0x7B1FA2), hex(0x311B92), -23, 0, 12);
    for (int s = -1; s <= 1; s += 2) {  // mandibles
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeCurve(cr, -29, 4 + s * 3, -35, 4 + s * 4, -38, 4 + s, -35, 4, col::outline, 2.6);
    }
    part(cr, [&] { ellipse(cr, 4, 0, 22, 18); }, col::beetleHi, col::beetle, -4, -8, 28);
    // The seam starts and ends at y -18 and 18, exactly on the shell's edge; it has to change with
    // the shell's ellipse.
    strokeCurve(cr, 4, -18, 7, -8, 7, 8, 4, 18, col::outline, 1.6);
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the division the row, giving spots at x -6 and 13 and
        // y -7 and 3.
        ellipse(cr, -6 + (i % 2) * 19, -7 + (i / 2) * 10, 3.2, 2.6);
        setColor(cr, hex(0xE1BEE7), 0.8);
        cairo_fill(cr);
    }
    highlight(cr, -6, -11, 6, 3, 0.5);
    creatureEye(cr, -25, 0, 4, -0.6, 0.1);
    creatureEye(cr, -18, -1, 3.6, -0.5, 0.1);
    cairo_restore(cr);
}

void drawDragon(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    biterFrame(cr, cx, cy, r, 2.5, -4, 32);
    const Rgb light = hex(0x81C784);
    // Adds a wing with its root at (ox, -4) to the current path. The flap is fixed at 0.64, which
    // puts the tip at y -23.84 less lift; a larger lift raises the tip.
    auto wingPath = [cr](double ox, double lift) {
        const double flap = 0.64;
        cairo_move_to(cr, ox, -4);
        cairo_line_to(cr, ox + 6, -20 - 6 * flap - lift);
        cairo_curve_to(cr, ox + 12, -16 - 4 * flap, ox + 16, -12, ox + 18, -6);
        cairo_curve_to(cr, ox + 12, -8, ox + 8, -4, ox, -4);
        cairo_close_path(cr);
    };
    // The far wing goes first so that the body covers its root. It stands further back and 2
    // higher than the near one.
    part(cr, [&] { wingPath(6, 2); }, light, col::leafDark, 10, -14, 16);
    part(cr, [&] {
        cairo_move_to(cr, 14, 2);
        cairo_curve_to(cr, 24, 4, 28, 0, 30, -6);
        cairo_line_to(cr, 34, -9);
        cairo_line_to(cr, 31, -2);
        cairo_curve_to(cr, 28, 8, 20, 11, 12, 9);
        cairo_close_path(cr);
    }, col::leaf, col::dragon, 20, 0, 16);
    for (int i = 0; i < 2; ++i) limb(cr, -2 + i * 10, 8, -3 + i * 10, 14, -5 + i * 10, 17, col::dragon, 3);
    part(cr, [&] { ellipse(cr, 3, 3, 15, 11); }, light, col::dragon, -2, -2, 18);
    // The belly is filled and outlined directly rather than through part, so it casts no shadow on
    // the body it belongs to.
    ellipse(cr, 1, 7, 10, 5.5);
    setVGradient(cr, 2, 12, hex(0xFFE082), col::dragonBelly);
    cairo_fill_preserve(cr);
    strokeOutline(cr, kLine * 0.7);
    part(cr, [&] {
        cairo_move_to(cr, -8, -2);
        cairo_curve_to(cr, -12, -8, -14, -10, -16, -12);
        cairo_line_to(cr, -10, -2);
        cairo_line_to(cr, -6, 6);
        cairo_close_path(cr);
    }, light, col::dragon, -10, -6, 10);
    // Snout to the left, closed by a straight line back to the brow. It overlaps the neck drawn
    // before it, so the two look joined.
    part(cr, [&] {
        cairo_move_to(cr, -12, -18);
        cairo_curve_to(cr, -6, -20, -6, -8, -12, -6);
        cairo_line_to(cr, -27, -7);
        cairo_curve_to(cr, -30, -9, -29, -13, -26, -14);
        cairo_close_path(cr);
    }, light, col::dragon, -18, -15, 12);
    limb(cr, -10, -18, -7, -24, -6, -25, col::dragonBelly, 1.8);  // horn
    ellipse(cr, -26, -11, 1, 0.8);
    setColor(cr, col::outline);
    cairo_fill(cr);
    creatureEye(cr, -16, -14, 3.6, -0.6, 0);
    // The near wing comes last, over the body, in lighter colours than the far one to set it
    // apart.
    part(cr, [&] { wingPath(-1, 0); }, hex(0xA5D6A7), hex(0x388E3C), 4, -14, 16);
    cairo_restore(cr);
}

void drawScorpion(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    biterFrame(cr, cx, cy, r, -6, 0, 32);
    const Rgb dark = mix(col::scorpion, col::outline, 0.45), light = mix(col::scorpion, col::white, 0.3);
    for (int i = 0; i < 4; ++i) {
        double sw = sin(i * 1.6) * 3.5;
        // Hips are 7 apart, knees 9 and feet 10, so the legs spread out towards the ground.
        limb(cr, -8 + i * 7, 12, -12 + i * 9 + sw, 15, -15 + i * 10 + sw, 21, dark, 1.8);
    }
    // the tail arches over the back, the stinger pointing forward
    double x = 16, y = 6;
    for (int i = 0; i < 5; ++i) {
        // The first segment points almost straight up, leaning slightly back; each next one turns
        // 0.48 further forward and is shorter and smaller, from radius 6 down to 4.
        double ang = -M_PI / 2 + 0.15 - i * 0.48, len = 8.5 - i * 0.5, sr = 6 - i * 0.5;
        // The position is carried from segment to segment, so one change moves the rest of the
        // tail and the stinger. The fixed 2.5 pushes each step backward and widens the arch. The
        // first segment goes from (16, 6) to about (19.8, -2.4).
        x += cos(ang) * len + 2.5;
        y += sin(ang) * len;
        part(cr, [&] { ellipse(cr, x, y, sr, sr * 0.9); }, light, col::scorpion, x - 2, y - 2, sr * 1.5);
    }
    // Takes the angle a sixth segment would have and turns it back by 0.15 pi, which leaves it
    // nearly in line with the last segment. The 5 here is the number of segments in the loop and
    // must follow it.
    double sa = -M_PI / 2 + 0.15 - 5 * 0.48 + M_PI * 0.15;
    part(cr, [&] {
        cairo_move_to(cr, x + cos(sa - 1.2) * 4, y + sin(sa - 1.2) * 4);
        // The tip is 11 from the centre of the last segment, the two base corners 4, to either
        // side of the same direction.
        cairo_line_to(cr, x + cos(sa) * 11, y + sin(sa) * 11);
        cairo_line_to(cr, x + cos(sa + 1.2) * 4, y + sin(sa + 1.2) * 4);
        cairo_close_path(cr);
    }, col::scorpionHi, hex(0xBF360C), x, y, 10);
    // The body is drawn after the tail and covers the place where it begins.
    part(cr, [&] { ellipse(cr, 2, 9, 17, 9.5); }, light, col::scorpion, -4, 4, 20);
    for (int i = 0; i < 3; ++i) strokeCurve(cr, 4 + i * 6, 1, 6 + i * 6, 6, 6 + i * 6, 12, 4 + i * 6, 17, dark, 1.1, 0.8);
    for (int s = 0; s < 2; ++s) {  // claws reaching forward
        double ky = 4 + s * 6;
        // The arm comes before its claw, so the claw covers the wrist. Both are placed from ky,
        // and the second pair sits 6 lower than the first.
        limb(cr, -12, ky + 4, -20, ky + 2, -26, ky, col::scorpion, 3);
        part(cr, [&] {
            cairo_move_to(cr, -25, ky + 3);
            cairo_curve_to(cr, -34, ky + 4, -38, ky - 2, -35, ky - 6);
            cairo_curve_to(cr, -34, ky - 2, -31, ky - 1, -29, ky - 2);
            cairo_curve_to(cr, -30, ky - 6, -27, ky - 8, -24, ky - 5);
            cairo_close_path(cr);
        }, col::scorpionHi, col::scorpion, -30, ky - 3, 9);
    }
    part(cr, [&] { ellipse(cr, -12, 8, 8, 7); }, light, col::scorpion, -14, 5, 10);
    creatureEye(cr, -16, 5, 3.2, -0.6, 0);
    creatureEye(cr, -10.5, 4.5, 2.8, -0.5, 0);
    cairo_restore(cr);
}

void drawWasp(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    biterFrame(cr, cx, cy, r, 3, -8, 27);
    // The far wing is behind everything else; the near one is drawn at the very end and lies over
    // the body.
    creatureWing(cr, -2, -7, 20, 6, -2.0);
    for (int i = 0; i < 3; ++i) limb(cr, -6 + i * 4, 6, -8 + i * 5, 12, -9 + i * 6, 15, col::waspStripe, 1.2);
    // Kept as a function because the same shape is needed for the filled body, for the clip of the
    // stripes and for the final outline. It only adds to the path, as part requires.
    auto abdomen = [cr] {
        cairo_move_to(cr, 4, -6);
        cairo_curve_to(cr, 14, -9, 26, -4, 28, 3);
        cairo_curve_to(cr, 26, 9, 14, 12, 4, 8);
        cairo_close_path(cr);
    };
    part(cr, abdomen, hex(0xFFF176), col::wasp, 12, -3, 18);
    cairo_save(cr);
    cairo_new_path(cr);
    abdomen();
    // Limits the stripes to the abdomen, so plain rectangles reaching from y -11 to 13 are enough.
    // Clipping also uses up the path, so the rectangles start from an empty one.
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 10 + i * 6, -11, 3.2, 24);
    setColor(cr, col::waspStripe);
    cairo_fill(cr);
    // Restoring is what removes the clip. It must come before the outline and the later parts,
    // which would otherwise be cut off at the abdomen's edge.
    cairo_restore(cr);
    // The stripes have painted over the inner half of the outline, so it is drawn once more on
    // top.
    abdomen();
    strokeOutline(cr, kLine);
    part(cr, [&] {
        cairo_move_to(cr, 27, 0);
        cairo_line_to(cr, 34, 3.5);
        cairo_line_to(cr, 27, 5);
        cairo_close_path(cr);
    }, hex(0x616161), col::waspStripe, 29, 2, 5, kLine * 0.7);
    part(cr, [&] { ellipse(cr, -4, 0, 8, 7.5); }, hex(0xFFEE58), col::bananaDark, -6, -3, 10);
    ellipse(cr, -4, -1, 3.5, 5);
    setColor(cr, col::waspStripe, 0.8);
    cairo_fill(cr);
    part(cr, [&] { ellipse(cr, -15, -1, 7, 6.5); }, hex(0xFFF176), col::wasp, -16, -4, 9);
    limb(cr, -17, -6, -20, -13, -24, -15, col::waspStripe, 1.1);
    limb(cr, -14, -6, -15, -14, -18, -17, col::waspStripe, 1.1);
    creatureEye(cr, -18, -2, 3.5, -0.6, 0.1, 0.85);
    creatureEye(cr, -12.5, -3, 3, -0.5, 0.1, 0.85);
    cairo_move_to(cr, -20, 3);
    cairo_line_to(cr, -23, 4);
    cairo_set_line_width(cr, 1.4);
    setColor(cr, col::outline);
    cairo_stroke(cr);
    creatureWing(cr, -5, -8, 22, 6.5, -1.55);
    cairo_restore(cr);
}

void drawCloud(cairo_t* cr, double cx, double cy, double w, double alpha) {
    double u = w / 4;
    const double parts[][3] = {{-1.3, 0.25, 0.75}, {-0.5, -0.25, 1.0}, {0.55, -0.1, 0.95}, {1.35, 0.3, 0.7}, {0, 0.35, 0.8}};
    cairo_new_path(cr);
    // Each row holds x offset, y offset and radius, in units of a quarter of the width. The rim is
    // 2 wide for any size, and the fill covers its inner half.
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
    // All measures come from h. For h 100 the trunk is 12 wide at the base by the factor of 0.6 to
    // each side, about 14.4 in all, and the largest crown ball has a radius of 32.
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
        // At least five fruits. How many numbers are taken from rng depends on this count, so one
        // tree influences the next that shares the generator.
        int n = 5 + int(rng.range(0, 4));
        for (int i = 0; i < n; ++i) {
            double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.9) * crownR;
            // Stretched to 1.2 across and pressed to 0.8 in height, which fits the crown's wide
            // shape better than a circle.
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
        // Radius from 0.3h at the ends to 0.52h in the middle, with a ripple of up to 0.05h. The
        // ripple depends on i and x instead of a generator, so a bush at the same x looks the same
        // each time.
        double r = h * (0.3 + 0.22 * arch + 0.05 * std::sin(i * 2.7 + x));
        double bx = x + (t - 0.5) * (w - 2 * r);
        // The centre is less than one radius above the ground at the ends, so those balls reach
        // 0.3 of their radius below groundY.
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
    // Both rails are finished before the pickets, which are then nailed over them in appearance.
    for (double ry : {0.35, 0.7}) {
        roundRect(cr, x0, groundY - h * ry - h * 0.06, x1 - x0, h * 0.12, h * 0.04);
        setColor(cr, mix(c, col::woodDark, 0.25));
        fillAndOutline(cr, line);
    }
    double step = h * 0.55;
    // The test looks at the picket's centre, so the last one can extend past x1 by up to 0.09h,
    // plus its outline.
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
    // The path is kept for a second, thinner stroke along the same circle. With r 40 the border is
    // 6.4 wide, from 36.8 to 43.2, and the dark line of 2 runs along its middle.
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
    // The long hand is 0.6r and ends short of the hour marks, which begin at 0.68r.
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
    // The spark is a filled star of its own, set at the end of the fuse, so it brings its own
    // shadow and highlight.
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
        // Without this, cairo would connect the arc's start to any point left in the path.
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
    // The dark stroke keeps the path, and the narrower coloured one goes on top of it. With r 20
    // they are 10 and 6 wide, which leaves 2 of outline on each side.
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
    // Both arms are outlined in one stroke before either is coloured, so the crossing stays free
    // of dark lines.
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, r * 0.27);
    cairo_stroke(cr);
}

void drawCrack(cairo_t* cr, double cx, double cy, double reach, int rays, Rng& rng, double weight) {
    std::vector<CrackLine> lines;
    std::vector<std::vector<std::array<double, 2>>> rayPts;
    for (int i = 0; i < rays; ++i) {
        // Places ray i in its own slice of the circle with a random shift. With rays at zero the
        // loop is skipped, and only the glow is drawn.
        double ang = (i + rng.range(-0.35, 0.35)) * 2 * M_PI / rays;
        double len = reach * rng.range(0.45, 1.0), d = 0;
        std::vector<std::array<double, 2>> pts{{cx, cy}};
        while (d < len) {
            d += rng.range(reach * 0.03, reach * 0.075);
            ang += rng.range(-0.32, 0.32);
            pts.push_back({pts.back()[0] + cos(ang) * reach * 0.055, pts.back()[1] + sin(ang) * reach * 0.055});
            if (pts.size() > 3 && rng.next() < 0.14) {
                double ba = ang + (rng.next() < 0.5 ? -1 : 1) * rng.range(0.5, 1.0);
                std::vector<std::array<double, 2>> br{pts.back()};
                int n = 2 + int(rng.range(0, 4));
                for (int k = 0; k < n; ++k) {
                    ba += rng.range(-0.35, 0.35);
                    br.push_back({br.back()[0] + cos(ba) * reach * 0.05, br.back()[1] + sin(ba) * reach * 0.05});
                }
                lines.push_back({br, weight * 0.6 * (1 - d / len), 0.3});
            }
        }
        rayPts.push_back(pts);
        lines.push_back({pts, weight * 1.4, 0.35});
    }
    // Links neighbouring rays near the centre into a broken web. A pair is passed over when the
    // number drawn is below 0.45, which leaves gaps.
    for (size_t i = 0; i < rayPts.size(); ++i) {
        if (rng.next() < 0.45) continue;
        auto& a = rayPts[i];
        auto& b = rayPts[(i + 1) % rayPts.size()];
        size_t ia = std::min(a.size() - 1, size_t(2 + rng.range(0, 2)));
        size_t ib = std::min(b.size() - 1, size_t(2 + rng.range(0, 2)));
        // The middle of the link is moved by up to 2 picture units either way. This does not scale
        // with reach, so on small cracks the links look more crooked.
        double mx = (a[ia][0] + b[ib][0]) / 2 + rng.range(-2, 2), my = (a[ia][1] + b[ib][1]) / 2 + rng.range(-2, 2);
        lines.push_back({{a[ia], {mx, my}, b[ib]}, weight * 0.7, weight * 0.5});
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two passes: a dark edge so the crack reads on light scenery, then the bright line.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& l : lines) {
            for (size_t k = 1; k < l.pts.size(); ++k) {
                // The loop starts at 1, so it is entered only with two points or more and the
                // divisor is at least 1. Width is that of the segment's far end.
                double t = double(k) / (l.pts.size() - 1);
                double wdt = l.w0 + (l.w1 - l.w0) * t;
                cairo_move_to(cr, l.pts[k - 1][0], l.pts[k - 1][1]);
                cairo_line_to(cr, l.pts[k][0], l.pts[k][1]);
                if (pass == 0) {
                    cairo_set_source_rgba(cr, 0.08, 0.1, 0.14, 0.4);
                    // The extra 1.6 shows as 0.8 of dark edge on each side of the bright line
                    // drawn in the second pass.
                    cairo_set_line_width(cr, wdt + 1.6);
                } else {
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
                    cairo_set_line_width(cr, wdt);
                }
                cairo_stroke(cr);
            }
        }
    }
    // shattered spot at the impact
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach * 0.14);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, reach * 0.14, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace pic
