// Menu boards: paper, panels, planks, frames, title ribbons, the menu's fruit piles and
// bushes, the loading card, the result and cross-promotion boards and the rating bands.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Figures.h"
#include "Pages.h"
#include "Picture.h"
#include "Widgets.h"

namespace pic {

namespace {

// The band's height follows the picture's: "big" gives 0.6 of it, any other style 0.74. At height
// 100 the plain band runs from 9 to 83 and its tails hang lower, down to 100. promo() also calls
// this, with a Picture it fills in itself.
void ribbon(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    bool big = arg(p, 0) == "big";
    double bandH = big ? h * 0.6 : h * 0.74, top = (h - bandH) / 2 - h * 0.04;
    double tail = std::min(w * 0.1, bandH * 0.8);
    const Rgb red = hex(0xE53935), redDark = hex(0xB71C1C);
    // folded tails
    for (double s : {-1.0, 1.0}) {
        // The tails are painted first and reach in to 1.2 tail widths, while the band starts at
        // 0.8, so the band hides their inner ends.
        double x0 = s < 0 ? 1.5 : w - 1.5, xin = s < 0 ? tail * 1.2 : w - tail * 1.2;
        cairo_new_path(cr);
        cairo_move_to(cr, xin, top + bandH * 0.25);
        cairo_line_to(cr, x0, top + bandH * 0.25);
        cairo_line_to(cr, x0 - s * -tail * 0.45, top + bandH * 0.25 + bandH * 0.5);
        cairo_line_to(cr, x0, top + bandH * 1.25 - 1.5);
        cairo_line_to(cr, xin, top + bandH * 1.25 - 1.5);
        cairo_close_path(cr);
        setColor(cr, redDark);
        fillAndOutline(cr, 2);
    }
    roundRect(cr, tail * 0.8, top, w - tail * 1.6, bandH, bandH * 0.2);
    // The shadow must be laid before the fill that covers it. dropShadow hands the path back, and
    // fillAndOutline then uses it up, so the gloss below needs a new shape.
    dropShadow(cr, 1.5, 2.5, 0.3);
    setVGradient(cr, top, top + bandH, hex(0xFF7043), red);
    fillAndOutline(cr, kLine);
    roundRect(cr, tail * 0.8 + 4, top + 3, w - tail * 1.6 - 8, bandH * 0.4, bandH * 0.15);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    Letter st;
    st.size = bandH * 0.62;
    letter(cr, p.words, tail * 0.8 + 6, top, w - tail * 1.6 - 12, bandH, st);
}

void panel(cairo_t* cr, const Picture& p) { drawPanel(cr, 0, 0, p.width, p.height, true); }

void paper(cairo_t* cr, const Picture& p) { drawPaper(cr, 0, 0, p.width, p.height); }

void plank(cairo_t* cr, const Picture& p) { drawPlank(cr, 0, 0, p.width, p.height); }

// Dots of radius r stand four radii apart: at height 4 the centres lie at 2, 10, 18 and so on. The
// step comes from the height, so the loop relies on a height above zero to advance.
void line(cairo_t* cr, const Picture& p) {
    double r = p.height / 2;
    for (double x = r; x < p.width; x += r * 4) {
        cairo_arc(cr, x, r, r, 0, 2 * M_PI);
        setColor(cr, col::woodDark, 0.55);
        cairo_fill(cr);
    }
}

// The same drawing under a second name, so a change to line() changes both pictures.
void dots(cairo_t* cr, const Picture& p) { line(cr, p); }

void frame(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    bool top = arg(p, 0) == "top";
    if (top) {
        // The board runs from -20 to h - 6, which leaves its upper rounded corners outside the
        // picture. The other branch starts at 6 and runs past the lower edge, so each frame shows
        // round corners only on its inner side.
        roundRect(cr, 2, -20, w - 4, h + 20 - 6, 14);
    } else {
        roundRect(cr, 2, 6, w - 4, h + 20, 14);
    }
    dropShadow(cr, 0, top ? 3 : -2, 0.3);
    setVGradient(cr, 0, h, col::wood, mix(col::wood, col::woodDark, 0.55));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Fixed seeds make the grain repeatable, and the two differ so that the upper and lower frames
    // do not show the same grain.
    Rng rng(top ? 3 : 5);
    for (int i = 0; i < 7; ++i) {
        double y = rng.range(4, h - 4);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, w * 0.3, y + rng.range(-3, 3), w * 0.6, y + rng.range(-3, 3), w, y);
    }
    setColor(cr, col::woodDark, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    strokeOutline(cr, kLine);
    for (double s : {0.0, 1.0}) {
        double x = s == 0 ? 14 : w - 14;
        // Two leaves and an apple sit in each inner corner; the apple moves 10 towards the middle
        // on either side.
        double y = top ? h - 14 : 18;
        drawLeaf(cr, x, y, 16, s == 0 ? -2.6 : -0.5);
        drawLeaf(cr, x, y, 13, s == 0 ? 2.4 : 0.7);
        drawApple(cr, x + (s == 0 ? 10 : -10), y + 2, 7);
    }
    if (!p.words.empty()) {
        Letter st;
        st.size = h * 0.5;
        // The words keep 40 clear at each end for the corner fruit, and start at 4 or 8 because
        // the board's visible face lies higher in the top frame than in the other.
        letter(cr, p.words, 40, top ? 4 : 8, w - 80, h - 14, st);
    }
}

// The clump is painted first as a backdrop, then the fruits from the highest to the lowest, so
// that lower ones overlap those behind. Any argument other than "left" gives the bananas and
// oranges.
void fruitpile(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    bool left = arg(p, 0) == "left";
    drawBushClump(cr, w / 2, h, w * 0.95, h * 0.45, col::leaf, col::leafDark);
    if (left) {
        drawPear(cr, w * 0.25, h * 0.55, h * 0.22);
        drawApple(cr, w * 0.55, h * 0.62, h * 0.24);
        drawApple(cr, w * 0.78, h * 0.75, h * 0.18);
        drawApple(cr, w * 0.38, h * 0.8, h * 0.18);
    } else {
        drawBanana(cr, w * 0.45, h * 0.45, h * 0.3, -0.35);
        drawOrange(cr, w * 0.72, h * 0.62, h * 0.22);
        drawOrange(cr, w * 0.3, h * 0.72, h * 0.2);
        drawBanana(cr, w * 0.62, h * 0.82, h * 0.24, 0.25);
    }
}

void bush(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    Rng rng(17);
    // Clumps 190 wide every 150 overlap into one hedge. The loop runs past the right edge to cover
    // it: at width 320 they stand near 40, 190 and 340, before the random shift.
    for (double x = 40; x < w + 80; x += 150)
        drawBushClump(cr, x + rng.range(-15, 15), h + 6, 190, h * rng.range(0.85, 1.0), col::leaf, col::leafDark);
    for (int i = 0; i < 10; ++i) {
        double x = rng.range(10, w - 10), y = rng.range(h * 0.45, h * 0.8);
        cairo_new_path(cr);
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            // Without a new sub-path cairo would join each petal to the end of the one before with
            // a straight line, and the fill would include it.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + cos(a) * 2.4, y + sin(a) * 2.4, 1.8, 0, 2 * M_PI);
        }
        setColor(cr, i % 2 ? col::white : hex(0xFFEB3B));
        cairo_fill(cr);
        cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
        setColor(cr, hex(0xFFA000));
        cairo_fill(cr);
    }
}

void loadingcard(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    roundRect(cr, 2, 2, w - 4, h - 4, 12);
    setVGradient(cr, 0, h, col::cream, hex(0xFFECB3));
    cairo_fill_preserve(cr);
    static const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, col::panelBorder);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The dash pattern stays in the cairo context, so it is cleared here before later strokes can
    // pick it up.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 8; ++i) {
        // Eight dots at 45 degree steps make a spinner: from first to last the radius grows from
        // 2.2 to 4.65 and the opacity from 0.25 to 0.88.
        double a = i * M_PI / 4;
        cairo_arc(cr, 50 + cos(a) * 16, h / 2 + sin(a) * 16, 2.2 + i * 0.35, 0, 2 * M_PI);
        setColor(cr, col::panelBorder, 0.25 + i * 0.09);
        cairo_fill(cr);
    }
    letter(cr, p.words, 80, 0, w - 95, h, inkLetter(24));
}

