// Effects: the puff of death over a squashed creature.
#include "Art.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

// A cloud of round puffs that bursts out, swirls and thins away, with a few stars.
void drawDeathPuff(cairo_t* cr, const Frame& f)
{
    const double t = f.t;
    const double grow = easeOutBack(seg(t, 0, 0.35));
    const double fade = 1 - seg(t, 0.6, 1);
    const double drift = -6 * seg(t, 0.3, 1);
    const int puffs = 7;
    for (int i = 0; i < puffs; ++i) {
        const double ang = i * 2 * pi() / puffs + 0.6 * t;
        const double d = (10 + 10 * seg(t, 0.2, 1)) * grow;
        const double r = (9 + 2 * (i % 3)) * grow * (1 - 0.45 * seg(t, 0.55, 1));
        const double x = std::cos(ang) * d, y = std::sin(ang) * d * 0.85 + drift;
        auto path = [=](cairo_t* c) { ellipse(c, x, y, r, r); };
        bodyR(cr, path, pal::white, mix(pal::cream, hex(0xBCAAA4), 0.5), x - r * 0.4, y - r * 0.4, r * 1.6,
              fade, kLine * 0.8);
    }
    if (t < 0.6) {
        auto core = [=](cairo_t* c) { ellipse(c, 0, drift, 11 * grow, 10 * grow); };
        bodyR(cr, core, pal::white, pal::cream, -3, drift - 3, 14, 1 - seg(t, 0.4, 0.6), kLine * 0.8);
    }
    for (int i = 0; i < 4; ++i) {
        const double ang = i * pi() / 2 + pi() / 4 + t * 1.5;
        const double d = 10 + 20 * easeOut(seg(t, 0.1, 0.8));
        star(cr, std::cos(ang) * d, std::sin(ang) * d + drift, 4.5 * (1 - seg(t, 0.7, 1)) * grow, t * 3,
             pal::banana, fade);
    }
}

}  // namespace

void addEffectSets(std::vector<SetDef>& out)
{
    SetDef death;
    death.name = "aoDeath";
    death.sheet1 = {256, 256};
    death.sheet2 = {512, 512};
    death.box1 = {70, 70};
    death.box2 = {140, 140};
    death.seqs = {{"idle", 19, "death", drawDeathPuff, {}, {}}};
    out.push_back(std::move(death));
}

}  // namespace animgen
