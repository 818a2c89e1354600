/*
 * Paints buttons, panels, paper, planks, a reset arrow and score icons straight into the caller's
 * cairo context. The larger pieces set their outline in from the given box to leave room for line
 * and shadow. The context's current path links the steps: a shape is laid down once, then shadowed
 * and filled, so those calls must stay in that order. Sizes derive mostly from the box, with lower
 * limits that keep lines visible on small pieces. Random wobble is seeded from the size, so a
 * piece of the same size looks the same on each run.
 */
#include "Widgets.h"

#include <algorithm>
#include <cmath>

#include "Figures.h"

namespace pic {

// Names must match exactly. "orange" has no branch of its own: it gets the default colours, as
// does an unknown name.
ButtonStyle buttonStyle(std::string_view name) {
    if (name == "green") return {hex(0xAED581), hex(0x558B2F), hex(0x7CB342), hex(0x33691E)};
    if (name == "red") return {hex(0xEF7B6F), hex(0xC62828), hex(0xD84C40), hex(0x8E1B1B)};
    return {col::btnTop, col::btnLow, col::btnPressTop, col::btnPressLow};
}

void drawButton(cairo_t* cr, double x, double y, double w, double h, std::string_view words, bool pressed,
                const ButtonStyle& st) {
    // Thin buttons keep a visible line: h = 10 would give 0.85 and is raised to 1.4. kLine must
    // not be below 1.4, since std::clamp needs ordered limits.
    double line = std::clamp(h * 0.085, 1.4, kLine);
    // A stroke is centred on its path, so half of it falls outside; the extra 0.5 is slack for the
    // soft edge.
    double inset = line / 2 + 0.5;
    // With h = 10 the inset is 1.2 and the body 5.6 high. Released it spans 1.2 to 6.8, pressed
    // 3.2 to 8.8, so both states stay inside the same box.
    double bodyH = h - 2 - 2 * inset;  // room for the 2-point shadow or the 2-point press
    double by = y + inset + (pressed ? 2 : 0);
    // The factor stays under one half, so two corners never meet on a side; from a body height of
    // about 28.6 the radius stays at 12.
    double r = std::min(12.0, bodyH * 0.42);
    roundRect(cr, x + inset, by, w - 2 * inset, bodyH, r);
    if (!pressed) dropShadow(cr, 0, 2, 0.32);
    setVGradient(cr, by, by + bodyH, pressed ? st.pressTop : st.top, pressed ? st.pressLow : st.low);
    fillAndOutline(cr, line);
    // gloss over the upper half
    roundRect(cr, x + inset + line, by + line * 0.8, w - 2 * inset - 2 * line, bodyH * 0.42, r * 0.8);
    cairo_set_source_rgba(cr, 1, 1, 1, pressed ? 0.12 : 0.3);
    cairo_fill(cr);
    if (!words.empty()) {
        Letter t;
        t.size = bodyH * 0.74;
        t.shadow = false;
        double margin = std::min(r * 0.7, w * 0.06);  // keeps wide words off the rounded ends
        letter(cr, words, x + inset + margin, by, w - 2 * inset - 2 * margin, bodyH, t);
    }
}

void drawPanel(cairo_t* cr, double x, double y, double w, double h, bool leaves) {
    // The bottom edge lies at y + h - 4, against y + 3 at the top, which leaves the shadow its 3
    // points.
    roundRect(cr, x + 3, y + 3, w - 6, h - 7, 12);
    dropShadow(cr, 0, 3, 0.3);
    setVGradient(cr, y, y + h, col::cream, hex(0xFFF0C8));
    cairo_fill_preserve(cr);
    strokeBorder(cr, col::panelBorder, 3, 1.2);
    // The faint inner line keeps 6 points from the outer path on all four sides; the height loses
    // 19 rather than 18 because the outer bottom edge is already one point higher.
    roundRect(cr, x + 9, y + 9, w - 18, h - 19, 8);
    cairo_set_source_rgba(cr, col::panelBorder.r, col::panelBorder.g, col::panelBorder.b, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Leaves go first in each corner so that the fruit covers the point where they meet.
    if (leaves) {
        drawLeaf(cr, x + 10, y + 12, 22, -0.3);
        drawLeaf(cr, x + 10, y + 12, 18, 0.9);
        drawApple(cr, x + 14, y + 14, 8);
        drawLeaf(cr, x + w - 10, y + h - 14, 22, 2.8);
        drawLeaf(cr, x + w - 10, y + h - 14, 18, -2.2);
        drawOrange(cr, x + w - 15, y + h - 16, 7);
    }
}

void drawPaper(cairo_t* cr, double x, double y, double w, double h) {
    // Drops any path the caller left behind, which would otherwise be filled and shadowed with the
    // sheet.
    cairo_new_path(cr);
    Rng rng(int(w * 7 + h));
    // slightly wavy edges, like a real sheet
    cairo_move_to(cr, x + 8, y + 4);
    // Adding up 0.1 ends just below 1.0 in doubles, so the tenth point is still drawn and the edge
    // reaches its corner.
    for (double t = 0.1; t <= 1.0; t += 0.1) cairo_line_to(cr, x + 8 + (w - 16) * t, y + 4 + rng.range(-1.2, 1.2));
    cairo_curve_to(cr, x + w - 2, y + 4, x + w - 4, y + 8, x + w - 4, y + 12);
    for (double t = 0.1; t <= 1.0; t += 0.1) cairo_line_to(cr, x + w - 4 + rng.range(-1.2, 1.2), y + 12 + (h - 24) * t);
    cairo_curve_to(cr, x + w - 4, y + h - 4, x + w - 6, y + h - 4, x + w - 10, y + h - 4);
    for (double t = 0.1; t <= 1.0; t += 0.1) cairo_line_to(cr, x + w - 10 - (w - 20) * t, y + h - 4 + rng.range(-1.2, 1.2));
    cairo_curve_to(cr, x + 4, y + h - 4, x + 4, y + h - 6, x + 4, y + h - 12);
    // Stops at nine tenths: the closing curve covers the rest and lands on the starting point, so
    // the sheet joins without a step.
    for (double t = 0.1; t <= 0.9; t += 0.1) cairo_line_to(cr, x + 4 + rng.range(-1.2, 1.2), y + h - 12 - (h - 24) * t);
    cairo_curve_to(cr, x + 4, y + 6, x + 5, y + 4, x + 8, y + 4);
    cairo_close_path(cr);
    dropShadow(cr, 2, 3, 0.3);
    // On a 100 by 100 sheet the light centre has radius 20 and the darkest tone is reached at 70,
    // just short of the corners at 70.7.
    cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h / 2, std::min(w, h) * 0.2, x + w / 2, y + h / 2,
                                                     std::max(w, h) * 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.985, 0.93);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.88, 0.72);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // Releases only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.55, 0.4, 0.25, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawPlank(cairo_t* cr, double x, double y, double w, double h) {
    double line = std::clamp(h * 0.08, 1.4, kLine);
    roundRect(cr, x + 1.5, y + 1.5, w - 3, h - 4, std::min(8.0, h * 0.3));
    dropShadow(cr, 0, 2, 0.3);
    setVGradient(cr, y, y + h, hex(0xBCAAA4), mix(col::wood, col::woodDark, 0.45));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Rng rng(int(w + h * 3));
    for (int i = 0; i < 3; ++i) {
        // Spreads the three grain lines over the height: at h = 40 they lie near 11.2, 20 and
        // 28.8, each moved by up to 1.
        double gy = y + h * (0.28 + 0.22 * i) + rng.range(-1, 1);
        cairo_move_to(cr, x, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + rng.range(-2, 2), x + w * 0.7, gy + rng.range(-2, 2), x + w, gy);
    }
    setColor(cr, col::woodDark, 0.3);
    cairo_set_line_width(cr, std::max(0.6, h * 0.03));
    cairo_stroke(cr);
    cairo_restore(cr);
    strokeOutline(cr, line);
    // Small planks get no nails. At h = 20 the nails sit 7 in from each end with a radius of 1.4.
    if (w > 40 && h > 16)
        for (double nx : {x + h * 0.35, x + w - h * 0.35}) {
            cairo_arc(cr, nx, y + h * 0.45, std::max(1.0, h * 0.07), 0, 2 * M_PI);
            setColor(cr, hex(0x9E9E9E));
            cairo_fill_preserve(cr);
            strokeOutline(cr, 0.8);
        }
}