void resultboard(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    // wooden frame and paper
    roundRect(cr, 3, 3, w - 6, h - 6, 16);
    dropShadow(cr, 2, 3, 0.35);
    setVGradient(cr, 0, h, col::wood, mix(col::wood, col::woodDark, 0.5));
    fillAndOutline(cr, kLine);
    drawPaper(cr, 13, 12, w - 26, h - 22);
    // score lines, in the board's own coordinates (the board lies at x 51 on the screen)
    auto words = p.words;
    std::vector<std::string> lab;
    // Splits the words at line breaks and keeps empty lines, since the labels are found by
    // position. "Score\nBest" gives two entries; the padding below then makes five, so lab[0] to
    // lab[4] can be read even when the words are empty.
    for (size_t a = 0, b; a <= words.size(); a = b + 1) {
        b = words.find('\n', a);
        if (b == std::string::npos) b = words.size();
        lab.push_back(words.substr(a, b - a));
    }
    while (lab.size() < 5) lab.push_back("");
    Letter st = inkLetter(15);
    // Labels end at the right edge of their boxes, just before the value beside them: the first
    // box ends at 40 + 70 = 110 for a value at 114. These places are fixed and do not scale with
    // the picture, so a change of board size means moving them.
    st.align = 1;
    letter(cr, lab[0] + ":", 40, 52, 70, 22, st);     // run score at x 114
    letter(cr, lab[1] + ":", 200, 52, 64, 22, st);    // best at x 269
    st.size = 17;
    letter(cr, lab[2] + ":", 130, 86, 94, 24, st);    // overall at x 229
    letter(cr, lab[3], 160, 203, 64, 22, st);         // level at x 229
    st.size = 13;
    letter(cr, lab[4] + ":", 124, 283, 56, 20, st);   // share buttons at x 184
    // rules between the blocks
    for (double y : {80.0, 113.0, 196.0}) {
        for (double x = 40; x < w - 40; x += 8) {
            cairo_arc(cr, x, y, 1.1, 0, 2 * M_PI);
            setColor(cr, col::woodDark, 0.45);
            cairo_fill(cr);
        }
    }
    // The icons differ in size but share centres: the left column lies near x 77, the right one
    // near 245, and each pair is level to within a point.
    drawScoreIcon(cr, "fruits", 62, 116, 31, 34);
    drawScoreIcon(cr, "clock", 232, 119, 26, 26);
    drawScoreIcon(cr, "creatures", 60, 158, 34, 28);
    drawScoreIcon(cr, "miss", 234, 160, 23, 23);
    drawScoreIcon(cr, "scenery", 228, 221, 32, 30);
}

