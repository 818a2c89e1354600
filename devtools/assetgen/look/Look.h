// The game's look, shared by the pictures and the sprite sets: the palette, the outline
// width and the few shapes both draw with. Everything is in logical units; the caller has
// already scaled the context by the resolution factor.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace look {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v)
{
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t);

namespace col {
inline constexpr Rgb outline = hex(0x3E2723);
inline constexpr Rgb skyTop = hex(0x8FD3F4), skyLow = hex(0xFFF3C4);
inline constexpr Rgb leaf = hex(0x66BB6A), leafDark = hex(0x2E7D32);
inline constexpr Rgb grass = hex(0x9CCC65);
inline constexpr Rgb wood = hex(0xA1887F), woodDark = hex(0x5D4037);
inline constexpr Rgb soil = hex(0x795548), soilDark = hex(0x4E342E);
inline constexpr Rgb apple = hex(0xE53935), appleHi = hex(0xFF8A80);
inline constexpr Rgb banana = hex(0xFFD54F), bananaDark = hex(0xF9A825);
inline constexpr Rgb orange = hex(0xFB8C00), orangeHi = hex(0xFFB74D);
inline constexpr Rgb pear = hex(0xC0CA33), pearHi = hex(0xDCE775);
inline constexpr Rgb worm = hex(0xF48FB1), wormDark = hex(0xEC407A);
inline constexpr Rgb flyBody = hex(0x455A64), flyWing = hex(0xE1F5FE);
inline constexpr Rgb beetle = hex(0x6A1B9A), beetleHi = hex(0xAB47BC);
inline constexpr Rgb dragon = hex(0x43A047), dragonBelly = hex(0xFFCA28);
inline constexpr Rgb scorpion = hex(0x8D6E63), scorpionHi = hex(0xFF7043);
inline constexpr Rgb wasp = hex(0xFDD835), waspStripe = hex(0x212121);
inline constexpr Rgb cream = hex(0xFFF8E1), panelBorder = hex(0xF57C00);
inline constexpr Rgb btnTop = hex(0xFFB74D), btnLow = hex(0xF57C00);
inline constexpr Rgb btnPressTop = hex(0xF57C00), btnPressLow = hex(0xE65100);
inline constexpr Rgb white = hex(0xFFFFFF);
inline constexpr Rgb ink = hex(0x3D2816);  // dark brown of the screens' texts (61, 40, 22)
}  // namespace col

inline constexpr double kLine = 2.5;  // outline width at 1x

void setColor(cairo_t* cr, Rgb c, double a = 1.0);

// Sets as the source a glow of c about (cx, cy): `alpha` out to r0, fading to nothing at r1.
void setGlow(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb c, double alpha);

// Path pieces: an ellipse (nothing when a radius is not positive) and a rectangle with
// corners rounded by r (at most half its width or height).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);

// A leg or feeler from (x0, y0) bent at (x1, y1) to (x2, y2), w wide and outlined.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Rgb c, double w = 2.2,
          double alpha = 1.0);

// A part of a figure: the path made by `path`, with a soft shadow (when `shadow`), a radial
// gradient lit from (lx, ly) out to r, and the dark outline `line` wide.
void part(cairo_t* cr, const std::function<void()>& path, Rgb light, Rgb dark, double lx, double ly, double r,
          double line = kLine, bool shadow = true);

// Strokes the current path `width` wide in c over a dark outline `outlineWidth` wide; the
// path is consumed.
void outlinedStroke(cairo_t* cr, Rgb c, double width, double outlineWidth, double alpha = 1.0);

}  // namespace look
