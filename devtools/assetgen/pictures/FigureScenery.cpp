// Scenery as the help cards show it: the orchard's robin, the town's cart and the night
// garden's lamp, drawn as their sprite sets draw them.
#include <cmath>

#include "FigureParts.h"
#include "Figures.h"

namespace pic {

namespace {

// A filled, outlined shape with a soft shadow: the path is made by `path` (twice).
template <class Path>
void shape(cairo_t* cr, Path path, double line) {
    cairo_new_path(cr);
    path();
    dropShadow(cr, line * 0.5, line * 0.8, 0.22);
    fillAndOutline(cr, line);
}

}  // namespace

void drawRobin(cairo_t* cr, double cx, double cy, double r, bool singing) {
    // Drawn in the sprite set's units (a body 30 across) and scaled to r, half its width.
    const double s = r / 20;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    const double line = 2.2;
    const Rgb back = hex(0x8D6E63), backDark = hex(0x5D4037), breast = hex(0xFF7043), breastDark = hex(0xD84315);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {-3.0, 4.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 14);
        cairo_line_to(cr, x, 21);
        cairo_line_to(cr, x - 3, 22);
        cairo_set_line_width(cr, 1.8);
        setColor(cr, hex(0x6D4C41));
        cairo_stroke(cr);
    }
    shape(cr, [&] {
        cairo_move_to(cr, 10, 4);
        cairo_line_to(cr, 27, -4);
        cairo_line_to(cr, 27, 4);
        cairo_line_to(cr, 12, 11);
        cairo_close_path(cr);
        setVGradient(cr, -4, 11, back, backDark);
    }, line);
    shape(cr, [&] {
        ellipse(cr, 0, 5, 15, 12);
        setRadial(cr, -4, -2, 18, hex(0xA1887F), backDark);
    }, line);
    cairo_save(cr);
    ellipse(cr, 0, 5, 15, 12);
    cairo_clip(cr);
    ellipse(cr, -9, 8, 11, 10);
    setRadial(cr, -12, 4, 12, breast, breastDark);
    cairo_fill(cr);
    cairo_restore(cr);
    shape(cr, [&] {
        ellipse(cr, -10, -8, 9, 9);
        setRadial(cr, -13, -11, 11, hex(0xA1887F), backDark);
    }, line);
    cairo_save(cr);
    ellipse(cr, -10, -8, 9, 9);
    cairo_clip(cr);
    ellipse(cr, -15, -4, 7, 7);
    setColor(cr, breast);
    cairo_fill(cr);
    cairo_restore(cr);
    const double open = singing ? 1 : 0;
    for (int half : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -18, -8 + half * 0.2);
        cairo_line_to(cr, -25, -8 + half * open * 3.5);
        cairo_line_to(cr, -18, -8 + half * 2.5);
        cairo_close_path(cr);
        setVGradient(cr, -11, -5, hex(0xFFE082), hex(0xFFB300));
        fillAndOutline(cr, 1.3);
    }
    ellipse(cr, -12, -11, 2.8, 2.8);
    setColor(cr, col::white);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.1);
    ellipse(cr, -13, -11, 1.5, 1.6);
    setColor(cr, col::outline);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 3, 2);
    cairo_rotate(cr, -0.15);
    shape(cr, [&] {
        cairo_move_to(cr, -7, -2);
        cairo_curve_to(cr, -2, -9, 12, -7, 16, 2);
        cairo_curve_to(cr, 10, 6, -2, 6, -7, -2);
        cairo_close_path(cr);
        setVGradient(cr, -8, 6, back, backDark);
    }, 1.8);
    cairo_restore(cr);
    cairo_restore(cr);
}

void drawCart(cairo_t* cr, double cx, double cy, double r) {
    // The cart's body is 112 wide in its sprite set; r is half of that.
    const double s = r / 56;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    const double line = 2.5;
    const double ax[] = {-40, -26, -12, 8, 24, 38, -33, -18, 16, 31};
    const double ay[] = {-16, -19, -17, -20, -18, -15, -27, -29, -28, -26};
    for (int i = 0; i < 10; ++i) {
        const bool orange = i % 4 == 2;
        shape(cr, [&] {
            ellipse(cr, ax[i], ay[i], 8, 7.5);
            setRadial(cr, ax[i] - 3, ay[i] - 3, 11, orange ? col::orangeHi : col::appleHi, orange ? col::orange : col::apple);
        }, 1.8);
    }
    shape(cr, [&] {
        ellipse(cr, 0, -30, 13, 10);
        setRadial(cr, -4, -34, 16, col::orangeHi, hex(0xE65100));
    }, line);
    cairo_move_to(cr, -50, 8);
    cairo_line_to(cr, -72, 14);
    outlinedStroke(cr, col::wood, 3, 5.5);
    shape(cr, [&] {
        cairo_move_to(cr, -56, -14);
        cairo_line_to(cr, 56, -14);
        cairo_line_to(cr, 50, 22);
        cairo_line_to(cr, -50, 22);
        cairo_close_path(cr);
        setVGradient(cr, -14, 22, col::wood, col::woodDark);
    }, line);
    for (double wx : {-38.0, 40.0}) {
        shape(cr, [&] {
            ellipse(cr, wx, 32, 16, 16);
            setRadial(cr, wx - 4, 28, 20, col::wood, col::woodDark);
        }, line);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            cairo_move_to(cr, wx, 32);
            cairo_line_to(cr, wx + std::cos(a) * 12, 32 + std::sin(a) * 12);
        }
        cairo_set_line_width(cr, 2.4);
        setColor(cr, col::outline);
        cairo_stroke(cr);
        ellipse(cr, wx, 32, 3.5, 3.5);
        setColor(cr, hex(0x90A4AE));
        fillAndOutline(cr, 1.5);
    }
    cairo_restore(cr);
}

void drawStreetLamp(cairo_t* cr, double cx, double cy, double h, double glow) {
    // The lamp is 110 high in its sprite set; h is its height here.
    const double s = h / 110;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    if (glow > 0) {
        ellipse(cr, 0, -38, 30, 30);
        setGlow(cr, 0, -38, 2, 30, Rgb{1, 0.95, 0.6}, 0.9 * glow);
        cairo_fill(cr);
    }
    const Rgb metal = hex(0x546E7A), metalDark = hex(0x263238);
    shape(cr, [&] {
        roundRect(cr, -3, -30, 6, 78, 2);
        setVGradient(cr, -30, 48, metal, metalDark);
    }, 2.2);
    shape(cr, [&] {
        roundRect(cr, -9, 44, 18, 8, 3);
        setVGradient(cr, 44, 52, metal, metalDark);
    }, 2.2);
    shape(cr, [&] {
        cairo_move_to(cr, -9, -46);
        cairo_line_to(cr, 9, -46);
        cairo_line_to(cr, 6, -30);
        cairo_line_to(cr, -6, -30);
        cairo_close_path(cr);
        setRadial(cr, 0, -40, 12, mix(hex(0x78909C), col::white, glow), mix(hex(0x455A64), hex(0xFFEE58), glow));
    }, 2.2);
    shape(cr, [&] {
        cairo_move_to(cr, -12, -46);
        cairo_line_to(cr, 0, -54);
        cairo_line_to(cr, 12, -46);
        cairo_close_path(cr);
        setVGradient(cr, -54, -46, metal, metalDark);
    }, 2.2);
    cairo_restore(cr);
}

}  // namespace pic