void promo(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    roundRect(cr, 8, 14, w - 16, h - 22, 18);
    dropShadow(cr, 2, 4, 0.35);
    setVGradient(cr, 0, h, col::wood, mix(col::wood, col::woodDark, 0.5));
    fillAndOutline(cr, kLine);
    drawPanel(cr, 22, 26, w - 44, h - 46, false);
    // The first line is the heading and all that follows the first line break goes on the ribbon.
    // Without a break, or with nothing after it, no ribbon is drawn.
    std::string first = p.words, second;
    if (auto nl = p.words.find('\n'); nl != std::string::npos) {
        first = p.words.substr(0, nl);
        second = p.words.substr(nl + 1);
    }
    Letter st;
    st.size = 24;
    st.fill = hex(0xFB8C00);
    letter(cr, first, 40, 30, w - 80, 34, st);
    // the other game's picture, in the middle (the board's tap area)
    double px = 94, py = 68, pw = 258, ph = 150;
    drawFarmScene(cr, px, py, pw, ph);
    if (!second.empty()) {
        Picture rib;
        rib.width = 230;
        rib.height = 34;
        rib.words = second;
        cairo_save(cr);
        // ribbon() draws from its own origin, so the context is moved instead. At y 198 the 34
        // high ribbon covers the lowest 20 of the farm picture and hangs 14 below it.
        cairo_translate(cr, w / 2 - 115, py + ph - 20);
        ribbon(cr, rib);
        cairo_restore(cr);
    }
}

