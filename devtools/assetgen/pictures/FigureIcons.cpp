// Icons and marks: stars, heart, clock, weapons, tick and cross, and cracked glass.
#include <array>
#include <cmath>
#include <vector>

#include "FigureParts.h"
#include "Figures.h"

namespace pic {

namespace {

// One line of a crack: its kinked points and how it thins out.
struct CrackLine {
    // A line needs two points to show, as the drawing loop joins each point to the one before it.
    std::vector<std::array<double, 2>> pts;
    double w0, w1;  // width at the start and at the end
};

}  // namespace

void drawStar(cairo_t* cr, double cx, double cy, double r, bool filled) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between the full radius
        // and 0.48 of it. With r 10 the first is (0, -10) and the second about (2.8, -3.9) from
        // the centre.
        double a = -M_PI / 2 + i * M_PI / 5;
        double rr = (i % 2 == 0) ? r : r * 0.48;
        double px = cx + cos(a) * rr, py = cy + sin(a) * rr;
        if (i == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    if (filled) {
        dropShadow(cr, r * 0.05, r * 0.1, 0.3);
        setRadial(cr, cx, cy, r, hex(0xFFF59D), hex(0xFFB300));
        fillAndOutline(cr, lw(r));
        highlight(cr, cx - r * 0.2, cy - r * 0.3, r * 0.12, r * 0.08, 0.7);
    } else {
        setColor(cr, hex(0xD7CCC8), 0.9);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, col::outline.r, col::outline.g, col::outline.b, 0.55);
        cairo_set_line_width(cr, lw(r) * 0.8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

void drawHeart(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    // Starts at the bottom tip, goes up the left lobe to the dent at 0.45r above the centre and
    // comes back down the mirrored right lobe. The control points lie 1.25r out, but the curve
    // itself reaches only about 0.76r to each side.
    cairo_move_to(cr, cx, cy + 0.85 * r);
    cairo_curve_to(cr, cx - 1.25 * r, cy - 0.05 * r, cx - 0.75 * r, cy - 1.05 * r, cx, cy - 0.45 * r);
    cairo_curve_to(cr, cx + 0.75 * r, cy - 1.05 * r, cx + 1.25 * r, cy - 0.05 * r, cx, cy + 0.85 * r);
    cairo_close_path(cr);
    setRadial(cr, cx, cy, r, hex(0xFF8A80), hex(0xE53935));
    fillAndOutline(cr, lw(r));
    highlight(cr, cx - 0.42 * r, cy - 0.35 * r, 0.15 * r, 0.11 * r, 0.75);
}

void drawClockFace(cairo_t* cr, double cx, double cy, double r, double handDeg) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setRadial(cr, cx, cy, r, col::white, col::cream);
    cairo_fill_preserve(cr);
    strokeBorder(cr, col::panelBorder, std::max(1.2, r * 0.16), std::max(0.8, r * 0.05));
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, cx + cos(a) * r * 0.68, cy + sin(a) * r * 0.68);
        cairo_line_to(cr, cx + cos(a) * r * 0.8, cy + sin(a) * r * 0.8);
    }
    setColor(cr, col::outline);
    cairo_set_line_width(cr, std::max(0.6, r * 0.06));
    cairo_stroke(cr);
    // The 90 is taken off because angle 0 points right in cairo, while handDeg 0 means straight
    // up. Degrees then run clockwise: 180 gives a = pi/2, which is down. The second, shorter hand
    // is fixed and points right, so handDeg 90 lays the long one over it.
    double a = (handDeg - 90) * M_PI / 180;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + cos(a) * r * 0.6, cy + sin(a) * r * 0.6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.35, cy);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawBomb(cairo_t* cr, double cx, double cy, double r) {
    // Neck, fuse and spark come before the ball, which then covers most of the neck's lower end.
    // The spark's upper point is 1.66r above the centre, so the figure needs more room above than
    // below.
    roundRect(cr, cx + r * 0.25, cy - r * 0.95, r * 0.45, r * 0.4, r * 0.08);
    setColor(cr, hex(0x78909C));
    fillAndOutline(cr, lw(r));
    cairo_move_to(cr, cx + r * 0.48, cy - r * 0.95);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.3, cx + r * 0.95, cy - r * 1.1, cx + r * 0.9, cy - r * 1.35);
    setColor(cr, col::woodDark);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke(cr);
    drawStar(cr, cx + r * 0.9, cy - r * 1.38, r * 0.28, true);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * M_PI);
    setRadial(cr, cx, cy, r * 0.9, hex(0x78909C), hex(0x263238));
    fillAndOutline(cr, lw(r));
    highlight(cr, cx - r * 0.35, cy - r * 0.35, r * 0.18, r * 0.12, 0.6);
}

