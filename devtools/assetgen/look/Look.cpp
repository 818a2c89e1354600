/*
 * Draws the shared shapes on a cairo context that the caller owns and has already scaled. ellipse
 * and roundRect only add to the current path, setColor and setGlow only set the source, and part,
 * limb and outlinedStroke paint and use up the path. Source, line width, cap and join stay changed
 * after a call, so callers set what they need before their own strokes.
 */
#include "Look.h"

#include <algorithm>
#include <cmath>

namespace look {

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColor(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void setGlow(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb c, double alpha)
{
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    // The context keeps its own reference to the gradient, so ours is dropped at once.
    cairo_pattern_destroy(g);
}

void part(cairo_t* cr, const std::function<void()>& path, Rgb light, Rgb dark, double lx, double ly, double r,
          double line, bool shadow)
{
    if (shadow) {
        // The callback runs once here and again for the figure itself, so it must only add path
        // segments and have no other effect.
        cairo_save(cr);
        cairo_translate(cr, 1.2, 1.8);
        cairo_new_path(cr);
        path();
        cairo_set_source_rgba(cr, 0.15, 0.08, 0.05, 0.22);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    path();
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, r * 0.08, lx, ly, r);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale would put the context into an error state that stops all later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, while a later stroke gets an even pen instead of
    // one stretched by rx and ry.
    cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // For a 10 by 4 box and r = 5 this gives 2, so opposite corners never overlap.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void outlinedStroke(cairo_t* cr, Rgb c, double width, double outlineWidth, double alpha)
{
    cairo_set_line_width(cr, outlineWidth);
    setColor(cr, col::outline, alpha);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setColor(cr, c, alpha);
    cairo_stroke(cr);
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Rgb c, double w,
          double alpha)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinedStroke(cr, c, w, w + 1.6, alpha);
}

}  // namespace look
