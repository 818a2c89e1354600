/*
 * Paints one line of lettering, sized to fit its box, by using the same letter path several times.
 * The text becomes a path once, and a copy of it serves the shadow and then the letters. The
 * strokes go from wide to narrow, so each leaves a rim of the one before.
 */
#include "Logo.h"

#include <string>

#include "Paint.h"

namespace pic {

void drawLogo(cairo_t* cr, std::string_view text, double x, double y, double w, double h) {
    std::string s(text);
    double size = fitSize(cr, s, w * 0.9, h * 0.95, h * 0.95);
    cairo_save(cr);
    useFont(cr);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double bx = x + (w - e.x_advance) / 2, by = y + (h + size * 0.72) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_text_path(cr, s.c_str());
    cairo_path_t* path = cairo_copy_path(cr);
    double thick = size * 0.2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // shadow
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, size * 0.03, size * 0.07);
    cairo_append_path(cr, path);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0, 0.35);
    cairo_set_line_width(cr, thick * 1.1);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, thick);
    cairo_stroke_preserve(cr);
    setColor(cr, col::white);
    // Half of each stroke lies outside the letter: at size 100 the dark one reaches 10 units out
    // and this one 4.5, leaving 5.5 dark. The fill then covers the inner halves.
    cairo_set_line_width(cr, thick * 0.45);
    cairo_stroke_preserve(cr);
    setVGradient(cr, by - size * 0.75, by, hex(0xFFCA28), hex(0xE53935));
    cairo_fill_preserve(cr);
    // a glossy band over the upper half
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, x, by - size * 0.8, w, size * 0.32);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

}  // namespace pic
