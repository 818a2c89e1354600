#pragma once
// The level backgrounds, one painter a backdrop (Scene<Name>.cpp), and the pieces they
// share. Each paints the whole 480x320 scene in logical units. Scenery uses thinner, softer
// outlines than the figures so that fruits and creatures stand out over it; the middle of
// each scene stays calm, where play happens.
//
// To add a backdrop: its painter in a file of its own, its name in the table in Scenes.cpp,
// and its picture and two level-list icons in manifest.txt.
#include <cairo.h>

#include "Figures.h"

namespace pic::scene {

constexpr double W = 480, H = 320;

void orchard(cairo_t* cr);
void town(cairo_t* cr);
void sea(cairo_t* cr);
void night(cairo_t* cr);
void farm(cairo_t* cr);
void greenhouse(cairo_t* cr);

// A sky gradient from the top down to y1.
void sky(cairo_t* cr, Rgb top, Rgb low, double y1 = H);
void sun(cairo_t* cr, double cx, double cy, double r);
// A band of hills: the upper edge is a sum of waves around baseY.
void hills(cairo_t* cr, double baseY, double amp, double freq, double phase, Rgb top, Rgb low, double line = 1.2,
           double bottom = H);
void grassTufts(cairo_t* cr, double y0, double y1, int n, Rgb c, Rng& rng);
void flowers(cairo_t* cr, double y0, double y1, int n, Rng& rng);
void house(cairo_t* cr, double x, double groundY, double w, double h, Rgb wall, Rgb roof, bool lit);
void fallingLeaves(cairo_t* cr, int n, Rng& rng);

}  // namespace pic::scene
