#pragma once
// Interface pieces shared by menu and level pictures.
#include <cairo.h>

#include <string>
#include <string_view>

#include "Paint.h"

namespace pic {

struct ButtonStyle {
    Rgb top, low, pressTop, pressLow;
};
// "orange" (the default look), "green" (yes, go on) or "red" (no, hard).
ButtonStyle buttonStyle(std::string_view name);

// A push button filling the box: gradient body, dark outline, gloss, white outlined words.
// Pressed: darker, 2 points lower, no drop shadow.
void drawButton(cairo_t* cr, double x, double y, double w, double h, std::string_view words, bool pressed,
                const ButtonStyle& style);
// Cream panel with the orange border; `leaves` adds leaf sprigs in two corners.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, bool leaves);
void drawPaper(cairo_t* cr, double x, double y, double w, double h);
void drawPlank(cairo_t* cr, double x, double y, double w, double h);
void drawResetArrow(cairo_t* cr, double cx, double cy, double r);
// "fruits", "clock", "creatures", "scenery" or "miss", fitted into the box.
void drawScoreIcon(cairo_t* cr, const std::string& which, double x, double y, double w, double h);

}  // namespace pic