void band(cairo_t* cr, const Picture& p) {
    double w = p.width, h = p.height;
    std::string which = arg(p, 0);
    // The middle band is a plain gradient and needs no random numbers. Of the other names "top"
    // gives the boards, and anything else the grass.
    if (which == "middle") {
        cairo_rectangle(cr, 0, 0, w, h);
        setVGradient(cr, 0, h, col::cream, hex(0xFFF3D6));
        cairo_fill(cr);
        return;
    }
    Rng rng(which == "top" ? 31 : 33);
    if (which == "top") {
        // wooden boards with a garland of leaves and fruit along the lower edge
        cairo_rectangle(cr, 0, 0, w, h);
        setVGradient(cr, 0, h, col::wood, mix(col::wood, col::woodDark, 0.5));
        cairo_fill(cr);
        // Two seams divide the band into three boards: at height 60 they fall at 20 and 40, and 60
        // itself ends the loop.
        for (double y = h / 3; y < h; y += h / 3) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
        }
        setColor(cr, col::woodDark, 0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (int i = 0; i < 40; ++i) {
            double gx = rng.range(0, w), gy = rng.range(2, h - 8);
            cairo_move_to(cr, gx, gy);
            cairo_line_to(cr, gx + rng.range(10, 30), gy + rng.range(-1, 1));
        }
        setColor(cr, col::woodDark, 0.2);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, h - 1);
        cairo_line_to(cr, w, h - 1);
        strokeOutline(cr, 2);
        cairo_move_to(cr, -5, h - 22);
        // Each swag is 60 wide and sags 10.5 in its middle, three quarters of the 14 between its
        // ends and its control points. The loop goes on beyond w so that the string does not stop
        // short of the right edge.
        for (double x = 0; x <= w + 60; x += 60) cairo_curve_to(cr, x + 15, h - 8, x + 45, h - 8, x + 60, h - 22);
        setColor(cr, col::leafDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (double x = 8; x < w; x += 17) {
            double t = std::fmod(x, 60) / 60;
            // A sine 10 deep stands in for the curve, close enough to keep the leaves on the
            // string. A leaf at x 76 is 16 into its swag and hangs about 7.4 below the swag's
            // ends.
            double y = h - 22 + 10 * std::sin(t * M_PI);
            drawLeaf(cr, x, y, 11, rng.range(0.6, 2.5));
        }
        int k = 0;
        // Fruits start at 30 and step by 60, which puts each at the lowest point of a swag. Change
        // the swag's width and this step, the start and the fmod above must follow.
        for (double x = 30; x < w; x += 60, ++k) {
            if (k % 3 == 0) drawApple(cr, x, h - 8, 7);
            else if (k % 3 == 1) drawOrange(cr, x, h - 8, 6.5);
            else drawPear(cr, x, h - 8, 6.5);
        }
    } else {
        // grass with a wavy top, tufts and flowers
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        for (double x = 0; x <= w; x += 6) cairo_line_to(cr, x, 3 + 2.5 * std::sin(x * 0.09));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        setVGradient(cr, 0, h, col::grass, mix(col::grass, col::leafDark, 0.5));
        cairo_fill(cr);
        // The fill used up the path, so the first cairo_line_to acts as a move. The wave is traced
        // again as an open line to outline only the top of the grass, not its sides and bottom.
        for (double x = 0; x <= w; x += 6) cairo_line_to(cr, x, 3 + 2.5 * std::sin(x * 0.09));
        strokeOutline(cr, 2);
        for (int i = 0; i < 70; ++i) {
            double x = rng.range(0, w), y = rng.range(12, h);
            cairo_move_to(cr, x - 3, y);
            cairo_line_to(cr, x, y - 8);
            cairo_line_to(cr, x + 3, y);
            setColor(cr, col::leafDark, 0.55);
            cairo_fill(cr);
        }
        const Rgb petals[] = {col::white, hex(0xFFEB3B), hex(0xF48FB1)};
        for (int i = 0; i < 18; ++i) {
            // Petals reach 2.4 + 1.9 = 4.3 from the centre, so a margin of 5 keeps whole flowers
            // inside the sides.
            double x = rng.range(5, w - 5), y = rng.range(16, h - 6);
            for (int q = 0; q < 5; ++q) {
                double a = q * 2 * M_PI / 5;
                cairo_arc(cr, x + cos(a) * 2.4, y + sin(a) * 2.4, 1.9, 0, 2 * M_PI);
                setColor(cr, petals[i % 3]);
                cairo_fill(cr);
            }
            cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
            setColor(cr, hex(0xFFA000));
            cairo_fill(cr);
        }
    }
}

}  // namespace

// The drawers are hidden in the unnamed namespace and are reached by the names given here. "title"
// is the one name that differs from its function, ribbon().
void addMenuBoardDrawers(Registry& r) {
    r.insert({
        {"title", ribbon}, {"panel", panel}, {"paper", paper}, {"plank", plank}, {"line", line}, {"dots", dots},
        {"frame", frame}, {"fruitpile", fruitpile}, {"bush", bush}, {"loadingcard", loadingcard},
        {"resultboard", resultboard}, {"promo", promo}, {"band", band},
    });
}

}  // namespace pic
