// Drawing helpers shared by every sprite set: outlined gradient shapes with a soft drop
// shadow, eyes, easing, over the look the pictures share. Everything is drawn in logical
// units around the frame box's centre; the caller has already scaled by the resolution.
#pragma once

#include <cairo.h>

#include <functional>

#include "Look.h"

namespace art {

// The palette (col::), the outline width and the shared shapes.
using namespace look;

using PathFn = std::function<void(cairo_t*)>;

// Fills the path with a vertical (top light, bottom dark) gradient spanning y0..y1.
void fillV(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double a = 1.0);
// Fills the path with a radial gradient lit from (lx, ly).
void fillR(cairo_t* cr, Rgb light, Rgb dark, double lx, double ly, double r, double a = 1.0);

// The standard body: soft shadow, gradient fill, dark outline. `fill` fills the current
// path (keeping it); `alpha` fades the whole body.
void body(cairo_t* cr, const PathFn& path, const std::function<void(cairo_t*)>& fill,
          double alpha = 1.0, double line = kLine, bool shadow = true);
// Shorthand: a body filled with a radial gradient lit from the upper left.
void bodyR(cairo_t* cr, const PathFn& path, Rgb light, Rgb dark, double cx, double cy, double r,
           double alpha = 1.0, double line = kLine);

// A cartoon eye: white with outline and a pupil looking along (lookX, lookY) in -1..1;
// `open` 0 is shut (a curved line), 1 wide open.
void eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY, double open = 1.0,
         double alpha = 1.0);
// A small glossy highlight.
void gloss(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.55);
// A five-pointed star.
void star(cairo_t* cr, double x, double y, double r, double rot, Rgb c, double alpha = 1.0);
// A leaf from (x, y) pointing along `angle` radians, `len` long.
void leaf(cairo_t* cr, double x, double y, double len, double angle, double alpha = 1.0);

// Easing and small maths.
double clamp01(double t);
double lerp(double a, double b, double t);
double easeOut(double t);
double easeIn(double t);
double easeInOut(double t);
double easeOutBack(double t);
double seg(double t, double a, double b);  // 0..1 while t runs from a to b
double pi();

}  // namespace art
