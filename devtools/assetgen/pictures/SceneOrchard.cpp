// The apple orchard on rolling hills under a blue sky.
#include <cmath>

#include "Scenes.h"

namespace pic::scene {

void orchard(cairo_t* cr) {
    Rng rng(11);
    sky(cr, col::skyTop, col::skyLow);
    sun(cr, 400, 52, 24);
    drawCloud(cr, 90, 50, 70);
    drawCloud(cr, 250, 32, 52, 0.85);
    drawCloud(cr, 335, 95, 40, 0.75);
    hills(cr, 170, 16, 0.012, 0.5, mix(col::grass, col::skyTop, 0.45), mix(col::grass, col::skyLow, 0.3));
    // Mixing sky colour into the leaves makes this row look distant. Tree sizes grow from 34 here
    // to 62 and then about 200, each row painted after a nearer ridge.
    for (double x = 20; x < W; x += 34) drawTree(cr, x + rng.range(-5, 5), 178 + rng.range(-4, 6), 34, mix(col::leaf, col::skyTop, 0.3), mix(col::leafDark, col::skyTop, 0.3), col::apple, 0.7, rng);
    hills(cr, 205, 12, 0.009, 2.0, col::grass, mix(col::grass, col::leafDark, 0.35));
    for (double x = 0; x < W; x += 58) drawTree(cr, x + rng.range(-8, 8), 214 + rng.range(-3, 3), 62, col::leaf, col::leafDark, col::apple, 0.95, rng);
    drawFence(cr, 0, W, 246, 20, hex(0xD7B98E));
    hills(cr, 262, 6, 0.015, 1.0, mix(col::grass, col::white, 0.1), mix(col::grass, col::leafDark, 0.25));
    grassTufts(cr, 268, 318, 70, col::leafDark, rng);
    flowers(cr, 270, 316, 26, rng);
    // The two framing trees come last, in front of everything. Their feet, at 330 and 336, lie
    // lower than the tufts and flowers, which end at 318 and 316.
    drawTree(cr, -10, 330, 200, col::leaf, col::leafDark, col::apple, 1.0, rng);
    drawTree(cr, 492, 336, 190, col::leaf, col::leafDark, col::apple, 1.0, rng);
}

}  // namespace pic::scene
