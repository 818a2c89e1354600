// Menu lettering and marks: the title logo, labels, question texts, result headers, the
// level list's word, stars and highlight, and the score icons.
#include <cmath>
#include <cstdlib>

#include "Figures.h"
#include "Logo.h"
#include "Picture.h"
#include "Widgets.h"

namespace pic {

namespace {

void logo(cairo_t* cr, const Picture& p) {
    drawLogo(cr, p.words, 0, 0, p.width * 0.82, p.height);
    drawApple(cr, p.width * 0.9, p.height * 0.55, p.height * 0.3);
}

void label(cairo_t* cr, const Picture& p) {
    // label[:style[:size]]: style "ink" (centred), "column" (ink, ending at the right edge, for
    // a column of labels that share one size) or "orange" (outlined, for titles).
    Letter st;
    st.size = p.height * 0.95;
    if (!arg(p, 1).empty()) st.size = std::atof(arg(p, 1).c_str());
    if (arg(p, 0) == "column") st.align = 1;
    if (arg(p, 0) == "orange") {
        st.fill = hex(0xFB8C00);
    } else {
        st.fill = col::ink;
        st.outlined = false;
        st.shadow = false;
    }
    letter(cr, p.words, 0, 0, p.width, p.height, st);
}

void question(cairo_t* cr, const Picture& p) {
    Letter st = inkLetter(22);
    st.lineGap = 1.25;
    letter(cr, p.words, 0, 0, p.width, p.height, st);
}

// The level list's rows are closer than their pictures are tall, and the highlight behind a
// row is narrower than the stars' picture: the stars keep to the middle 44 points of its
// height and end short of its right edge, and the highlight to the middle 46.
void stars(cairo_t* cr, const Picture& p) {
    int n = std::atoi(arg(p, 0, "0").c_str());
    double w = p.width / 169.0, h = p.height / 71.0;  // drawn for 169 by 71
    for (int i = 0; i < 5; ++i) {
        double t = (i - 2) / 2.0;
        double cx = (34.25 + 27 * i) * w, cy = (34.5 + t * t * 4) * h;
        double r = (i == 2 ? 18 : 15) * h;
        drawStar(cr, cx, cy, r, i < n);
    }
}

void selection(cairo_t* cr, const Picture& p) {
    roundRect(cr, 2, p.height / 2 - 23, p.width - 4, 46, 12);
    setVGradient(cr, 0, p.height, hex(0xFFE0B2), hex(0xFFB74D), 0.55);
    cairo_fill_preserve(cr);
    setColor(cr, col::panelBorder, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void levelword(cairo_t* cr, const Picture& p) {
    // In the colours of the row's number beside it: red-orange and outlined when open, the
    // plain dark ink when locked.
    bool on = arg(p, 0) == "on";
    Letter st = on ? Letter{} : inkLetter(22);
    st.size = 22;
    st.align = 0;
    if (on) st.fill = hex(0xFF2A00);
    letter(cr, p.words, 0, 0, p.width, p.height, st);
}

void header(cairo_t* cr, const Picture& p) {
    Letter st;
    st.size = p.height * 0.9;
    st.fill = arg(p, 0) == "win" ? hex(0xFFB300) : hex(0xEF5350);
    letter(cr, p.words, 0, 0, p.width, p.height, st);
}

void icon(cairo_t* cr, const Picture& p) { drawScoreIcon(cr, arg(p, 0), 0, 0, p.width, p.height); }

}  // namespace

void addMenuLetteringDrawers(Registry& r) {
    r.insert({
        {"logo", logo}, {"label", label}, {"question", question}, {"stars", stars}, {"selection", selection},
        {"levelword", levelword}, {"header", header}, {"icon", icon},
    });
}

}  // namespace pic