void drawResetArrow(cairo_t* cr, double cx, double cy, double r) {
    // Three quarters of a ring ending in a bold arrowhead: "start again".
    const double a0 = -M_PI * 0.1, a1 = M_PI * 1.35;
    double ring = std::max(r * 0.32, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    // Flat ends stop exactly at the arc's angles, so no round cap sticks out at the arrowhead.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    outlinedStroke(cr, col::white, ring, ring + 2);
    // the head at a0, pointing along the turn (clockwise on screen)
    double hx = cx + cos(a0) * r, hy = cy + sin(a0) * r;
    // (tx, ty) is the tangent towards growing angles and (nx, ny) points outwards from the centre;
    // the head is built on these two axes.
    double tx = -sin(a0), ty = cos(a0);  // direction of travel at a0 is backwards: the arc runs from a0
    double nx = cos(a0), ny = sin(a0);
    double hs = std::max(r * 0.62, 3.0);
    cairo_move_to(cr, hx + nx * hs, hy + ny * hs);
    cairo_line_to(cr, hx - nx * hs, hy - ny * hs);
    // Subtracting the tangent puts the tip before the arc's start, in the open part of the ring.
    // At r = 10 the base reaches 6.2 to each side of the ring line and the tip lies 6.82 away.
    cairo_line_to(cr, hx - tx * hs * 1.1, hy - ty * hs * 1.1);
    cairo_close_path(cr);
    setColor(cr, col::white);
    fillAndOutline(cr, std::max(1.0, r * 0.12));
}

void drawScoreIcon(cairo_t* cr, const std::string& which, double x, double y, double w, double h) {
    // The shorter side sets the scale, so icons keep their proportions in a box that is not
    // square. An unknown name draws nothing.
    double s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    if (which == "fruits") {
        drawApple(cr, cx + s * 0.08, cy + s * 0.15, s * 0.3);
        drawBanana(cr, cx - s * 0.05, cy - s * 0.2, s * 0.34, -0.5);
    } else if (which == "clock") {
        drawClockFace(cr, cx, cy, s * 0.45, 120);
    } else if (which == "creatures") {
        drawWorm(cr, cx - s * 0.12, cy + s * 0.12, s * 0.36);
        // The sideways offset follows w, not s, so a wide box moves the fly further from the worm:
        // 60 by 30 puts it 16.8 right of the centre.
        drawFly(cr, cx + w * 0.28, cy - s * 0.15, s * 0.3);
    } else if (which == "scenery") {
        drawCart(cr, cx + s * 0.06, cy - s * 0.04, s * 0.4);
    } else if (which == "miss") {
        // Without this, cairo_arc would draw a line from any current point to the start of the
        // circle.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, s * 0.38, 0, 2 * M_PI);
        setColor(cr, hex(0xFFE0B2));
        cairo_fill_preserve(cr);
        strokeOutline(cr, std::max(1.0, s * 0.07));
        cairo_arc(cr, cx, cy, s * 0.16, 0, 2 * M_PI);
        setColor(cr, col::panelBorder);
        cairo_fill(cr);
        drawCross(cr, cx + s * 0.12, cy + s * 0.12, s * 0.32, hex(0xE53935));
    }
}

}  // namespace pic
