// The greenhouse's scenery, the set aoGreenhouse: a grow lamp hanging from the roof on its
// chain, aoGHLamp (box 70x110, its chain's top at (0, -55)), with a lamp's sequences
// (Lamp.h).
#include "Art.h"
#include "Lamp.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

constexpr Rgb kShade = hex(0x43A047), kShadeDark = hex(0x1B5E20), kBulb = hex(0xF8BBD0), kLight = hex(0xFFF3E0);

void growLamp(cairo_t* cr, double glow, double flare)
{
    // The pink glow of the bulb on the plants below.
    if (glow > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, -12, 8);
        cairo_line_to(cr, 12, 8);
        cairo_line_to(cr, 32, 55);
        cairo_line_to(cr, -32, 55);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 55);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.92, 0.55 * glow);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.92, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The chain from the roof.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        ellipse(cr, 0, -51 + i * 7, i % 2 ? 1.4 : 2.4, 3.4);
        cairo_set_line_width(cr, 1.6);
        setColor(cr, hex(0x546E7A));
        cairo_stroke(cr);
    }
    auto shade = [](cairo_t* c) {
        cairo_move_to(c, -5, -17);
        cairo_curve_to(c, -14, -16, -22, -4, -24, 6);
        cairo_line_to(c, 24, 6);
        cairo_curve_to(c, 22, -4, 14, -16, 5, -17);
        cairo_close_path(c);
    };
    body(cr, shade, [](cairo_t* c) { fillV(c, hex(0x66BB6A), kShadeDark, -17, 6); });
    cairo_new_path(cr);
    cairo_rectangle(cr, -24, 4, 48, 3);
    setColor(cr, kShadeDark);
    cairo_fill(cr);
    auto bulb = [](cairo_t* c) { ellipse(c, 0, 10, 9, 6); };
    const Rgb lit = mix(kBulb, col::white, flare);
    body(cr, bulb, [&](cairo_t* c) { fillR(c, mix(hex(0x90A4AE), kLight, glow), mix(hex(0x546E7A), lit, glow), -2, 8, 10); },
         1, 1.8);
    // The pull cord with its knob: the light's switch.
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 6);
    cairo_line_to(cr, 16, 30);
    cairo_set_line_width(cr, 1.2);
    setColor(cr, col::outline);
    cairo_stroke(cr);
    auto knob = [](cairo_t* c) { ellipse(c, 16, 33, 3.2, 3.2); };
    bodyR(cr, knob, hex(0xFFF59D), hex(0xF9A825), 15, 32, 4, 1, 1.4);
    gloss(cr, -8, -6, 4, 2.5, 0.5);
    if (flare > 0) star(cr, 0, 10, 8 + 12 * flare, flare * 2, hex(0xFFF9C4), flare);
}

}  // namespace

void addGreenhouseScenery(std::vector<SetDef>& out)
{
    std::vector<SeqDef> lamp = lampSeqs("aoGHLamp", growLamp);
    out.push_back(doubledSet("aoGreenhouse", {512, 512}, {70, 110}, std::move(lamp)));
}

}  // namespace animgen
