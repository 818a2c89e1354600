// The farmyard's scenery, the set aoFarmYard: the hay wagon, a composite of three objects
// placed at the same point like the town's cart: aoFYWagon (body, box 150x100),
// aoFYWagonWheelFront and aoFYWagonWheelBack (boxes 40x40; their wheels sit at (-38, +32)
// and (+40, +32) from the body's centre), with the cart's sequences (Cart.h).
#include "Art.h"
#include "Cart.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

constexpr Rgb kHay = hex(0xFFD54F), kHayDark = hex(0xE0A526), kRed = hex(0xD84335), kRedDark = hex(0x8E2A20);

// A heap of loose hay over a red wagon box; the heap sways a little as it rolls.
void wagonBody(cairo_t* cr, double bounce, double sway)
{
    cairo_save(cr);
    cairo_translate(cr, 0, -bounce);
    auto heap = [sway](cairo_t* c) {
        cairo_move_to(c, -54, -10);
        cairo_curve_to(c, -56, -30, -34, -44 + sway, -8, -42 + sway);
        cairo_curve_to(c, 18, -47 + sway, 46, -36, 54, -10);
        cairo_close_path(c);
    };
    body(cr, heap, [](cairo_t* c) { fillV(c, hex(0xFFE082), kHayDark, -46, -10); });
    // Straws sticking out of the heap.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double sx[] = {-44, -30, -18, -4, 10, 24, 38, -36, 0, 30};
    const double sy[] = {-22, -32, -36, -38, -40, -36, -26, -14, -26, -18};
    const double sa[] = {-2.4, -2.0, -1.7, -1.5, -1.3, -1.1, -0.7, -2.8, -1.6, -0.4};
    for (int i = 0; i < 10; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, sx[i], sy[i]);
        cairo_line_to(cr, sx[i] + std::cos(sa[i] + sway * 0.05) * 10, sy[i] + std::sin(sa[i] + sway * 0.05) * 10);
        cairo_set_line_width(cr, 1.8);
        setColor(cr, kHayDark);
        cairo_stroke(cr);
    }
    auto box = [](cairo_t* c) {
        cairo_move_to(c, -58, -12);
        cairo_line_to(c, 58, -12);
        cairo_line_to(c, 52, 22);
        cairo_line_to(c, -52, 22);
        cairo_close_path(c);
    };
    body(cr, box, [](cairo_t* c) { fillV(c, kRed, kRedDark, -12, 22); });
    // White trim and the planks' seams.
    cairo_new_path(cr);
    cairo_rectangle(cr, -57, -12, 114, 4);
    setColor(cr, col::cream, 0.9);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.3);
    setColor(cr, kRedDark, 0.9);
    for (int i = 1; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -56 + i * 1.2, -8 + i * 10);
        cairo_line_to(cr, 56 - i * 1.2, -8 + i * 10);
        cairo_stroke(cr);
    }
    for (double x : {-30.0, 0.0, 30.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -8);
        cairo_line_to(cr, x * 0.93, 21);
        cairo_stroke(cr);
    }
    // The shaft to pull it by.
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 8);
    cairo_line_to(cr, 74, 14);
    outlinedStroke(cr, col::wood, 3, 5.5);
    cairo_restore(cr);
}

}  // namespace

void addFarmyardScenery(std::vector<SetDef>& out)
{
    std::vector<SeqDef> farm;
    auto wagon = [](cairo_t* cr, double roll) {
        const double s = std::sin(roll * 2 * pi());
        wagonBody(cr, 1.5 * std::abs(s), 2 * s);
    };
    for (SeqDef& s : cartPartSeqs("aoFYWagon", 8, wagon)) farm.push_back(boxed(std::move(s), {150, 100}));
    for (const char* w : {"aoFYWagonWheelBack", "aoFYWagonWheelFront"})
        for (SeqDef& s : cartWheelSeqs(w)) farm.push_back(boxed(std::move(s), {40, 40}));
    out.push_back(doubledSet("aoFarmYard", {512, 512}, {150, 100}, std::move(farm)));
}

}  // namespace animgen
