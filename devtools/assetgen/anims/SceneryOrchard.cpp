// The orchard's scenery, the set aoOrchard: a robin on the fence, aoORrobin (box 80x80, its
// feet at (0, +22) from the box's centre): Start (sitting, bobbing), Sing (the tap window:
// it sings), Fly (tapped: it flies off) and Gone (the empty fence, its final look until it
// comes back).
#include "Art.h"
#include "Robin.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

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
                 musicNote(cr, -26 - 8 * u + k * 4, -16 - 22 * u, 5, std::sin(pi() * u));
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
