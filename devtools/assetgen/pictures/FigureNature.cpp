// Clouds, trees, bushes and fences of the backgrounds and menus.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "Figures.h"

namespace pic {

namespace {

// Draws a union of circles with one clean outline: outline strokes first, fills on top.
void circleUnion(cairo_t* cr, const std::vector<std::array<double, 3>>& circles, double line,
                 const std::function<void()>& setFill) {
    cairo_new_path(cr);
    for (auto& c : circles) {
        // Without a new sub-path, cairo would join each circle to the end of the previous one with
        // a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * M_PI);
    }
    setColor(cr, col::outline);
    // The stroke lies half inside the circles, and the fill then covers that half along with the
    // arcs inside the union. What stays visible is an outer rim as wide as line, hence the
    // doubling.
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    // The callback may set the source but must leave the path alone, since the fill below still
    // needs the circles.
    setFill();
    cairo_fill(cr);
}

}  // namespace

void drawCloud(cairo_t* cr, double cx, double cy, double w, double alpha) {
    // The parts are offsets and radii in quarters of the width. They reach 2.05 units to either
    // side, so a cloud of w 200 covers about 205.
    double u = w / 4;
    const double parts[][3] = {{-1.3, 0.25, 0.75}, {-0.5, -0.25, 1.0}, {0.55, -0.1, 0.95}, {1.35, 0.3, 0.7}, {0, 0.35, 0.8}};
    cairo_new_path(cr);
    for (auto& p : parts) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * u, cy + p[1] * u, p[2] * u, 0, 2 * M_PI);
    }
    cairo_set_source_rgba(cr, 0.55, 0.7, 0.85, 0.35 * alpha);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    setVGradient(cr, cy - u, cy + u, col::white, hex(0xE3F2FD), alpha);
    cairo_fill(cr);
}

void drawTree(cairo_t* cr, double x, double groundY, double h, Rgb crown, Rgb crownDark, Rgb fruit,
              double fruitAlpha, Rng& rng) {
    double trunkW = h * 0.12, crownR = h * 0.32;
    double line = std::clamp(h * 0.018, 1.0, 2.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x - trunkW * 0.6, groundY);
    cairo_curve_to(cr, x - trunkW * 0.4, groundY - h * 0.3, x - trunkW * 0.5, groundY - h * 0.5, x - trunkW * 0.3, groundY - h * 0.62);
    cairo_line_to(cr, x + trunkW * 0.3, groundY - h * 0.62);
    cairo_curve_to(cr, x + trunkW * 0.5, groundY - h * 0.5, x + trunkW * 0.4, groundY - h * 0.3, x + trunkW * 0.6, groundY);
    cairo_close_path(cr);
    setVGradient(cr, groundY - h * 0.6, groundY, col::wood, col::woodDark);
    fillAndOutline(cr, line);
    // The crown is centred a little above the trunk's top at 0.62h and is painted later, so it
    // hides the trunk's flat end. With h 100 crownR is 32 and the crown's top is about 109 above
    // the ground, somewhat more than h.
    double ccy = groundY - h * 0.66;
    std::vector<std::array<double, 3>> circles = {
        {x, ccy - crownR * 0.35, crownR},
        {x - crownR * 0.75, ccy + crownR * 0.1, crownR * 0.72},
        {x + crownR * 0.75, ccy + crownR * 0.08, crownR * 0.75},
        {x - crownR * 0.3, ccy + crownR * 0.35, crownR * 0.7},
        {x + crownR * 0.35, ccy + crownR * 0.38, crownR * 0.68},
    };
    circleUnion(cr, circles, line, [&] { setVGradient(cr, ccy - crownR * 1.3, ccy + crownR, crown, crownDark); });
    // light dapples
    for (int i = 0; i < 4; ++i) {
        // These angles point up and mostly left, so the light spots gather on one side of the
        // crown.
        double a = rng.range(M_PI * 1.05, M_PI * 1.6), d = rng.range(0.3, 0.75) * crownR;
        ellipse(cr, x + cos(a) * d, ccy - crownR * 0.3 + sin(a) * d * 0.8, crownR * 0.18, crownR * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.18);
        cairo_fill(cr);
    }
    // A tree without fruit takes no numbers from rng here. Changing fruitAlpha between zero and
    // more therefore also changes whatever is drawn later from the same generator.
    if (fruitAlpha > 0) {
        int n = 5 + int(rng.range(0, 4));
        for (int i = 0; i < n; ++i) {
            double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.9) * crownR;
            double fx = x + cos(a) * d * 1.2, fy = ccy + sin(a) * d * 0.8;
            double fr = std::max(1.5, crownR * 0.11);
            cairo_new_path(cr);
            cairo_arc(cr, fx, fy, fr, 0, 2 * M_PI);
            setColor(cr, fruit, fruitAlpha);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.6 * fruitAlpha);
            cairo_set_line_width(cr, line * 0.6);
            cairo_stroke(cr);
            ellipse(cr, fx - fr * 0.35, fy - fr * 0.35, fr * 0.3, fr * 0.25);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5 * fruitAlpha);
            cairo_fill(cr);
        }
    }
}

