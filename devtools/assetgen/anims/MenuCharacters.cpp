// The rating screen's six figures: the four fruits with faces, the fly and the worm, each
// with a short "Static" settle and an "Idle1" fidget. The screen shows them as drawn, so
// the ones at the left edge (apple, pear) look right, towards the middle of the screen,
// and the others look left.
#include "Art.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

constexpr double kFruitScale = 1.32;

// Fruit figure in a 110-point box, standing on the box's lower part.
void fruitInBox(cairo_t* cr, int fruit, bool lookRight, double sx, double sy, double rot, double dy, double blink)
{
    cairo_save(cr);
    cairo_translate(cr, 0, 50 - kFruitScale * 41.5);
    cairo_scale(cr, kFruitScale * (lookRight ? -1 : 1), kFruitScale);
    fruitFigure(cr, fruit, sx, sy, rot, dy, true, blink);
    cairo_restore(cr);
}

DrawFn fruitStatic(int fruit, bool right)
{
    return [=](cairo_t* cr, const Frame& f) {
        // A small settling wobble, dying away.
        const double b = 0.05 * std::cos(2.2 * pi() * f.t) * (1 - 0.6 * f.t);
        fruitInBox(cr, fruit, right, 1 - b, 1 + b, 0, 0, 0);
    };
}

DrawFn fruitIdle(int fruit, bool right)
{
    // A happy hop with a wink.
    return [=](cairo_t* cr, const Frame& f) {
        const double p = f.loopT;
        const double squash = 0.14 * std::sin(pi() * seg(p, 0, 0.2)) + 0.1 * std::sin(pi() * seg(p, 0.75, 1));
        const double st = 1 - squash + 0.1 * std::sin(pi() * seg(p, 0.2, 0.75));
        const double hop = -9 * std::sin(pi() * seg(p, 0.2, 0.75));
        const double blink = (f.i == 5 || f.i == 6) ? 1 : 0;
        fruitInBox(cr, fruit, right, 1 / std::sqrt(st), st, 0.12 * std::sin(2 * pi() * p), hop, blink);
    };
}

SetDef figureSet(const std::string& name, DrawFn still, DrawFn idle)
{
    return doubledSet(name, {512, 512}, {110, 110},
                      {
                          {"Idle1", 12, "idle", std::move(idle), {}, {}},
                          {"Static", 4, "static", std::move(still), {}, {}},
                      });
}

}  // namespace

void addMenuSets(std::vector<SetDef>& out)
{
    out.push_back(figureSet("aoMenuAple", fruitStatic(0, true), fruitIdle(0, true)));
    out.push_back(figureSet("aoMenuBannana", fruitStatic(1, false), fruitIdle(1, false)));
    out.push_back(figureSet("aoMenuOrange", fruitStatic(2, false), fruitIdle(2, false)));
    out.push_back(figureSet("aoMenuPear", fruitStatic(3, true), fruitIdle(3, true)));
    out.push_back(figureSet(
        "aoMenuFly", [](cairo_t* cr, const Frame& f) { flyFigure(cr, f.loopT, 1.75, -2 * std::sin(pi() * f.t), 0); },
        [](cairo_t* cr, const Frame& f) {
            // A buzzing swoop and back.
            flyFigure(cr, f.loopT * 3, 1.75, -10 * std::sin(pi() * f.loopT), 0.35 * std::sin(2 * pi() * f.loopT));
        }));
    out.push_back(figureSet(
        "aoMenuWorm", [](cairo_t* cr, const Frame& f) { wormFigure(cr, f.loopT * 0.25, 2.0, 8, 0); },
        [](cairo_t* cr, const Frame& f) {
            // Rears its head up to wave, then settles.
            wormFigure(cr, f.loopT, 2.0, 8 - 6 * std::sin(pi() * f.loopT), 2 * std::sin(pi() * f.loopT));
        }));
}

}  // namespace animgen
