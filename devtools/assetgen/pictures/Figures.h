#pragma once
// Small figures used on many pictures: fruits, creatures, trees, icons.
// Sizes are radii or heights in logical units around the given centre.
#include <cairo.h>

#include "Paint.h"

namespace pic {

void drawApple(cairo_t* cr, double cx, double cy, double r);
void drawPear(cairo_t* cr, double cx, double cy, double r);
void drawOrange(cairo_t* cr, double cx, double cy, double r);
void drawBanana(cairo_t* cr, double cx, double cy, double r, double angle = 0);
void drawLeaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c = col::leaf, Rgb dark = col::leafDark);
void drawWorm(cairo_t* cr, double cx, double cy, double r);
void drawFly(cairo_t* cr, double cx, double cy, double r);
// The four looks of the biter as the sprite sets draw them, facing left; r is half the width.
void drawBeetle(cairo_t* cr, double cx, double cy, double r);
void drawDragon(cairo_t* cr, double cx, double cy, double r);
void drawScorpion(cairo_t* cr, double cx, double cy, double r);
void drawWasp(cairo_t* cr, double cx, double cy, double r);

// Scenery as the sprite sets draw it. The robin faces left, r half its width; the cart
// stands on its wheels around (cx, cy), r half its body's width; the street lamp is h high,
// its light on at `glow` 0..1.
void drawRobin(cairo_t* cr, double cx, double cy, double r, bool singing);
void drawCart(cairo_t* cr, double cx, double cy, double r);
void drawStreetLamp(cairo_t* cr, double cx, double cy, double h, double glow);

void drawCloud(cairo_t* cr, double cx, double cy, double w, double alpha = 0.95);
// A round-crowned tree standing on groundY; `fruit` colours the dots, or none when alpha 0.
void drawTree(cairo_t* cr, double x, double groundY, double h, Rgb crown, Rgb crownDark, Rgb fruit,
              double fruitAlpha, Rng& rng);
void drawBushClump(cairo_t* cr, double x, double groundY, double w, double h, Rgb c, Rgb dark);
void drawFence(cairo_t* cr, double x0, double x1, double groundY, double h, Rgb c);

void drawStar(cairo_t* cr, double cx, double cy, double r, bool filled);
void drawHeart(cairo_t* cr, double cx, double cy, double r);
void drawClockFace(cairo_t* cr, double cx, double cy, double r, double handDeg);
void drawBomb(cairo_t* cr, double cx, double cy, double r);
void drawShieldBadge(cairo_t* cr, double cx, double cy, double r);
void drawThumb(cairo_t* cr, double cx, double cy, double r);
void drawTick(cairo_t* cr, double cx, double cy, double r, Rgb c);
void drawCross(cairo_t* cr, double cx, double cy, double r, Rgb c);
// Cracked glass from the struck point (cx, cy): jagged rays up to `reach` long, a few
// branches and broken rings; `weight` is the width of the rays at their start.
void drawCrack(cairo_t* cr, double cx, double cy, double reach, int rays, Rng& rng, double weight);

}  // namespace pic
