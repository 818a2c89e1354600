// Scenery as the help cards show it: the orchard's robin (drawn by the sprite set's own
// code), the town's cart and the night garden's lamp, drawn as their sprite sets draw them.
#include <cmath>

#include "FigureParts.h"
#include "Figures.h"
#include "Robin.h"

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
    // The sprite set's robin is 20 across its body's half width.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r / 20, r / 20);
    robin(cr, singing ? 1 : 0, 0, false, true);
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
