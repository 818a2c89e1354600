/*
 * Gives the drawers their paints, outlines, shadows and lettering on a cairo context, and renders
 * a drawing callback into a PNG file. The shape helpers share the context's current path: a caller
 * builds a shape, may shadow it, sets a gradient, then fills and outlines it, and the last stroke
 * uses the path up. Lettering goes through letter(), which has fitSize() find a size that fits the
 * box, and both take their font from useFont(), which holds one face per thread. Rng supplies a
 * repeatable stream of numbers for scattered details.
 */
#include "Paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#ifndef POMVALE_PICTURE_FONT
// A default only: the build can define another font file. The cap height factors used for
// lettering below are measured for this font.
#define POMVALE_PICTURE_FONT "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
#endif

namespace pic {

// y0 and y1 are in the drawing's coordinates, not relative to the shape; beyond them cairo carries
// on the end colours.
void setVGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb low, double a) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, low.r, low.g, low.b, a);
    cairo_set_source(cr, p);
    // cairo_set_source took its own reference, so dropping ours here leaves the pattern alive
    // while it is in use.
    cairo_pattern_destroy(p);
}

void setRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer) {
    // The light spot sits up and to the left of the middle: for r 20 it is 7 off both ways with a
    // radius of 1.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.05, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void fillAndOutline(cairo_t* cr, double width) {
    cairo_fill_preserve(cr);
    strokeOutline(cr, width);
}

void strokeOutline(cairo_t* cr, double width) {
    setColor(cr, col::outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void strokeBorder(cairo_t* cr, Rgb c, double width, double outline) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    // The wide stroke keeps the path so that the outline can run along its middle. With widths 3
    // and 1.2, 0.9 of the border colour shows on either side.
    cairo_stroke_preserve(cr);
    strokeOutline(cr, outline);
}

void dropShadow(cairo_t* cr, double dx, double dy, double alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.0, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
    // cairo_save and cairo_restore do not cover the path, and the fill consumed it. The copy is
    // put back after the restore, so it lands unshifted and the caller can go on to fill the
    // shape.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

namespace {

// One FreeType face per thread: cairo and FreeType faces are not shared across threads.
// They are kept to the end of the process on purpose: cairo's font caches may still hold the
// face after the thread ends, and the face must outlive them.
struct ThreadFont {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;

    // Drawing cannot go on without the font, so a failure ends the whole process with a message
    // and status 1.
    ThreadFont() {
        if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, POMVALE_PICTURE_FONT, 0, &face) != 0) {
            std::fprintf(stderr, "pictures: cannot open the game font %s\n", POMVALE_PICTURE_FONT);
            std::exit(1);
        }
        cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
};

// Gives one entry more than there are line breaks, so empty text still yields one empty line and
// callers can subtract 1 from the count. The pieces are copied to strings because cairo wants them
// null-terminated.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        out.emplace_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

void useFont(cairo_t* cr) {
    thread_local ThreadFont& font = *new ThreadFont;
    cairo_set_font_face(cr, font.cairoFace);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    // With hinting off, text widths grow in proportion to the size. fitSize() depends on this when
    // it measures at 100 and scales the result.
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

double fitSize(cairo_t* cr, std::string_view text, double w, double h, double wanted, double lineGap) {
    useFont(cr);
    auto lines = splitLines(text);
    cairo_set_font_size(cr, 100);
    // Starting at 1 keeps the division below sound for empty text.
    double widest = 1;
    for (const auto& l : lines) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, l.c_str(), &e);
        widest = std::max(widest, e.x_advance);
    }
    // Cap height of this font is about 0.78 of the size; the full line is about 1.0.
    double byW = w / widest * 100;
    double byH = h / (1.0 + (lines.size() - 1) * lineGap);
    // The tightest limit wins, but never below 1. With width 100 and a widest line of 250 at size
    // 100, byW is 40; two lines at gap 1.25 in height 50 give 22.2, so a wanted 30 becomes 22.2.
    return std::max(1.0, std::min({wanted, byW, byH}));
}

Letter inkLetter(double size) {
    Letter st;
    st.size = size;
    st.fill = col::ink;
    st.outlined = false;
    st.shadow = false;
    return st;
}

void letter(cairo_t* cr, std::string_view text, double x, double y, double w, double h, const Letter& st) {
    auto lines = splitLines(text);
    // Keeps room for the outline on all sides, based on the wanted size, as the fitted one is not
    // known yet.
    double pad = st.outlined ? std::max(1.0, st.size * 0.08) : 0;
    double size = fitSize(cr, text, w - 2 * pad, h - 2 * pad, st.size, st.lineGap);
    if (std::getenv("POMVALE_PICTURES_LETTERING")) {
        // Reports each lettering's cap height in points, to find words too small to read at 1x.
        cairo_save(cr);
        useFont(cr);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, "H", &e);
        std::fprintf(stderr, "lettering %.1f \"%.*s\"\n", -e.y_bearing, int(text.size()), text.data());
        cairo_restore(cr);
    }
    cairo_save(cr);
    useFont(cr);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double pitch = size * st.lineGap;
    double block = size * 0.74 + (lines.size() - 1) * pitch;  // cap height of the first line plus pitches
    // Centres by capitals, ignoring descenders. Size 20 in a box 40 high has a block of 14.8, so
    // the capitals stand from 12.6 to the baseline at 27.4.
    double baseline = y + (h - block) / 2 + size * 0.74;
    double strokeW = st.strokeWidth > 0 ? st.strokeWidth : std::clamp(size * 0.16, 1.4, 6.0);

    cairo_new_path(cr);
    for (size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, lines[i].c_str(), &e);
        // align is the share of the spare width placed before the line: 60 wide text in a free 100
        // starts at 0, 20 or 40 for 0, 0.5 or 1.
        double lx = x + pad + (w - 2 * pad - e.x_advance) * st.align;
        cairo_move_to(cr, lx, baseline + i * pitch);
        cairo_text_path(cr, lines[i].c_str());
    }
    // Shadow, outline and fill each consume the path, so each starts from this copy. The fill
    // comes last and covers the inner half of the outline, which keeps the strokes of the letters
    // at full weight.
    cairo_path_t* path = cairo_copy_path(cr);
    if (st.shadow) {
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_translate(cr, 0, std::max(1.0, size * 0.07));
        cairo_append_path(cr, path);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0, 0.35);
        if (st.outlined) {
            cairo_set_line_width(cr, strokeW);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (st.outlined) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        setColor(cr, st.stroke);
        cairo_set_line_width(cr, strokeW);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    setColor(cr, st.fill, st.fillAlpha);
    cairo_fill(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

// An xorshift step: the same seed gives the same stream, and a state of zero would stay zero. The
// low 24 bits divided by 2^24 give a value from 0 up to but not including 1.
double Rng::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ & 0xFFFFFF) / double(0x1000000);
}

// w and h are pixels, while the callback draws in units of scale: 200 pixels at scale 2 are 100
// units. Returns an empty string on success and otherwise the path with the reason.
std::string writePng(const std::string& out, int w, int h, double scale, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // Written beside the target and then renamed, so a failed write leaves an earlier picture
    // untouched.
    const std::string tmp = out + ".tmp";
    const cairo_status_t st = cairo_surface_write_to_png(s, tmp.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) return out + ": " + cairo_status_to_string(st);
    std::error_code ec;
    std::filesystem::rename(tmp, out, ec);
    if (ec) return out + ": " + ec.message();
    return "";
}

}  // namespace pic