void drawBushClump(cairo_t* cr, double x, double groundY, double w, double h, Rgb c, Rgb dark) {
    // Overlapping leaf balls, tallest in the middle, under one outline.
    std::vector<std::array<double, 3>> circles;
    // The minimum of three also keeps n - 1 below from being zero. The height must be above zero,
    // as it divides the width: w 200 and h 60 give 7 balls.
    int n = std::max(3, int(w / (h * 0.42)));
    for (int i = 0; i < n; ++i) {
        double t = double(i) / (n - 1);
        double arch = std::sin(t * M_PI);
        double r = h * (0.3 + 0.22 * arch + 0.05 * std::sin(i * 2.7 + x));
        // Shifting each centre inward by its own radius makes the first and last ball touch the
        // ends of the width w exactly.
        double bx = x + (t - 0.5) * (w - 2 * r);
        circles.push_back({bx, groundY - r * 0.7 - h * 0.25 * arch, r});
    }
    double line = std::clamp(h * 0.04, 1.0, 2.0);
    circleUnion(cr, circles, line, [&] { setVGradient(cr, groundY - h, groundY, c, dark); });
    for (size_t i = 0; i < circles.size(); i += 2) {
        auto& cc = circles[i];
        ellipse(cr, cc[0] - cc[2] * 0.3, cc[1] - cc[2] * 0.35, cc[2] * 0.3, cc[2] * 0.18);
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.22);
        cairo_fill(cr);
    }
}

void drawFence(cairo_t* cr, double x0, double x1, double groundY, double h, Rgb c) {
    double line = std::clamp(h * 0.05, 1.0, 1.8);
    for (double ry : {0.35, 0.7}) {
        roundRect(cr, x0, groundY - h * ry - h * 0.06, x1 - x0, h * 0.12, h * 0.04);
        setColor(cr, mix(c, col::woodDark, 0.25));
        fillAndOutline(cr, line);
    }
    double step = h * 0.55;
    // The step grows with h, so h must be above zero or the loop would not end. With h 40 and a
    // fence 100 long, pickets stand at 6.6, 28.6, 50.6, 72.6 and 94.6 from x0.
    for (double px = x0 + step * 0.3; px < x1; px += step) {
        cairo_new_path(cr);
        cairo_move_to(cr, px - h * 0.09, groundY);
        cairo_line_to(cr, px - h * 0.09, groundY - h * 0.85);
        cairo_line_to(cr, px, groundY - h);
        cairo_line_to(cr, px + h * 0.09, groundY - h * 0.85);
        cairo_line_to(cr, px + h * 0.09, groundY);
        cairo_close_path(cr);
        setVGradient(cr, groundY - h, groundY, c, mix(c, col::woodDark, 0.4));
        fillAndOutline(cr, line);
    }
}

}  // namespace pic
