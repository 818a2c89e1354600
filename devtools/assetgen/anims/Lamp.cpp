/*
 * Builds a lamp's four sequences around one drawing function, which each entry copies and calls
 * with its own glow and flare.
 */
#include "Lamp.h"

#include <cmath>

#include "Art.h"

namespace animgen {

using namespace art;

std::vector<SeqDef> lampSeqs(const std::string& n, LampFn draw)
{
    return {
        {n + "Finish", 1, "finish", [draw](cairo_t* cr, const Frame&) { draw(cr, 0, 0); }, {}, {}},
        {n + "Fix", 8, "fix",
         [draw](cairo_t* cr, const Frame& f) { draw(cr, 1, std::sin(pi() * f.t) * (1 - 0.4 * f.t)); }, {}, {}},
        {n + "Flicker", 10, "flicker",
         [draw](cairo_t* cr, const Frame& f) {
             // Indexed by frame; the uneven values make the sputter, and the remainder keeps the
             // index inside the table.
             static const double on[] = {1, 0.2, 0.9, 0, 0.7, 0.1, 0.8, 0, 0.4, 0};
             draw(cr, on[f.i % 10], 0);
         },
         {}, {}},
        {n + "Start", 8, "start",
         [draw](cairo_t* cr, const Frame& f) { draw(cr, 0.85 + 0.15 * std::sin(f.loopT * 2 * pi()), 0); }, {}, {}},
    };
}

}  // namespace animgen
