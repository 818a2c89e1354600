#pragma once
// Drawing helpers shared by every picture: the palette, outlined shapes, gradients,
// shadows and lettering in the game font. Everything is in logical units; the caller
// has already scaled the context by the resolution factor.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace pic {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);

// The shared look.
namespace col {
constexpr Rgb outline = hex(0x3E2723);
constexpr Rgb skyTop = hex(0x8FD3F4), skyLow = hex(0xFFF3C4);
constexpr Rgb leaf = hex(0x66BB6A), leafDark = hex(0x2E7D32);
constexpr Rgb grass = hex(0x9CCC65);
constexpr Rgb wood = hex(0xA1887F), woodDark = hex(0x5D4037);
constexpr Rgb apple = hex(0xE53935), appleHi = hex(0xFF8A80);
constexpr Rgb banana = hex(0xFFD54F), bananaDark = hex(0xF9A825);
constexpr Rgb orange = hex(0xFB8C00), orangeHi = hex(0xFFB74D);
constexpr Rgb pear = hex(0xC0CA33), pearHi = hex(0xDCE775);
constexpr Rgb worm = hex(0xF48FB1), wormDark = hex(0xEC407A);
constexpr Rgb flyBody = hex(0x455A64), flyWing = hex(0xE1F5FE);
constexpr Rgb beetle = hex(0x6A1B9A), beetleHi = hex(0xAB47BC);
constexpr Rgb dragon = hex(0x43A047), dragonBelly = hex(0xFFCA28);
constexpr Rgb scorpion = hex(0x8D6E63), scorpionHi = hex(0xFF7043);
constexpr Rgb wasp = hex(0xFDD835), waspStripe = hex(0x212121);
constexpr Rgb cream = hex(0xFFF8E1), panelBorder = hex(0xF57C00);
constexpr Rgb btnTop = hex(0xFFB74D), btnLow = hex(0xF57C00);
constexpr Rgb btnPressTop = hex(0xF57C00), btnPressLow = hex(0xE65100);
constexpr Rgb white = hex(0xFFFFFF);
constexpr Rgb ink = hex(0x3D2816);  // dark brown of the screens' texts (61, 40, 22)
}  // namespace col

constexpr double kLine = 2.5;  // outline width at 1x

void setColor(cairo_t* cr, Rgb c, double a = 1.0);
// Vertical linear gradient from y0 to y1 as the source.
void setVGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb low, double a = 1.0);
void setRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer);

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fill the current path with the current source and stroke it in the outline colour;
// the path is consumed.
void fillAndOutline(cairo_t* cr, double width = kLine);
void strokeOutline(cairo_t* cr, double width = kLine);
// A soft drop shadow of the current path (kept), offset down and right.
void dropShadow(cairo_t* cr, double dx = 1.5, double dy = 2.5, double alpha = 0.28);

// Lettering in the game font (bold, rounded). The text is fitted into the box
// (x, y, w, h), centred, at most `size` high; `lines` split on '\n'.
struct Letter {
    double size = 16;            // wanted font size; shrinks to fit
    Rgb fill = col::white;
    double fillAlpha = 1.0;
    bool outlined = true;        // dark outline around each glyph
    Rgb stroke = col::outline;
    double strokeWidth = 0;      // 0: chosen from the size
    bool shadow = true;
    double align = 0.5;          // 0 left, 0.5 centre, 1 right
    double lineGap = 1.12;       // line pitch as a multiple of the size
};
void letter(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
            const Letter& style);

// Sets the game font on the context; safe to call from any thread.
void useFont(cairo_t* cr);
// Lays the font on the context and answers the size at which `text` fits the box.
double fitSize(cairo_t* cr, std::string_view text, double w, double h, double wanted,
               double lineGap = 1.12);

// Deterministic small random generator for scenery (same picture on every build).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 1) {}
    double next();  // [0, 1)
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    std::uint32_t s_;
};

}  // namespace pic
