/*
 * Paints the pieces that the scenes are put together from, such as sky, ridges, scattered plants
 * and houses. The helpers build a path, set a source and use the path up, so calls can follow one
 * another on one context. Nothing is sorted by depth: a later call covers an earlier one, and a
 * scene has to call from far to near. The scattering helpers advance the caller's generator, so
 * the order and the counts of the calls decide where later pieces land.
 */
#include <cmath>

#include "Scenes.h"

namespace pic::scene {

void sky(cairo_t* cr, Rgb top, Rgb low, double y1) {
    cairo_rectangle(cr, 0, 0, W, y1);
    setVGradient(cr, 0, y1, top, low);
    cairo_fill(cr);
}

void sun(cairo_t* cr, double cx, double cy, double r) {
    // The glow goes down first, out to three radii, so that the disc stays crisp on top: a radius
    // of 22 gives a halo of 66.
    setGlow(cr, cx, cy, r * 0.5, r * 3, Rgb{1, 0.97, 0.75}, 0.8);
    cairo_arc(cr, cx, cy, r * 3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setRadial(cr, cx, cy, r, hex(0xFFFDE7), hex(0xFFD54F));
    cairo_fill(cr);
}

void hills(cairo_t* cr, double baseY, double amp, double freq, double phase, Rgb top, Rgb low, double line,
           double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bottom);
    for (double x = 0; x <= W + 4; x += 4) {
        // The weights 0.6 and 0.4 add up to one, so the crest stays within amp of baseY: 160 and
        // 10 keep it between 150 and 170. The gradient can therefore start at baseY - amp.
        double y = baseY - amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 2.3 + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, W, bottom);
    cairo_close_path(cr);
    setVGradient(cr, baseY - amp, bottom, top, low);
    // The stroke that follows needs the same path; it traces the closed shape, sides and bottom
    // included, not just the crest.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.35);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void grassTufts(cairo_t* cr, double y0, double y1, int n, Rgb c, Rng& rng) {
    for (int i = 0; i < n; ++i) {
        double x = rng.range(0, W), y = rng.range(y0, y1), s = rng.range(3, 6);
        cairo_move_to(cr, x - s, y);
        // y is the foot of the tuft and the blades reach up to 1.8 s above it, so a tuft can stand
        // out of its band by as much as 10.8 units.
        cairo_line_to(cr, x - s * 0.4, y - s * 1.6);
        cairo_line_to(cr, x, y - s * 0.5);
        cairo_line_to(cr, x + s * 0.5, y - s * 1.8);
        cairo_line_to(cr, x + s, y);
        cairo_close_path(cr);
        setColor(cr, c, 0.8);
        cairo_fill(cr);
    }
}

void flowers(cairo_t* cr, double y0, double y1, int n, Rng& rng) {
    const Rgb petals[] = {hex(0xFFFFFF), hex(0xFFEB3B), hex(0xF48FB1), hex(0xCE93D8)};
    for (int i = 0; i < n; ++i) {
        double x = rng.range(0, W), y = rng.range(y0, y1), r = rng.range(1.6, 2.8);
        // next() stays below 1, so the index is 0 to 3 and fits the four colours.
        Rgb c = petals[int(rng.range(0, 4))];
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            ellipse(cr, x + cos(a) * r, y + sin(a) * r, r * 0.75, r * 0.75);
            setColor(cr, c);
            cairo_fill(cr);
        }
        ellipse(cr, x, y, r * 0.55, r * 0.55);
        setColor(cr, hex(0xFFA000));
        cairo_fill(cr);
    }
}

// x is the left wall and groundY the foot of the house. The roof adds 0.45 h on top of h and
// overhangs each side by 0.08 w, so a house takes up more room than w by h.
void house(cairo_t* cr, double x, double groundY, double w, double h, Rgb wall, Rgb roof, bool lit) {
    double line = 1.4;
    double roofH = h * 0.45;
    cairo_rectangle(cr, x, groundY - h, w, h);
    setVGradient(cr, groundY - h, groundY, wall, mix(wall, col::woodDark, 0.2));
    fillAndOutline(cr, line);
    cairo_move_to(cr, x - w * 0.08, groundY - h);
    cairo_line_to(cr, x + w / 2, groundY - h - roofH);
    cairo_line_to(cr, x + w * 1.08, groundY - h);
    cairo_close_path(cr);
    setVGradient(cr, groundY - h - roofH, groundY - h, roof, mix(roof, col::outline, 0.35));
    fillAndOutline(cr, line);
    // chimney
    cairo_rectangle(cr, x + w * 0.68, groundY - h - roofH * 0.85, w * 0.1, roofH * 0.45);
    setColor(cr, mix(roof, col::woodDark, 0.4));
    fillAndOutline(cr, line);
    Rgb glass = lit ? hex(0xFFE082) : hex(0x90CAF9);
    int cols = w > 40 ? 2 : 1;
    for (int c = 0; c < cols; ++c) {
        // Two windows start at 0.18 w and 0.6 w; a single one is centred. They end 0.52 h above
        // the ground, clear of the door, which is 0.38 h high.
        double wx = x + w * (cols == 1 ? 0.35 : 0.18 + c * 0.42), wy = groundY - h * 0.8;
        double ww = w * (cols == 1 ? 0.3 : 0.22), wh = h * 0.28;
        cairo_rectangle(cr, wx, wy, ww, wh);
        setColor(cr, glass);
        fillAndOutline(cr, 1.0);
        cairo_move_to(cr, wx + ww / 2, wy);
        cairo_line_to(cr, wx + ww / 2, wy + wh);
        cairo_move_to(cr, wx, wy + wh / 2);
        cairo_line_to(cr, wx + ww, wy + wh / 2);
        setColor(cr, col::outline, 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x + w * 0.4, groundY - h * 0.38, w * 0.2, h * 0.38);
    setColor(cr, col::woodDark);
    fillAndOutline(cr, 1.0);
}

void fallingLeaves(cairo_t* cr, int n, Rng& rng) {
    const Rgb c[] = {hex(0xEF6C00), hex(0xD84315), hex(0xFFB300)};
    for (int i = 0; i < n; ++i)
        drawLeaf(cr, rng.range(0, W), rng.range(10, H - 20), rng.range(5, 8), rng.range(0, 6.28), c[i % 3],
                 mix(c[i % 3], col::woodDark, 0.45));
}

}  // namespace pic::scene
