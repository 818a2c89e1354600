#pragma once
// Drawing helpers shared by every picture: gradients, outlined shapes, shadows and
// lettering in the game font, over the look the sprite sets share. Everything is in
// logical units; the caller has already scaled the context by the resolution factor.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Look.h"

namespace pic {

// The palette (col::), the outline width and the shared shapes.
using namespace look;

// Vertical linear gradient from y0 to y1 as the source.
void setVGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb low, double a = 1.0);
void setRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer);

// Fill the current path with the current source and stroke it in the outline colour;
// the path is consumed.
void fillAndOutline(cairo_t* cr, double width = kLine);
void strokeOutline(cairo_t* cr, double width = kLine);
// A coloured border `width` wide with a thin dark outline along its middle; the path is
// consumed.
void strokeBorder(cairo_t* cr, Rgb c, double width, double outline);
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
// The plain lettering of the screens' texts: dark ink, no outline, no shadow.
Letter inkLetter(double size);

// Sets the game font on the context; safe to call from any thread.
void useFont(cairo_t* cr);
// Lays the font on the context and answers the size at which `text` fits the box.
double fitSize(cairo_t* cr, std::string_view text, double w, double h, double wanted,
               double lineGap = 1.12);

// Paints `draw` on a transparent picture of w x h pixels, its context scaled by `scale`, and
// writes it as a PNG at `out` through a temporary file, so that a failed write leaves no
// broken picture behind. Answers an empty text, or what went wrong.
std::string writePng(const std::string& out, int w, int h, double scale, const std::function<void(cairo_t*)>& draw);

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
