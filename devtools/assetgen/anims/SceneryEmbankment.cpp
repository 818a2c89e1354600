// The embankment's scenery, the set aoEmbarkment: aoEMship (box 160x120) and
// aoEMlighthouse (box 120x160), each with Start (its idle loop), Action (played on a tap or
// an idle action) and Done (its final look).
#include "Art.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

// Foam along the waterline, so the ship sits on whatever sea the background paints.
void wake(cairo_t* cr, double phase, bool front)
{
    // Called twice for each frame: the dark water goes down before the ship and the foam after it,
    // so the hull appears to sit in the sea.
    if (!front) {
        cairo_new_path(cr);
        ellipse(cr, 0, 28, 70, 6);
        cairo_set_source_rgba(cr, 0.01, 0.47, 0.74, 0.35);
        cairo_fill(cr);
        return;
    }
    for (int i = 0; i < 9; ++i) {
        // Adding i shifts each arc in time so they do not move in step. The drift runs once and
        // the swelling twice per unit of phase, so both close the loop.
        const double x = -64 + i * 16 + 4 * std::sin(phase * 2 * pi() + i);
        const double r = 5 + 1.5 * std::sin(phase * 2 * pi() * 2 + i * 1.7);
        cairo_new_path(cr);
        cairo_arc(cr, x, 29, r, pi(), 2 * pi());
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        // Keeping the path lets the same arc be stroked. It is left open, so the flat underside
        // gets no line.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        setColor(cr, hex(0x0277BD), 0.8);
        cairo_stroke(cr);
    }
}

void ship(cairo_t* cr, double phase, double horn, bool furled)
{
    // The tilt runs one radian ahead of the bob, so the ship rolls and heaves out of step. The
    // ranges are 2 units and 0.03 radians either way.
    const double bob = 2 * std::sin(phase * 2 * pi()), tilt = 0.03 * std::sin(phase * 2 * pi() + 1);
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    cairo_rotate(cr, tilt);
    // The mast reaches down to y = 10, below the deck at 4; the hull is painted later and covers
    // its foot.
    auto mast = [](cairo_t* c) { roundRect(c, -3, -52, 6, 62, 2); };
    body(cr, mast, [](cairo_t* c) { fillV(c, col::wood, col::woodDark, -52, 10); });
    if (!furled) {
        // The sails swell between 0.92 and 1.08. The factor moves just the curves' control points,
        // so the edges at the mast stay fixed.
        const double fill = 1 + 0.08 * std::sin(phase * 2 * pi());
        auto sail = [fill](cairo_t* c) {
            cairo_move_to(c, 4, -48);
            cairo_curve_to(c, 4 + 30 * fill, -36, 4 + 32 * fill, -14, 4, 0);
            cairo_close_path(c);
        };
        body(cr, sail, [](cairo_t* c) { fillV(c, col::white, col::cream, -48, 0); });
        auto jib = [fill](cairo_t* c) {
            cairo_move_to(c, -4, -44);
            cairo_curve_to(c, -4 - 22 * fill, -30, -4 - 26 * fill, -10, -4, -2);
            cairo_close_path(c);
        };
        body(cr, jib, [](cairo_t* c) { fillV(c, col::cream, hex(0xFFE0B2), -44, 0); });
    } else {
        auto roll = [](cairo_t* c) { roundRect(c, -2, -40, 28, 6, 3); };
        body(cr, roll, [](cairo_t* c) { fillV(c, col::cream, hex(0xFFE0B2), -40, -34); });
    }
    // Flag.
    const double wave = std::sin(phase * 4 * pi() + horn * 6);
    // Upper and lower edges shift by the same amount at each control point, so the cloth stays 8
    // high while it waves.
    auto flag = [wave](cairo_t* c) {
        cairo_move_to(c, 3, -52);
        cairo_curve_to(c, 10, -56 + wave * 2, 14, -50 - wave * 2, 20, -53);
        cairo_line_to(c, 20, -45);
        cairo_curve_to(c, 14, -42 - wave * 2, 10, -48 + wave * 2, 3, -44);
        cairo_close_path(c);
    };
    body(cr, flag, [](cairo_t* c) { fillV(c, col::apple, hex(0xB71C1C), -53, -44); }, 1, kLine * 0.8);
    auto hull = [](cairo_t* c) {
        cairo_move_to(c, -58, 4);
        cairo_line_to(c, 58, 4);
        cairo_curve_to(c, 52, 22, 40, 28, 30, 28);
        cairo_line_to(c, -36, 28);
        cairo_curve_to(c, -46, 28, -54, 20, -58, 4);
        cairo_close_path(c);
    };
    body(cr, hull, [](cairo_t* c) { fillV(c, hex(0xEF5350), hex(0xB71C1C), 4, 28); });
    cairo_new_path(cr);
    cairo_rectangle(cr, -54, 9, 108, 4);
    setColor(cr, col::white, 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        auto port = [i](cairo_t* c) { ellipse(c, -24 + i * 24, 19, 3.5, 3.5); };
        bodyR(cr, port, hex(0xE1F5FE), hex(0x4FC3F7), -25 + i * 24, 18, 5, 1, 1.6);
    }
    // Funnel with a puff of steam when it toots.
    auto funnel = [](cairo_t* c) { roundRect(c, -40, -16, 12, 20, 2); };
    body(cr, funnel, [](cairo_t* c) { fillV(c, hex(0xFFD54F), hex(0xF9A825), -16, 4); });
    if (horn > 0) {
        for (int i = 0; i < 3; ++i) {
            // Three puffs a third of a cycle apart: horn = 0.5 gives u = 0.5, 0.83 and 0.16. Each
            // fades by 1 - u, so it has vanished by the time it wraps round to the funnel.
            const double u = std::fmod(horn + i * 0.33, 1.0);
            auto puff = [=](cairo_t* c) { ellipse(c, -34 - 10 * u, -22 - 24 * u, 5 + 6 * u, 4 + 5 * u); };
            bodyR(cr, puff, col::white, hex(0xCFD8DC), -36, -30, 10, 1 - u, 1.6);
        }
    }
    // Ends the bob and tilt here, so the foam drawn next does not rock with the ship.
    cairo_restore(cr);
}

