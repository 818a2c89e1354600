// Lays every picture of the installed manifest out on one sheet, at 1x or 2x, each over a
// checkerboard (so see-through parts show) with its path below, for judging them by eye.
//   contact_sheet <resource folder> <out.png> [path prefix] [--x2]
// With --compose <layout> it instead lays pictures out as a 480x320 screen (drawn at 2x), one
// "path x y width height [alpha] [mirror]" line each (top-left corner, logical points), to
// judge a screen before its code exists.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Paint.h"
#include "Picture.h"

namespace fs = std::filesystem;

namespace {

// Paints in the order of the layout's lines, so later pictures cover earlier ones. A picture that
// cannot be read is reported and skipped without changing the result; 1 is returned only for an
// unreadable layout or a failed write.
int compose(const fs::path& res, const std::string& out, const std::string& layout) {
    std::ifstream in(layout);
    if (!in) {
        std::fprintf(stderr, "contact_sheet: cannot read %s\n", layout.c_str());
        return 1;
    }
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 640);
    cairo_t* cr = cairo_create(screen);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // From here on one unit is two pixels, so the layout's 480x320 points fill the 960x640
    // surface.
    cairo_scale(cr, 2, 2);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string path, flag;
        double x, y, w, h, alpha = 1;
        // A line without a path and four numbers is skipped without a message.
        if (!(ls >> path >> x >> y >> w >> h)) continue;
        bool mirror = false;
        // The optional words may come in either order. Anything but "mirror" is read as alpha, and
        // atof turns a word that is no number into 0, which hides the picture.
        while (ls >> flag) {
            if (flag == "mirror") mirror = true;
            else alpha = std::atof(flag.c_str());
        }
        for (auto& c : path)
            if (c == '+') c = ' ';  // paths with blanks are written with '+'
        // Swaps the four characters of ".png" for the 2x ending: "name.png" becomes "name-x2.png".
        std::string twin = path.substr(0, path.size() - 4) + "-x2.png";
        // A leading slash means the resource root instead of the sprite folder. It has to be cut
        // off, because joining an absolute path would replace res altogether.
        fs::path file = twin[0] == '/' ? res / twin.substr(1) : res / "data" / "sprites" / twin;
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        // cairo reports a failed load through the status of the surface it returns, never by a
        // null pointer; that surface is released too.
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "contact_sheet: cannot read %s\n", file.c_str());
            cairo_surface_destroy(img);
            continue;
        }
        double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (mirror) {
            // Flipping alone would throw the picture to the left of x; moving the origin to the
            // right edge first keeps it between x and x + w.
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        // Stretches the picture to the box whatever its pixel size. A 100 pixel wide twin in a 50
        // point box gets 0.5, which the outer scale of 2 turns back into one to one.
        cairo_scale(cr, w / iw, h / ih);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        cairo_surface_destroy(img);
    }
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(screen, out.c_str());
    cairo_surface_destroy(screen);
    return st == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

}  // namespace

// Exits with 2 for wrong usage and 1 for a failed read of the manifest or write of the sheet. The
// compose mode needs exactly its three arguments after the resource folder and output file are
// counted in: folder, file, flag and layout.
int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[3], "--compose") == 0) return compose(argv[1], argv[2], argv[4]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <resource folder> <out.png> [path prefix] [--x2]\n", argv[0]);
        return 2;
    }
    fs::path res = argv[1];
    std::string out = argv[2], prefix;
    int scale = 1;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--x2") == 0) scale = 2;
        else prefix = argv[i];
    }
    std::string error;
    auto pictures = pic::readManifest((res / "data" / "sprites" / "manifest.txt").string(), error);
    if (!error.empty()) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    // A placed picture. All are loaded and placed before painting, because the sheet's height is
    // known only afterwards; each surface stays owned by its cell until it is painted.
    struct Cell {
        std::string label;
        cairo_surface_t* img;
        double x, y, w, h;
    };
    std::vector<Cell> cells;
    const double sheetW = 1500, pad = 10, labelH = 14;
    double x = pad, y = pad, rowH = 0;
    for (const auto& p : pictures) {
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (!prefix.empty() && p.path.rfind(prefix, 0) != 0) continue;
        std::string rel = p.path;
        if (scale > 1) rel = rel.substr(0, rel.size() - 4) + "-x2.png";
        fs::path file = rel[0] == '/' ? res / rel.substr(1) : res / "data" / "sprites" / rel;
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "contact_sheet: cannot read %s\n", file.c_str());
            cairo_surface_destroy(img);
            continue;
        }
        double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        // Narrow pictures still get 90 pixels, to give the label some room.
        double cw = std::max(w, 90.0);
        // Starts a new row when the cell would pass 1490. Two pictures 960 wide never share a row:
        // the second would end at 1940.
        if (x + cw > sheetW - pad) {
            x = pad;
            y += rowH + labelH + pad;
            rowH = 0;
        }
        cells.push_back({p.path, img, x, y, w, h});
        x += cw + pad;
        rowH = std::max(rowH, h);
    }
    // Adds the last row, which no wrap has counted. With no pictures at all the sheet is 34 high.
    double sheetH = y + rowH + labelH + pad;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(sheetW), int(sheetH));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_paint(cr);
    for (auto& c : cells) {
        for (double cy = 0; cy < c.h; cy += 8)
            for (double cx = 0; cx < c.w; cx += 8) {
                bool dark = (int(cx / 8) + int(cy / 8)) % 2;
                // The last squares are trimmed so that the checkerboard ends exactly at the
                // picture's edge.
                cairo_rectangle(cr, c.x + cx, c.y + cy, std::min(8.0, c.w - cx), std::min(8.0, c.h - cy));
                cairo_set_source_rgb(cr, dark ? 0.62 : 0.78, dark ? 0.62 : 0.78, dark ? 0.65 : 0.8);
                cairo_fill(cr);
            }
        cairo_set_source_surface(cr, c.img, c.x, c.y);
        cairo_paint(cr);
        pic::useFont(cr);
        cairo_set_font_size(cr, 9);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_move_to(cr, c.x, c.y + c.h + 10);
        // Keeps the end of a long path, where the file name is: three dots and 37 characters make
        // 40.
        std::string label = c.label.size() > 40 ? "..." + c.label.substr(c.label.size() - 37) : c.label;
        cairo_show_text(cr, label.c_str());
        cairo_surface_destroy(c.img);
    }
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("contact_sheet: %zu pictures on %s\n", cells.size(), out.c_str());
    return 0;
}
