/*
 * Paints the robin from back to front: legs, tail, body, head, beak, eye and wing, each covering
 * the joints of what lies behind it. The outlined shapes go through part, and blush lays the red
 * over the body and the head straight after each is drawn. The pose comes from the arguments
 * alone, and no state is kept between calls. musicNote stands apart and sets its own place and
 * size.
 */
#include "Robin.h"

#include "Look.h"

namespace look {

namespace {

constexpr Rgb kBack = hex(0x8D6E63), kBackHi = hex(0xA1887F), kBackDark = hex(0x5D4037);
constexpr Rgb kBreast = hex(0xFF7043), kBreastDark = hex(0xD84315);

// The red of the breast and the face, inside the outline of the body and the head.
void blush(cairo_t* cr, double clipX, double clipY, double clipRx, double clipRy, double x, double y, double r)
{
    // The clip holds the red inside the body or head, and the restore lifts it before the next
    // part is drawn.
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, clipX, clipY, clipRx, clipRy);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, x, y, r * 1.1, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 3, y - 4, 1, x - 3, y - 4, r * 1.2);
    cairo_pattern_add_color_stop_rgb(g, 0, kBreast.r, kBreast.g, kBreast.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kBreastDark.r, kBreastDark.g, kBreastDark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace

void robin(cairo_t* cr, double open, double flap, bool blink, bool perched)
{
    const double line = 2.2;
    // The legs start at y = 14, inside the body, whose lower edge near them is at about 17, so the
    // body hides their tops.
    if (perched) {
        for (double x : {-3.0, 4.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, 14);
            cairo_line_to(cr, x, 21);
            cairo_line_to(cr, x - 3, 22);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 1.8);
            setColor(cr, hex(0x6D4C41));
            cairo_stroke(cr);
        }
    }
    // The near corners (10, 4) and (12, 11) lie inside the body's ellipse, which is painted next
    // and hides them.
    part(cr, [cr] {
        cairo_move_to(cr, 10, 4);
        cairo_line_to(cr, 27, -4);
        cairo_line_to(cr, 27, 4);
        cairo_line_to(cr, 12, 11);
        cairo_close_path(cr);
    }, kBack, kBackDark, 18, 0, 14, line);
    part(cr, [cr] { ellipse(cr, 0, 5, 15, 12); }, kBackHi, kBackDark, -4, -2, 18, line);
    // The first four numbers repeat the ellipse drawn just before; change both together or the red
    // leaves the outline.
    blush(cr, 0, 5, 15, 12, -9, 8, 10);
    part(cr, [cr] { ellipse(cr, -10, -8, 9, 9); }, kBackHi, kBackDark, -13, -11, 11, line);
    blush(cr, -10, -8, 9, 9, -15, -4, 7);
    // The beak: two halves that part as it sings.
    for (int half : {-1, 1}) {
        // With open = 0 both tips meet at y = -8; with open = 1 the upper goes to -11.5 and the
        // lower to -4.5.
        const double tip = -8 + half * open * 3.5;
        part(cr, [cr, half, tip] {
            cairo_move_to(cr, -18, -8 + half * 0.2);
            cairo_line_to(cr, -25, tip);
            cairo_line_to(cr, -18, -8 + half * 2.5);
            cairo_close_path(cr);
        }, hex(0xFFE082), hex(0xFFB300), -20, -9, 6, 1.3, false);
    }
    // The eye, shut in a blink.
    cairo_new_path(cr);
    if (blink) {
        cairo_move_to(cr, -14.5, -11);
        cairo_curve_to(cr, -13.5, -9.6, -10.5, -9.6, -9.5, -11);
        cairo_set_line_width(cr, 1.2);
        setColor(cr, col::outline);
        cairo_stroke(cr);
    } else {
        ellipse(cr, -12, -11, 2.8, 2.8);
        setColor(cr, col::white);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.1);
        setColor(cr, col::outline);
        cairo_stroke(cr);
        // The pupil is filled with the outline colour still set from the ring, and sits one unit
        // left, the way the bird faces.
        ellipse(cr, -13, -11, 1.5, 1.6);
        cairo_fill(cr);
    }
    // The wing over the back.
    cairo_save(cr);
    cairo_translate(cr, 3, 2);
    // Turns about the shoulder at (3, 2). A flap of 1 gives -1.05 radians, wing tip up; a flap of
    // -1 gives 0.75, tip down.
    cairo_rotate(cr, -0.15 - 0.9 * flap);
    part(cr, [cr] {
        cairo_move_to(cr, -7, -2);
        cairo_curve_to(cr, -2, -9, 12, -7, 16, 2);
        cairo_curve_to(cr, 10, 6, -2, 6, -7, -2);
        cairo_close_path(cr);
    }, kBack, kBackDark, 2, -4, 14, 1.8, false);
    cairo_restore(cr);
}

void musicNote(cairo_t* cr, double x, double y, double size, double alpha)
{
    if (alpha <= 0) return;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    ellipse(cr, 0, 0, size * 0.55, size * 0.4);
    // Only the head is tilted; the stem and flag below are placed from x and y in the caller's
    // axes.
    cairo_restore(cr);
    setColor(cr, col::outline, alpha);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + size * 0.45, y - size * 0.1);
    cairo_line_to(cr, x + size * 0.45, y - size * 1.6);
    cairo_curve_to(cr, x + size * 1.1, y - size * 1.3, x + size * 1.2, y - size * 0.9, x + size * 0.9, y - size * 0.6);
    // The stroke reuses the colour and alpha set for the head.
    cairo_set_line_width(cr, size * 0.22);
    cairo_stroke(cr);
}

}  // namespace look