void lighthouse(cairo_t* cr, double beamAngle, double flash)
{
    // Beam behind the tower.
    cairo_save(cr);
    cairo_translate(cr, 0, -52);
    for (int s = -1; s <= 1; s += 2) {
        const double a = beamAngle + (s < 0 ? pi() : 0);
        // The cosine shortens the beam as it turns towards or away from the viewer: 64 long at
        // angle 0 and 8 at a quarter turn. Together with the 0.35 squeeze in y this makes a flat
        // wedge look like a rotating light.
        const double len = 56 * std::abs(std::cos(beamAngle)) + 8;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a - 0.18) * len, std::sin(a - 0.18) * len * 0.35 - 4);
        cairo_line_to(cr, std::cos(a + 0.18) * len, std::sin(a + 0.18) * len * 0.35 + 4);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.96, 0.6, 0.55 + 0.35 * flash);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // One path serves three uses: the filled body, the clip for the red bands and the final
    // outline.
    auto tower = [](cairo_t* c) {
        cairo_move_to(c, -12, -44);
        cairo_line_to(c, 12, -44);
        cairo_line_to(c, 18, 66);
        cairo_line_to(c, -18, 66);
        cairo_close_path(c);
    };
    body(cr, tower, [](cairo_t* c) { fillV(c, col::white, hex(0xE0E0E0), -44, 66); });
    cairo_save(cr);
    cairo_new_path(cr);
    tower(cr);
    // The bands are plain rectangles wider than the tower, and the clip trims them to its slanting
    // sides. The save and restore around it are needed because a cairo clip can otherwise not be
    // widened again.
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, -20, -30 + i * 34, 40, 14);
        setColor(cr, col::apple);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The bands have painted over the inner half of the outline, so it is stroked once more.
    cairo_new_path(cr);
    tower(cr);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    auto lamp = [](cairo_t* c) { roundRect(c, -9, -62, 18, 18, 3); };
    bodyR(cr, lamp, col::white, mix(hex(0xFFEE58), col::white, flash), 0, -53, 12);
    auto roof = [](cairo_t* c) {
        cairo_move_to(c, -13, -62);
        cairo_line_to(c, 0, -74);
        cairo_line_to(c, 13, -62);
        cairo_close_path(c);
    };
    body(cr, roof, [](cairo_t* c) { fillV(c, hex(0xE53935), hex(0xB71C1C), -74, -62); });
    auto rail = [](cairo_t* c) { roundRect(c, -15, -45, 30, 4, 1.5); };
    body(cr, rail, [](cairo_t* c) { fillV(c, hex(0x616161), hex(0x212121), -45, -41); }, 1, 1.6, false);
    // Drawn last so that the flare lies over lamp, roof and rail; its size grows from 10 to 22
    // with the flash.
    if (flash > 0) star(cr, 0, -53, 10 + 12 * flash, flash, hex(0xFFF9C4), flash);
}

}  // namespace

void addEmbankmentScenery(std::vector<SetDef>& out)
{
    std::vector<SeqDef> bank;
    bank.push_back(boxed({"aoEMlighthouseAction", 8, "light_action", [](cairo_t* cr, const Frame& f) {
                              lighthouse(cr, f.loopT * 2 * pi(), std::sin(pi() * f.t));
                          }, {}, {}}, {120, 160}));
    // At a quarter turn the beam is so short that both wedges lie behind the lamp, which leaves a
    // steady light with a small flare.
    bank.push_back(boxed({"aoEMlighthouseDone", 1, "light_done",
                          [](cairo_t* cr, const Frame&) { lighthouse(cr, pi() / 2, 0.3); }, {}, {}},
                         {120, 160}));
    bank.push_back(boxed({"aoEMlighthouseStart", 12, "light_start",
                          [](cairo_t* cr, const Frame& f) { lighthouse(cr, f.loopT * 2 * pi(), 0); }, {}, {}},
                         {120, 160}));
    bank.push_back(boxed({"aoEMshipAction", 10, "ship_action", [](cairo_t* cr, const Frame& f) {
                              wake(cr, f.loopT, false);
                              // The horn value starts at 0.05, because 0 would mean no steam on
                              // the first frame.
                              ship(cr, f.loopT, 0.05 + 0.95 * f.t, false);
                              wake(cr, f.loopT, true);
                          }, {}, {}}, {160, 120}));
    bank.push_back(boxed({"aoEMshipDone", 1, "ship_done", [](cairo_t* cr, const Frame&) {
                              wake(cr, 0, false);
                              // Phase 0 puts the bob at zero and leaves a slight tilt; the sails
                              // are rolled up and no steam rises.
                              ship(cr, 0, 0, true);
                              wake(cr, 0, true);
                          }, {}, {}}, {160, 120}));
    bank.push_back(boxed({"aoEMshipStart", 12, "ship_start", [](cairo_t* cr, const Frame& f) {
                              wake(cr, f.loopT, false);
                              ship(cr, f.loopT, 0, false);
                              wake(cr, f.loopT, true);
                          }, {}, {}}, {160, 120}));
    // The set's box matches the ship; the lighthouse sequences carry their own upright box through
    // boxed.
    out.push_back(doubledSet("aoEmbarkment", {1024, 1024}, {160, 120}, std::move(bank)));
}

}  // namespace animgen
