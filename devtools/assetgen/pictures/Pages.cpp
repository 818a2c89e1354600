// Pictures of the pages the game shows in its web panel and of its house adverts: the in-level
// banner's strip (its picture is the game's icon), the posting page's trophy, the house card
// and the cross-promoted game's picture. The pages themselves (devtools/assetgen/sounds/pages)
// name them.
#include "Pages.h"

#include <algorithm>
#include <cmath>

#include "Figures.h"
#include "Paint.h"
#include "Picture.h"
#include "Widgets.h"

namespace pic {

void drawFarmScene(cairo_t* cr, double x, double y, double w, double h) {
    const double k = h / 150;  // the board's picture is 258 by 150
    roundRect(cr, x, y, w, h, 10 * k);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setVGradient(cr, y, y + h, col::skyTop, col::skyLow);
    cairo_fill(cr);
    Rng rng(91);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    for (double gx = x; gx <= x + w; gx += 4 * k)
        cairo_line_to(cr, gx, y + h * 0.62 - 8 * k * std::sin((gx - x) / k * 0.03));
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    setVGradient(cr, y + h * 0.5, y + h, col::grass, mix(col::grass, col::leafDark, 0.4));
    cairo_fill(cr);
    drawTree(cr, x + 40 * k, y + h * 0.75, 80 * k, col::leaf, col::leafDark, col::orange, 1, rng);
    drawTree(cr, x + w - 40 * k, y + h * 0.78, 90 * k, col::leaf, col::leafDark, col::apple, 1, rng);
    drawCloud(cr, x + w * 0.465, y + 30 * k, 50 * k);
    drawPear(cr, x + w * 0.426, y + h * 0.78, 14 * k);
    drawApple(cr, x + w * 0.562, y + h * 0.8, 15 * k);
    drawOrange(cr, x + w * 0.698, y + h * 0.78, 13 * k);
    cairo_restore(cr);
    roundRect(cr, x, y, w, h, 10 * k);
    strokeBorder(cr, col::panelBorder, 3 * std::min(k, 1.0), 1.2);
}

namespace {

void farm(cairo_t* cr, const Picture& p) { drawFarmScene(cr, 1.5, 1.5, p.width - 3, p.height - 3); }

// The house card: a wooden board holding a cream panel, as the cross-promotion board.
void card(cairo_t* cr, const Picture& p) {
    const double w = p.width, h = p.height;
    roundRect(cr, 3, 3, w - 6, h - 8, 16);
    dropShadow(cr, 0, 4, 0.4);
    setVGradient(cr, 0, h, col::wood, mix(col::wood, col::woodDark, 0.5));
    fillAndOutline(cr, kLine);
    drawPanel(cr, 12, 11, w - 24, h - 24, true);
}

// The in-level banner: a cream strip in a wooden rim, low enough to leave the play field be.
void webstrip(cairo_t* cr, const Picture& p) {
    const double w = p.width, h = p.height, r = h * 0.36;
    roundRect(cr, 1.5, 1.5, w - 3, h - 4, r);
    dropShadow(cr, 0, 2, 0.35);
    setVGradient(cr, 0, h, hex(0xBCAAA4), mix(col::wood, col::woodDark, 0.45));
    fillAndOutline(cr, 2);
    roundRect(cr, 5, 5, w - 10, h - 11, r * 0.7);
    setVGradient(cr, 5, h - 6, col::cream, hex(0xFFE0B2));
    cairo_fill_preserve(cr);
    setColor(cr, col::woodDark, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // a gloss along the top
    roundRect(cr, 9, 7, w - 18, (h - 11) * 0.32, r * 0.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// The posting page's picture: a golden cup with a star.
void trophy(cairo_t* cr, const Picture& p) {
    const double w = p.width, h = p.height, cx = w / 2;
    const Rgb goldDark = hex(0xF9A825);
    // handles
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * w * 0.3, h * 0.3, w * 0.13, 0, 2 * M_PI);
        setColor(cr, col::outline);
        cairo_set_line_width(cr, w * 0.09);
        cairo_stroke_preserve(cr);
        setColor(cr, goldDark);
        cairo_set_line_width(cr, w * 0.05);
        cairo_stroke(cr);
    }
    // cup
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.3, h * 0.1);
    cairo_line_to(cr, cx + w * 0.3, h * 0.1);
    cairo_curve_to(cr, cx + w * 0.3, h * 0.48, cx + w * 0.16, h * 0.6, cx + w * 0.06, h * 0.62);
    cairo_line_to(cr, cx + w * 0.06, h * 0.74);
    cairo_line_to(cr, cx - w * 0.06, h * 0.74);
    cairo_line_to(cr, cx - w * 0.06, h * 0.62);
    cairo_curve_to(cr, cx - w * 0.16, h * 0.6, cx - w * 0.3, h * 0.48, cx - w * 0.3, h * 0.1);
    cairo_close_path(cr);
    dropShadow(cr, 0, 2, 0.3);
    setVGradient(cr, 0, h * 0.7, hex(0xFFF59D), goldDark);
    fillAndOutline(cr, std::min(kLine, w * 0.04));
    // foot
    roundRect(cr, cx - w * 0.24, h * 0.74, w * 0.48, h * 0.16, h * 0.04);
    setVGradient(cr, h * 0.74, h * 0.9, col::wood, col::woodDark);
    fillAndOutline(cr, std::min(kLine, w * 0.04));
    // gloss and star
    cairo_new_path(cr);
    ellipse(cr, cx - w * 0.16, h * 0.26, w * 0.04, h * 0.1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
    drawStar(cr, cx, h * 0.3, w * 0.12, true);
}

}  // namespace

void addPageDrawers(Registry& r) {
    r["farm"] = farm;
    r["card"] = card;
    r["webstrip"] = webstrip;
    r["trophy"] = trophy;
}

}  // namespace pic