void drawShieldBadge(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.75, cx + r * 0.8, cy - r * 0.8, cx + r * 0.85, cy - r * 0.75);
    cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.1, cx + r * 0.5, cy + r * 0.7, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.7, cx - r * 0.9, cy + r * 0.1, cx - r * 0.85, cy - r * 0.75);
    cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.8, cx - r * 0.5, cy - r * 0.75, cx, cy - r);
    cairo_close_path(cr);
    dropShadow(cr, r * 0.05, r * 0.1, 0.25);
    setVGradient(cr, cy - r, cy + r, hex(0x81D4FA), hex(0x1E88E5));
    fillAndOutline(cr, lw(r));
    // Both bars go into one path and one stroke. Stroked apart, the see-through white would count
    // twice where they cross and leave a brighter square.
    cairo_move_to(cr, cx, cy - r * 0.7);
    cairo_line_to(cr, cx, cy + r * 0.7);
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.6, cy - r * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    cairo_stroke(cr);
}

void drawThumb(cairo_t* cr, double cx, double cy, double r) {
    // A thumb pressing down, seen from above: the pad with its nail and a few print lines.
    const Rgb skin = hex(0xFFCC80), skinDark = hex(0xF0A050);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    // The corner radius is half the width of 1.1r, which turns both ends into half circles.
    roundRect(cr, -r * 0.55, -r * 0.95, r * 1.1, r * 1.9, r * 0.55);
    dropShadow(cr, r * 0.06, r * 0.1, 0.25);
    setVGradient(cr, -r, r, skin, skinDark);
    fillAndOutline(cr, lw(r));
    roundRect(cr, -r * 0.33, -r * 0.8, r * 0.66, r * 0.7, r * 0.3);
    setColor(cr, hex(0xFFE0E0));
    fillAndOutline(cr, lw(r) * 0.7);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // With y pointing down, angles from 1.1 pi to 1.9 pi lie above the arc's centre, so the
        // print lines bulge towards the nail. Their radii are 0.15r, 0.28r and 0.41r.
        cairo_arc(cr, 0, r * 0.45, r * (0.15 + 0.13 * i), M_PI * 1.1, M_PI * 1.9);
        cairo_set_source_rgba(cr, 0.55, 0.3, 0.1, 0.55);
        cairo_set_line_width(cr, std::max(0.7, r * 0.05));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawTick(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.75, cy);
    cairo_line_to(cr, cx - r * 0.2, cy + r * 0.55);
    cairo_line_to(cr, cx + r * 0.8, cy - r * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The coloured line is 0.3r wide within a total of 0.5r, so a rim of 0.1r shows on each side.
    // The round cap and join stay set on the context afterwards, as nothing is saved here.
    outlinedStroke(cr, c, r * 0.3, r * 0.5);
}

void drawCross(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.6, cy + r * 0.6);
    cairo_move_to(cr, cx + r * 0.6, cy - r * 0.6);
    cairo_line_to(cr, cx - r * 0.6, cy + r * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both arms share one call, so that the outline of one arm does not cut across the colour of
    // the other.
    outlinedStroke(cr, c, r * 0.27, r * 0.45);
}

void drawCrack(cairo_t* cr, double cx, double cy, double reach, int rays, Rng& rng, double weight) {
    std::vector<CrackLine> lines;
    std::vector<std::vector<std::array<double, 2>>> rayPts;
    for (int i = 0; i < rays; ++i) {
        // Rays are spread evenly and then shifted by up to 0.35 of a step. With 8 rays the step is
        // 45 degrees and the shift at most 15.75, so neighbours start at least 13.5 degrees apart
        // and keep their order.
        double ang = (i + rng.range(-0.35, 0.35)) * 2 * M_PI / rays;
        double len = reach * rng.range(0.45, 1.0), d = 0;
        std::vector<std::array<double, 2>> pts{{cx, cy}};
        while (d < len) {
            // The counter d grows by a random amount while the point moves a fixed 0.055 of reach,
            // so len governs the number of kinks and only roughly the drawn length. The angle
            // keeps its drift from step to step, which bends the ray.
            d += rng.range(reach * 0.03, reach * 0.075);
            ang += rng.range(-0.32, 0.32);
            pts.push_back({pts.back()[0] + cos(ang) * reach * 0.055, pts.back()[1] + sin(ang) * reach * 0.055});
            // Side branches wait until the ray has left the impact by three steps, which keeps the
            // centre from clogging.
            if (pts.size() > 3 && rng.next() < 0.14) {
                double ba = ang + (rng.next() < 0.5 ? -1 : 1) * rng.range(0.5, 1.0);
                std::vector<std::array<double, 2>> br{pts.back()};
                int n = 2 + int(rng.range(0, 4));
                for (int k = 0; k < n; ++k) {
                    ba += rng.range(-0.35, 0.35);
                    br.push_back({br.back()[0] + cos(ba) * reach * 0.05, br.back()[1] + sin(ba) * reach * 0.05});
                }
                // A branch starts thinner the further out it leaves the ray: halfway along, its
                // first width is 0.3 of weight.
                lines.push_back({br, weight * 0.6 * (1 - d / len), 0.3});
            }
        }
        rayPts.push_back(pts);
        lines.push_back({pts, weight * 1.4, 0.35});
    }
    for (size_t i = 0; i < rayPts.size(); ++i) {
        if (rng.next() < 0.45) continue;
        auto& a = rayPts[i];
        // The remainder links the last ray back to the first and closes the ring. Without rays the
        // loop does not run, so there is no division by zero.
        auto& b = rayPts[(i + 1) % rayPts.size()];
        // Picks a point a few kinks from the centre; the minimum keeps the index valid on a ray
        // with fewer points.
        size_t ia = std::min(a.size() - 1, size_t(2 + rng.range(0, 2)));
        size_t ib = std::min(b.size() - 1, size_t(2 + rng.range(0, 2)));
        double mx = (a[ia][0] + b[ib][0]) / 2 + rng.range(-2, 2), my = (a[ia][1] + b[ib][1]) / 2 + rng.range(-2, 2);
        lines.push_back({{a[ia], {mx, my}, b[ib]}, weight * 0.7, weight * 0.5});
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two passes: a dark edge so the crack reads on light scenery, then the bright line.
    for (int pass = 0; pass < 2; ++pass) {
        // All dark edges are laid before any bright line, so an edge cannot darken a bright line
        // it crosses.
        for (const auto& l : lines) {
            for (size_t k = 1; k < l.pts.size(); ++k) {
                double t = double(k) / (l.pts.size() - 1);
                // Width is set per segment because a cairo stroke has a single width. For a ray
                // with weight 1 and eight points, the first segment is 1.25 wide and the last
                // 0.35.
                double wdt = l.w0 + (l.w1 - l.w0) * t;
                cairo_move_to(cr, l.pts[k - 1][0], l.pts[k - 1][1]);
                cairo_line_to(cr, l.pts[k][0], l.pts[k][1]);
                if (pass == 0) {
                    cairo_set_source_rgba(cr, 0.08, 0.1, 0.14, 0.4);
                    cairo_set_line_width(cr, wdt + 1.6);
                } else {
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
                    cairo_set_line_width(cr, wdt);
                }
                cairo_stroke(cr);
            }
        }
    }
    // shattered spot at the impact
    setGlow(cr, cx, cy, 0, reach * 0.14, Rgb{1, 1, 1}, 0.8);
    cairo_arc(cr, cx, cy, reach * 0.14, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace pic
