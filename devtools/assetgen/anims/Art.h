// Drawing helpers shared by every sprite set: the palette of the game's look, outlined
// gradient shapes with a soft drop shadow, eyes, easing. Everything is drawn in logical
// units around the frame box's centre; the caller has already scaled by the resolution.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v)
{
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t);

namespace pal {
inline constexpr Rgb outline = hex(0x3E2723);
inline constexpr Rgb leafLight = hex(0x66BB6A), leafDark = hex(0x2E7D32);
inline constexpr Rgb grass = hex(0x9CCC65);
inline constexpr Rgb woodLight = hex(0xA1887F), woodDark = hex(0x5D4037);
inline constexpr Rgb apple = hex(0xE53935), appleHi = hex(0xFF8A80);
inline constexpr Rgb banana = hex(0xFFD54F), bananaDark = hex(0xF9A825);
inline constexpr Rgb orange = hex(0xFB8C00), orangeLight = hex(0xFFB74D);
inline constexpr Rgb pear = hex(0xC0CA33), pearLight = hex(0xDCE775);
inline constexpr Rgb worm = hex(0xF48FB1), wormDark = hex(0xEC407A);
inline constexpr Rgb flyBody = hex(0x455A64), flyWing = hex(0xE1F5FE);
inline constexpr Rgb beetle = hex(0x6A1B9A), beetleLight = hex(0xAB47BC);
inline constexpr Rgb dragon = hex(0x43A047), dragonBelly = hex(0xFFCA28);
inline constexpr Rgb scorpion = hex(0x8D6E63), scorpionHi = hex(0xFF7043);
inline constexpr Rgb wasp = hex(0xFDD835), waspStripe = hex(0x212121);
inline constexpr Rgb cream = hex(0xFFF8E1), panelBorder = hex(0xF57C00);
inline constexpr Rgb soil = hex(0x795548), soilDark = hex(0x4E342E);
inline constexpr Rgb white = hex(0xFFFFFF);
}  // namespace pal

inline constexpr double kLine = 2.5;  // outline width in logical units

using PathFn = std::function<void(cairo_t*)>;

void color(cairo_t* cr, Rgb c, double a = 1.0);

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

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);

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
