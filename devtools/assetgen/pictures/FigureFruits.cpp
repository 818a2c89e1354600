// The fruits and their leaf, as the menus and help cards show them.
#include <cmath>

#include "FigureParts.h"
#include "Figures.h"

namespace pic {

// The leaf is laid out from its stalk at the origin to its tip at (len, 0) and then moved and
// turned, so (x, y) is the point it grows from. Cairo's y axis runs downward, so a negative angle
// lifts the tip: len 22 with angle -0.5 puts it about 19 to the right and 10.5 above.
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
    // The outline starts in the dimple at the top and runs clockwise. The underside dips a little
    // too: between the two points at 0.92r the curve rises to 0.89r at the centre.
    cairo_move_to(cr, 0, -0.70 * r);
    cairo_curve_to(cr, 0.35 * r, -1.05 * r, 1.05 * r, -0.85 * r, 1.0 * r, -0.1 * r);
    cairo_curve_to(cr, 0.98 * r, 0.6 * r, 0.55 * r, 1.0 * r, 0.2 * r, 0.92 * r);
    cairo_curve_to(cr, 0.08 * r, 0.88 * r, -0.08 * r, 0.88 * r, -0.2 * r, 0.92 * r);
    cairo_curve_to(cr, -0.55 * r, 1.0 * r, -0.98 * r, 0.6 * r, -1.0 * r, -0.1 * r);
    cairo_curve_to(cr, -1.05 * r, -0.85 * r, -0.35 * r, -1.05 * r, 0, -0.70 * r);
    cairo_close_path(cr);
    // The shadow is drawn while the body's path is still current, because the gradient fill below
    // uses that same path.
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
    // Stem and leaf stand above the body, the leaf's tip at about 1.21r over the centre, so r
    // alone does not give the height to reserve.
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
    // The light is centred 0.2r below the middle, in the wide lower half, so that the belly looks
    // rounder than the neck.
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
    // The generator is local and has a constant seed, so drawing an orange takes no numbers from a
    // caller's sequence. The pores stay inside the rim: at most 0.8r out plus their own 0.04r.
    Rng rng(7);
    for (int i = 0; i < 14; ++i) {
        double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.8) * r;
        ellipse(cr, cx + cos(a) * d, cy + sin(a) * d, r * 0.04, r * 0.04);
        cairo_set_source_rgba(cr, 0.75, 0.35, 0, 0.45);
        cairo_fill(cr);
    }
    highlight(cr, cx - 0.4 * r, cy - 0.4 * r, 0.22 * r, 0.16 * r);
    drawLeaf(cr, cx + 0.05 * r, cy - 0.92 * r, 0.55 * r, -0.4);
    // Painted after the leaf because the leaf's root, at (0.05r, -0.92r), lies inside this spot
    // and is hidden by it.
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
    // Two curves between the same end points make the crescent. In the middle the lower one
    // reaches 0.35r and the upper one -0.02r, which leaves a body about 0.37r thick with both ends
    // turned up at angle 0.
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

}  // namespace pic
