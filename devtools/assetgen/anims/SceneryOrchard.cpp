// The orchard's scenery, the set aoOrchard: a robin on the fence, aoORrobin (box 80x80, its
// feet at (0, +22) from the box's centre): Start (sitting, bobbing), Sing (the tap window:
// it sings), Fly (tapped: it flies off) and Gone (the empty fence, its final look until it
// comes back).
#include "Art.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

constexpr Rgb kBack = hex(0x8D6E63), kBackDark = hex(0x5D4037), kBreast = hex(0xFF7043), kBreastDark = hex(0xD84315);
constexpr Rgb kBeak = hex(0xFFB300);

// A note of music rising from the beak.
void note(cairo_t* cr, double x, double y, double size, double alpha)
{
    if (alpha <= 0) return;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    ellipse(cr, 0, 0, size * 0.55, size * 0.4);
    cairo_restore(cr);
    setColor(cr, col::outline, alpha);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + size * 0.45, y - size * 0.1);
    cairo_line_to(cr, x + size * 0.45, y - size * 1.6);
    cairo_curve_to(cr, x + size * 1.1, y - size * 1.3, x + size * 1.2, y - size * 0.9, x + size * 0.9, y - size * 0.6);
    cairo_set_line_width(cr, size * 0.22);
    cairo_stroke(cr);
}

// The robin facing left. `open` opens the beak (0..1), `flap` raises the wing (-1..1),
// `blink` shuts the eye.
void robin(cairo_t* cr, double open, double flap, bool blink, bool perched)
{
    if (perched) {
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
    }
    auto tail = [](cairo_t* c) {
        cairo_move_to(c, 10, 4);
        cairo_line_to(c, 27, -4);
        cairo_line_to(c, 27, 4);
        cairo_line_to(c, 12, 11);
        cairo_close_path(c);
    };
    body(cr, tail, [](cairo_t* c) { fillV(c, kBack, kBackDark, -4, 11); });
    auto trunk = [](cairo_t* c) { ellipse(c, 0, 5, 15, 12); };
    body(cr, trunk, [](cairo_t* c) { fillR(c, hex(0xA1887F), kBackDark, -4, -2, 18); });
    // The red breast.
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 5, 15, 12);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, -9, 8, 11, 10);
    fillR(cr, kBreast, kBreastDark, -12, 4, 12);
    cairo_restore(cr);
    auto head = [](cairo_t* c) { ellipse(c, -10, -8, 9, 9); };
    body(cr, head, [](cairo_t* c) { fillR(c, hex(0xA1887F), kBackDark, -13, -11, 11); });
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, -10, -8, 9, 9);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, -15, -4, 7, 7);
    setColor(cr, kBreast);
    cairo_fill(cr);
    cairo_restore(cr);
    // The beak: two halves that part as it sings.
    for (int half : {-1, 1}) {
        const double tip = -8 + half * open * 3.5;
        auto beak = [half, tip](cairo_t* c) {
            cairo_move_to(c, -18, -8 + half * 0.2);
            cairo_line_to(c, -25, tip);
            cairo_line_to(c, -18, -8 + half * 2.5);
            cairo_close_path(c);
        };
        body(cr, beak, [](cairo_t* c) { fillV(c, hex(0xFFE082), kBeak, -11, -5); }, 1, 1.3, false);
    }
    eye(cr, -12, -11, 2.6, -0.6, 0, blink ? 0 : 1);
    // The wing over the back.
    cairo_save(cr);
    cairo_translate(cr, 3, 2);
    cairo_rotate(cr, -0.9 * flap);
    auto wing = [](cairo_t* c) {
        cairo_move_to(c, -7, -2);
        cairo_curve_to(c, -2, -9, 12, -7, 16, 2);
        cairo_curve_to(c, 10, 6, -2, 6, -7, -2);
        cairo_close_path(c);
    };
    body(cr, wing, [](cairo_t* c) { fillV(c, kBack, kBackDark, -8, 6); }, 1, 1.8, false);
    cairo_restore(cr);
}

}  // namespace

void addOrchardScenery(std::vector<SetDef>& out)
{
    std::vector<SeqDef> orchard = {
        {"aoORrobinFly", 10, "robin_fly",
         [](cairo_t* cr, const Frame& f) {
             // Up and away to the upper right, smaller as it goes.
             const double t = easeIn(f.t);
             cairo_save(cr);
             cairo_translate(cr, 26 * t, -26 * t);
             cairo_scale(cr, 1 - 0.45 * t, 1 - 0.45 * t);
             cairo_push_group(cr);
             robin(cr, 0, std::sin(f.i * pi() / 1.5) > 0 ? 1 : -0.6, false, false);
             cairo_pop_group_to_source(cr);
             cairo_paint_with_alpha(cr, 1 - seg(f.t, 0.6, 1));
             cairo_restore(cr);
         },
         {}, {}},
        {"aoORrobinGone", 1, "robin_gone", {}, {}, {}},
        {"aoORrobinSing", 10, "robin_sing",
         [](cairo_t* cr, const Frame& f) {
             robin(cr, 0.5 + 0.5 * std::sin(f.t * 6 * pi()), 0.15, false, true);
             for (int k = 0; k < 3; ++k) {
                 const double u = seg(f.t, k * 0.25, k * 0.25 + 0.6);
                 if (u <= 0 || u >= 1) continue;
                 note(cr, -26 - 8 * u + k * 4, -16 - 22 * u, 5, std::sin(pi() * u));
             }
         },
         {}, {}},
        {"aoORrobinStart", 8, "robin_start",
         [](cairo_t* cr, const Frame& f) {
             cairo_save(cr);
             cairo_translate(cr, 0, -1.2 * std::abs(std::sin(f.loopT * 2 * pi())));
             robin(cr, 0, 0, f.i == 5, true);
             cairo_restore(cr);
         },
         {}, {}},
    };
    out.push_back(doubledSet("aoOrchard", {256, 256}, {80, 80}, std::move(orchard)));
}

}  // namespace animgen
