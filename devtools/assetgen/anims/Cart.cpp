/*
 * Builds the five sequences that a moving cart part needs from a single draw callback, and
 * supplies the spoked wheel as one such part.
 */
#include "Cart.h"

#include <cmath>

#include "Art.h"

namespace animgen {

using namespace art;

std::vector<SeqDef> cartPartSeqs(const std::string& n, int rollFrames, CartPartFn draw)
{
    // Both lambdas hold their own copy of the std::function, so the sequences may outlive this
    // call.
    auto still = [draw](cairo_t* cr, const Frame&) { draw(cr, 0); };
    auto roll = [draw](double dir) { return [draw, dir](cairo_t* cr, const Frame& f) { draw(cr, dir * f.loopT); }; };
    return {
        {n + "Idle1", rollFrames, "idle1_", roll(1), {}, {}},
        {n + "Idle2", rollFrames, "idle2_", roll(-1), {}, {}},
        {n + "Start", 1, "start", still, {}, {}},
        {n + "Start1", 1, "start1_", still, {}, {}},
        {n + "Start2", 1, "start2_", still, {}, {}},
    };
}

void cartWheel(cairo_t* cr, double angle)
{
    auto rim = [](cairo_t* c) { ellipse(c, 0, 0, 16, 16); };
    bodyR(cr, rim, col::wood, col::woodDark, -4, -4, 20);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 11, 11);
    setColor(cr, col::woodDark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        // Six spokes stand 60 degrees apart, so turning by pi/3 puts each where its neighbour was
        // and the picture repeats. cartWheelSeqs relies on this: the spoke count and its roll *
        // pi() / 3 must change together.
        const double a = angle + i * pi() / 3;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * 12, std::sin(a) * 12);
        cairo_set_line_width(cr, 2.4);
        setColor(cr, col::outline);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 3.5, 3.5);
    setColor(cr, hex(0x90A4AE));
    cairo_fill_preserve(cr);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

std::vector<SeqDef> cartWheelSeqs(const std::string& name)
{
    return cartPartSeqs(name, 6, [](cairo_t* cr, double roll) { cartWheel(cr, roll * pi() / 3); });
}

}  // namespace animgen
