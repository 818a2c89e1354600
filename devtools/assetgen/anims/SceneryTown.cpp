// The autumn town's scenery, the set aoAutumnTown: the cart, a composite of three objects
// placed at the same point: aoATCart (body, box 150x100), aoATCartWheelFront and
// aoATCartWheelBack (boxes 40x40; their wheels sit at (-38, +32) and (+40, +32) from the
// body's centre). Each has Start, Idle1, Start2, Idle2, Start1: standing at its first
// place, rolling right to the second, standing there, rolling back left, standing at the
// first again.
#include "Art.h"
#include "Cart.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

void cartBody(cairo_t* cr, double bounce)
{
    cairo_save(cr);
    cairo_translate(cr, 0, -bounce);
    // Load of apples and a pumpkin.
    const double ax[] = {-40, -26, -12, 8, 24, 38, -33, -18, 16, 31};
    const double ay[] = {-16, -19, -17, -20, -18, -15, -27, -29, -28, -26};
    for (int i = 0; i < 10; ++i) {
        auto fruit = [=](cairo_t* c) { ellipse(c, ax[i], ay[i], 8, 7.5); };
        const bool orange = i % 4 == 2;
        bodyR(cr, fruit, orange ? col::orangeHi : col::appleHi, orange ? col::orange : col::apple, ax[i] - 3,
              ay[i] - 3, 11, 1, 1.8);
    }
    auto pumpkin = [](cairo_t* c) { ellipse(c, 0, -30, 13, 10); };
    bodyR(cr, pumpkin, col::orangeHi, hex(0xE65100), -4, -34, 16);
    auto box = [](cairo_t* c) {
        cairo_move_to(c, -56, -14);
        cairo_line_to(c, 56, -14);
        cairo_line_to(c, 50, 22);
        cairo_line_to(c, -50, 22);
        cairo_close_path(c);
    };
    body(cr, box, [](cairo_t* c) { fillV(c, col::wood, col::woodDark, -14, 22); });
    cairo_set_line_width(cr, 1.4);
    setColor(cr, col::woodDark, 0.8);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -54 + i * 0.8, -4 + i * 9);
        cairo_line_to(cr, 54 - i * 0.8, -4 + i * 9);
        cairo_stroke(cr);
    }
    // The shaft to pull it by.
    cairo_new_path(cr);
    cairo_move_to(cr, -50, 8);
    cairo_line_to(cr, -72, 14);
    outlinedStroke(cr, col::wood, 3, 5.5);
    cairo_restore(cr);
}

}  // namespace

void addTownScenery(std::vector<SetDef>& out)
{
    std::vector<SeqDef> town;
    // The load bounces as the cart rolls.
    auto load = [](cairo_t* cr, double roll) { cartBody(cr, 1.5 * std::abs(std::sin(roll * 2 * pi()))); };
    for (SeqDef& s : cartPartSeqs("aoATCart", 8, load)) town.push_back(boxed(std::move(s), {150, 100}));
    for (const char* w : {"aoATCartWheelBack", "aoATCartWheelFront"})
        for (SeqDef& s : cartWheelSeqs(w)) town.push_back(boxed(std::move(s), {40, 40}));
    out.push_back(doubledSet("aoAutumnTown", {512, 512}, {150, 100}, std::move(town)));
}

}  // namespace animgen
