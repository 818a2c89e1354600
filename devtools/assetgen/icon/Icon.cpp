// The game's desktop icon: a red apple with a worm looking out of it, on a rounded square of
// the orchard's sky and grass. Painted at the icon theme's sizes, drawn once as SVG for any
// other, and painted once for the window.
//   icon_gen <icon theme folder> <resource folder> <stamp file>
// writes <theme>/hicolor/NxN/apps/pomvale.png for N = 16, 32, 48, 64, 128, 256,
// <theme>/hicolor/scalable/apps/pomvale.svg and <res>/icon.png (128).
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Figures.h"
#include "Paint.h"

namespace fs = std::filesystem;
using namespace pic;

namespace {

// Everything is drawn on a 64-unit square and scaled, so that the outlines keep their weight
// against the figures at every size; the smallest size is the one to judge it by.
constexpr double kUnits = 64;

void field(cairo_t* cr) {
    const double m = 2, side = kUnits - 2 * m, corner = 14;
    roundRect(cr, m, m, side, side, corner);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setVGradient(cr, m, kUnits - m, col::skyTop, col::skyLow);
    cairo_fill(cr);
    // a grassy hill across the bottom, as in the orchard
    cairo_move_to(cr, 0, 50);
    cairo_curve_to(cr, 18, 42, 44, 42, kUnits, 48);
    cairo_line_to(cr, kUnits, kUnits);
    cairo_line_to(cr, 0, kUnits);
    cairo_close_path(cr);
    setVGradient(cr, 42, kUnits, col::grass, col::leafDark);
    cairo_fill(cr);
    cairo_restore(cr);
    roundRect(cr, m, m, side, side, corner);
    strokeOutline(cr, 2.2);
}

// The worm's head and a curl of its body out of a hole in the apple's right cheek.
void worm(cairo_t* cr) {
    const double hx = 46, hy = 25.5, r = 8.5;
    ellipse(cr, 39, 38, 3.6, 4.2);  // the hole
    setColor(cr, col::woodDark);
    cairo_fill(cr);
    cairo_move_to(cr, 39, 39);
    cairo_curve_to(cr, 44, 37, 48, 34, hx, hy + 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, 8.6);
    cairo_stroke_preserve(cr);
    setColor(cr, col::worm);
    cairo_set_line_width(cr, 5.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, r, 0, 2 * M_PI);
    setRadial(cr, hx, hy, r * 1.1, col::worm, col::wormDark);
    fillAndOutline(cr, 1.8);
    // big eyes with big pupils: at 48 pixels they must still read as eyes
    for (double dx : {-3.1, 3.1}) {
        ellipse(cr, hx + dx, hy - 1.8, 2.7, 3.3);
        setColor(cr, col::white);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 0.7);
        ellipse(cr, hx + dx + 0.7, hy - 1.2, 1.6, 2.0);
        setColor(cr, col::outline);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy + 2.8, 3.2, 0.4, M_PI - 0.4);
    cairo_set_line_width(cr, 1.2);
    setColor(cr, col::outline);
    cairo_stroke(cr);
}

void drawIcon(cairo_t* cr) {
    field(cr);
    drawApple(cr, 29, 37, 19);
    worm(cr);
}

bool paint(int px, const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    const std::string error = writePng(out.string(), px, px, px / kUnits, drawIcon);
    if (!error.empty()) std::fprintf(stderr, "icon: %s\n", error.c_str());
    return error.empty();
}

// The same drawing as vectors, on a 64-pixel page: cairo writes what it is given as paths,
// gradients and clips, so the picture is the PNGs' at every size.
bool draw(const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    const std::string tmp = out.string() + ".tmp";
    cairo_surface_t* s = cairo_svg_surface_create(tmp.c_str(), kUnits, kUnits);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(s);
    drawIcon(cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const cairo_status_t st = cairo_surface_status(s);
    cairo_surface_destroy(s);
    if (st == CAIRO_STATUS_SUCCESS) fs::rename(tmp, out, ec);
    if (st != CAIRO_STATUS_SUCCESS || ec) {
        std::fprintf(stderr, "icon: %s: %s\n", out.c_str(),
                     st != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(st) : ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <icon theme folder> <resource folder> <stamp file>\n", argv[0]);
        return 2;
    }
    const fs::path theme = argv[1], res = argv[2], stamp = argv[3];
    for (int px : {16, 32, 48, 64, 128, 256}) {
        const std::string size = std::to_string(px) + "x" + std::to_string(px);
        if (!paint(px, theme / "hicolor" / size / "apps" / "pomvale.png")) return 1;
    }
    if (!draw(theme / "hicolor" / "scalable" / "apps" / "pomvale.svg")) return 1;
    if (!paint(128, res / "icon.png")) return 1;
    std::ofstream(stamp) << "icon\n";
    return 0;
}
