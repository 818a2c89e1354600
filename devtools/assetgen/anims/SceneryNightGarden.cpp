// The night garden's scenery, the set aoLightSwitch: aoLSLamp (box 50x110), a street lamp:
// Start (lit, glowing), Flicker (the tap window: the light sputters), Fix (tapped: a bright
// flare), Finish (the light gone out).
#include "Art.h"
#include "Lamp.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

void lamp(cairo_t* cr, double glow, double flare)
{
    if (glow > 0) {
        cairo_new_path(cr);
        ellipse(cr, 0, -38, 22, 22);
        setGlow(cr, 0, -38, 2, 22, Rgb{1, 0.95, 0.6}, 0.85 * glow);
        cairo_fill(cr);
    }
    auto post = [](cairo_t* c) { roundRect(c, -3, -30, 6, 78, 2); };
    body(cr, post, [](cairo_t* c) { fillV(c, hex(0x546E7A), hex(0x263238), -30, 48); });
    auto foot = [](cairo_t* c) { roundRect(c, -9, 44, 18, 8, 3); };
    body(cr, foot, [](cairo_t* c) { fillV(c, hex(0x546E7A), hex(0x263238), 44, 52); });
    // The switch box on the post.
    auto sw = [](cairo_t* c) { roundRect(c, 2, 8, 10, 14, 2); };
    body(cr, sw, [](cairo_t* c) { fillV(c, col::cream, hex(0xBCAAA4), 8, 22); }, 1, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 7, 15);
    cairo_line_to(cr, 7 + (glow > 0.3 ? 0 : 2), glow > 0.3 ? 10 : 19);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, glow > 0.3 ? col::leafDark : col::apple);
    cairo_stroke(cr);
    auto glass = [](cairo_t* c) {
        cairo_move_to(c, -9, -46);
        cairo_line_to(c, 9, -46);
        cairo_line_to(c, 6, -30);
        cairo_line_to(c, -6, -30);
        cairo_close_path(c);
    };
    const Rgb lit = mix(hex(0xFFEE58), col::white, flare);
    bodyR(cr, glass, mix(hex(0x78909C), col::white, glow), mix(hex(0x455A64), lit, glow), 0, -40, 12);
    auto cap = [](cairo_t* c) {
        cairo_move_to(c, -12, -46);
        cairo_line_to(c, 0, -54);
        cairo_line_to(c, 12, -46);
        cairo_close_path(c);
    };
    body(cr, cap, [](cairo_t* c) { fillV(c, hex(0x546E7A), hex(0x263238), -54, -46); });
    if (flare > 0) star(cr, 0, -38, 8 + 10 * flare, flare * 2, hex(0xFFF9C4), flare);
}

}  // namespace

void addNightGardenScenery(std::vector<SetDef>& out)
{
    std::vector<SeqDef> sw = lampSeqs("aoLSLamp", lamp);
    out.push_back(doubledSet("aoLightSwitch", {512, 512}, {50, 110}, std::move(sw)));
}

}  // namespace animgen
