// Overlays that lie over play: veils, darkness, cracked glass, the splash, the fly's shadow
// and the game-over banner. All of them are partly see-through.
#include <algorithm>
#include <cmath>

#include "Figures.h"
#include "Picture.h"
#include "Widgets.h"

namespace pic {

namespace {

// The radius is half the diagonal, so with cy = 0.5 the corners get exactly the outer alpha. On an
// 800 by 600 picture r is 500, and the inner alpha holds flat for the first 75 units. With a
// smaller cy the lower corners lie beyond r, where the gradient keeps its last stop.
void radialVeil(cairo_t* cr, double w, double h, Rgb c, double inner, double outer, double cy = 0.5) {
    double r = std::hypot(w, h) / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * cy, r * 0.15, w / 2, h * cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, inner);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, outer);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void dim(cairo_t* cr, const Picture& p) { radialVeil(cr, p.width, p.height, hex(0x140C1E), 0.84, 0.93); }

// An inner alpha of 0 leaves the middle of play untouched, and the shade grows to half strength
// towards the edges.
void lightshadow(cairo_t* cr, const Picture& p) { radialVeil(cr, p.width, p.height, hex(0x0B0A1A), 0.0, 0.5, 0.45); }

// The lights are out: hardly anything of play shows through, only a faint glow in the middle.
void darkness(cairo_t* cr, const Picture& p) { radialVeil(cr, p.width, p.height, hex(0x050A24), 0.95, 0.99, 0.45); }

void crack(cairo_t* cr, const Picture& p) {
    // The number sets both the seed and a drawCrack argument: 1 gives 117 and 8, 3 gives 151 and
    // 10. Text that atoi cannot read counts as 0.
    int n = std::atoi(arg(p, 0, "1").c_str());
    Rng rng(100 + n * 17);
    double s = std::min(p.width, p.height);
    drawCrack(cr, p.width / 2, p.height / 2, s * 0.62, 7 + n, rng, 2.4);
}

void scenecrack(cairo_t* cr, const Picture& p) {
    // A faint film over the whole scene lies beneath the cracks. Their centres follow the
    // picture's size, but the 300 and 190 are fixed.
    double w = p.width, h = p.height;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.75, 0.85, 0.95, 0.12);
    cairo_fill(cr);
    Rng rng(808);
    drawCrack(cr, w * 0.24, h * 0.24, 300, 13, rng, 2.0);
    drawCrack(cr, w * 0.8, h * 0.72, 190, 10, rng, 1.7);
}

// Built up in layers: a glow that reaches zero alpha at R and so shows no edge, a white ring, the
// drops of juice, and the pale splat over the middle.
void splash(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
    double R = std::min(w, h) / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.95, 0.7, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R * 0.62, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Rng rng(5150);
    const Rgb juice[] = {col::apple, col::orange, col::banana, col::pear};
    for (int i = 0; i < 26; ++i) {
        // Drops shrink with distance: the factor is 0.85 at d = 0.25 R and 0.25 at d = 0.85 R. The
        // values are drawn in the order a, d, r, so a changed order or an extra draw alters the
        // whole pattern.
        double a = rng.range(0, 2 * M_PI), d = rng.range(0.25, 0.85) * R, r = rng.range(5, 13) * (1.1 - d / R);
        Rgb c = juice[i % 4];
        double x = cx + cos(a) * d, y = cy + sin(a) * d;
        // a drop stretched along its flight
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // After this turn the local x axis points away from the centre, so the longer radius, 1.6
        // r, lies along the flight.
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, r * 1.6, r);
        setColor(cr, c, 0.8);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        ellipse(cr, -r * 0.3, -r * 0.3, r * 0.4, r * 0.25);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // the central splat
    cairo_new_path(cr);
    // Even steps make spikes and odd steps the notches between. The jitter cannot swap them: a
    // spike is at least 0.3 * 0.85 = 0.255 R, a notch at most 0.22 * 1.15 = 0.253 R.
    for (int k = 0; k <= 16; ++k) {
        double a = k * 2 * M_PI / 16;
        double rr = R * (k % 2 ? 0.22 : 0.3) * rng.range(0.85, 1.15);
        if (k == 0) cairo_move_to(cr, cx + cos(a) * rr, cy + sin(a) * rr);
        else cairo_line_to(cr, cx + cos(a) * rr, cy + sin(a) * rr);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 0.98, 0.85, 0.65);
    cairo_fill(cr);
}

void flyshadow(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Makes the unit circle an ellipse that fills the picture. The glow must be set after this,
    // since a gradient is fixed to the axes in force when it becomes the source.
    cairo_scale(cr, w / 2, h / 2);
    setGlow(cr, 0, 0, 0, 1, Rgb{0.05, 0.04, 0.02}, 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void gameover(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    double bw = 400, bh = 96, bx = (w - bw) / 2, by = (h - bh) / 2;
    // The ribbon's two tails go first, because their inner ends run 20 units under the plate,
    // which then hides them. On a picture 480 wide bx is 40, so the left tail spans 6 to 60.
    for (double s : {-1.0, 1.0}) {
        double x0 = s < 0 ? bx - 34 : bx + bw + 34, xin = s < 0 ? bx + 20 : bx + bw - 20;
        cairo_new_path(cr);
        cairo_move_to(cr, xin, by + 24);
        cairo_line_to(cr, x0, by + 24);
        // The notch cuts 18 units inward on either side: to the right of x0 on the left tail, to
        // the left of it on the right one.
        cairo_line_to(cr, x0 + s * -18, by + 24 + bh / 2);
        cairo_line_to(cr, x0, by + bh + 24);
        cairo_line_to(cr, xin, by + bh + 24);
        cairo_close_path(cr);
        setColor(cr, hex(0x8E1B1B));
        fillAndOutline(cr, kLine);
    }
    roundRect(cr, bx, by, bw, bh, 18);
    dropShadow(cr, 2, 5, 0.4);
    setVGradient(cr, by, by + bh, hex(0xEF5350), hex(0xB71C1C));
    fillAndOutline(cr, 3);
    roundRect(cr, bx + 8, by + 6, bw - 16, bh * 0.38, 12);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_fill(cr);
    Letter st;
    st.size = 58;
    st.strokeWidth = 6;
    letter(cr, p.words, bx + 20, by + 4, bw - 40, bh - 8, st);
}

}  // namespace

// The drawers are local to this source file, so a new one can be asked for by name only once it
// has an entry here.
void addEffectDrawers(Registry& r) {
    r.insert({
        {"dim", dim}, {"lightshadow", lightshadow}, {"darkness", darkness}, {"crack", crack},
        {"scenecrack", scenecrack}, {"splash", splash}, {"flyshadow", flyshadow}, {"gameover", gameover},
    });
}

}  // namespace pic
