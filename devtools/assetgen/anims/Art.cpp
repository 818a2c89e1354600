/*
 * Builds each outlined shape from a replayable path function and the current cairo context. body
 * runs the shared sequence of shadow, fill and outline; bodyR and leaf hand it a fill made with
 * fillR or fillV, while eye, star and gloss paint directly. The fills leave the path in place so
 * that the outline can follow it. The easing functions at the end are pure maths that turn a time
 * into a drawing amount.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace art {

void fillV(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double a)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // Drops only the local reference; the context keeps its own for as long as the pattern is its
    // source.
    cairo_pattern_destroy(p);
}

void fillR(cairo_t* cr, Rgb light, Rgb dark, double lx, double ly, double r, double a)
{
    // The light colour fills a core of 8% of r, and past r the gradient stays at the dark colour:
    // with r = 28 the core is 2.24 units wide from its centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(lx, ly, r * 0.08, lx, ly, r);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void body(cairo_t* cr, const PathFn& path, const std::function<void(cairo_t*)>& fill, double alpha,
          double line, bool shadow)
{
    if (alpha <= 0.0) return;
    cairo_save(cr);
    if (shadow) {
        // The offset lives in its own save/restore, so only the shadow moves. The path function
        // runs twice, here and for the body, so it must give the same shape each time.
        cairo_save(cr);
        cairo_translate(cr, 1.2, 1.8);
        cairo_new_path(cr);
        path(cr);
        cairo_set_source_rgba(cr, 0.15, 0.08, 0.05, 0.22 * alpha);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // cairo_restore does not bring back a path, so the body's path is built anew.
    cairo_new_path(cr);
    path(cr);
    // A fill that consumed the path would leave nothing for the stroke below.
    fill(cr);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, col::outline, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void bodyR(cairo_t* cr, const PathFn& path, Rgb light, Rgb dark, double cx, double cy, double r,
           double alpha, double line)
{
    body(
        cr, path, [&](cairo_t* c) { fillR(c, light, dark, cx, cy, r, alpha); }, alpha, line);
}

void eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY, double open,
         double alpha)
{
    cairo_save(cr);
    cairo_set_line_width(cr, std::max(1.0, r * 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Below 0.2 only the lid is drawn: y points down, so 36 to 144 degrees is the lower part of
    // the circle, and raising its centre keeps the curve near the eye's middle.
    if (open < 0.2) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y - r * 0.4, r, M_PI * 0.2, M_PI * 0.8);
        setColor(cr, col::outline, alpha);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    cairo_new_path(cr);
    ellipse(cr, x, y, r, r * open);
    setColor(cr, col::white, alpha);
    cairo_fill_preserve(cr);
    setColor(cr, col::outline, alpha);
    cairo_set_line_width(cr, std::max(0.8, r * 0.25));
    cairo_stroke(cr);
    const double pr = r * 0.5;
    cairo_new_path(cr);
    // Looking straight along one axis, a wide-open eye shifts its pupil by 0.4r; with its radius
    // of 0.5r it reaches 0.9r and stays inside the white.
    ellipse(cr, x + lookX * r * 0.4, y + lookY * r * 0.4 * open, pr, pr * std::min(1.0, open * 1.2));
    setColor(cr, hex(0x1B1B1B), alpha);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, x + lookX * r * 0.4 - pr * 0.35, y + lookY * r * 0.4 * open - pr * 0.35, pr * 0.32,
            pr * 0.32);
    setColor(cr, col::white, alpha * 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void gloss(cairo_t* cr, double x, double y, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, x, y, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, double x, double y, double r, double rot, Rgb c, double alpha)
{
    if (r <= 0 || alpha <= 0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    // Ten corners 36 degrees apart alternate between r and 0.45r; the quarter turn back puts the
    // first point at the top when rot is 0.
    for (int i = 0; i < 10; ++i) {
        const double a = rot + i * M_PI / 5 - M_PI / 2;
        const double rr = (i % 2 == 0) ? r : r * 0.45;
        const double px = x + std::cos(a) * rr, py = y + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    setColor(cr, c, alpha);
    cairo_fill_preserve(cr);
    setColor(cr, col::outline, alpha);
    cairo_set_line_width(cr, std::max(0.8, r * 0.18));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void leaf(cairo_t* cr, double x, double y, double len, double angle, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    auto path = [len](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, len * 0.3, -len * 0.38, len * 0.75, -len * 0.35, len, 0);
        cairo_curve_to(c, len * 0.75, len * 0.35, len * 0.3, len * 0.38, 0, 0);
        cairo_close_path(c);
    };
    // The gradient is set in the rotated axes, so the lit edge turns with the leaf.
    body(
        cr, path, [&](cairo_t* c) { fillV(c, col::leaf, col::leafDark, -len * 0.3, len * 0.3, alpha); },
        alpha, kLine * 0.8, false);
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    setColor(cr, col::leafDark, alpha);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double lerp(double a, double b, double t) { return a + (b - a) * t; }
double easeOut(double t)
{
    t = clamp01(t);
    return 1 - (1 - t) * (1 - t);
}
double easeIn(double t)
{
    t = clamp01(t);
    return t * t;
}
double easeInOut(double t)
{
    t = clamp01(t);
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}
// Overshoots before it settles: 0 gives 0, about 0.58 gives the peak of 1.1, and 1 gives 1.
// Callers must cope with values above 1.
double easeOutBack(double t)
{
    t = clamp01(t);
    const double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}
// a and b must differ. Outside them the result holds at 0 or 1; seg(0.65, 0.3, 1) is 0.5.
double seg(double t, double a, double b) { return clamp01((t - a) / (b - a)); }
double pi() { return M_PI; }

}  // namespace art
