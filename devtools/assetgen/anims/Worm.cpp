// The worm (box 70): crawls out of a fruit, inches along and turns into a fly or a biter.
#include "Creature.h"

#include <cmath>

namespace animgen {

using namespace creature;

namespace {


// A worm of `segs` segments from its head at the left, crawling with an inchworm wave.
void wormBody(cairo_t* cr, const Pose& p, int segs, double wave, double len)
{
    withPose(cr, p, 10, [&] {
        const double a = p.alpha, lw = lineFor(p);
        const double step = len / 6.0;
        // From tail to head, so that each segment overlaps the one behind it and the head ends on
        // top.
        for (int i = segs - 1; i >= 0; --i) {
            // The spacing comes from a fixed sixth of len, not from segs, so a worm with fewer
            // segments is shorter rather than stretched. With len 34 it is about 5.7 units, give
            // or take 12% with the wave.
            const double x = -14 + i * step * (1 + 0.12 * std::sin(wave * 2 * pi()));
            // Only the positive half of the wave lifts a segment, by up to 5 units, so none sinks
            // below y 6. The last factor is 0 for the head and for the sixth segment, which stay
            // down while the middle arches.
            const double y = 6 - std::max(0.0, std::sin(wave * 2 * pi() + i * 0.9)) * 5 * (i > 0 && i < 5);
            const double r = i == 0 ? 8.5 : 7.5 - i * 0.35;
            auto seg = [=](cairo_t* c) { ellipse(c, x, y, r, r * 0.95); };
            bodyR(cr, seg, mix(col::worm, col::white, 0.35), col::wormDark, x - 2, y - 3, r * 1.5, a, lw);
        }
        // Opening raises the face by 2 units at 1, while the head segment itself stays put.
        const double hy = 5 - 2 * p.open;
        cairo_new_path(cr);
        ellipse(cr, -17, hy + 3, 2.2, 1.4);
        setColor(cr, hex(0xF06292), a);
        cairo_fill(cr);
        if (p.dead) {
            deadEyes(cr, -18, hy - 2, 2.2, a);
            deadEyes(cr, -11, hy - 3, 2.2, a);
        } else {
            eye(cr, -18, hy - 2, 3.4, -0.6, 0, 1, a);
            eye(cr, -11.5, hy - 3, 3.2, -0.5, 0, 1, a);
        }
        cairo_new_path(cr);
        cairo_arc(cr, -16, hy + 1, 3, 0.3 * pi(), 0.8 * pi());
        cairo_set_line_width(cr, 1.2);
        setColor(cr, col::outline, a);
        cairo_stroke(cr);
    });
}

// Fixes the full six segments and length, leaving the pose as the one argument that the move and
// turn helpers are given.
void wormPose(cairo_t* cr, const Pose& p) { wormBody(cr, p, 6, p.phase, 34); }

void drawWormSpawn(cairo_t* cr, const Frame& f)
{
    // Out of a hole beside the fruit, then a wriggle down onto the ground at the side.
    const double t = f.t;
    // Drives the length, the sideways travel and the tilt together, so they finish at the same
    // moment. Halfway, 1 + 5 * 0.5 = 3.5 rounds to 4 segments.
    const double out = easeOut(seg(t, 0, 0.6));
    const int segs = std::max(1, int(std::round(1 + 5 * out)));
    cairo_new_path(cr);
    ellipse(cr, 8, 16, 11 * (1 - seg(t, 0.7, 1)), 3.5 * (1 - seg(t, 0.7, 1)));
    setColor(cr, col::soilDark, 1);
    cairo_fill(cr);
    Pose p;
    p.phase = t * 2;
    // Goes from 18 to -6 while emerging, then on to -12. The height makes a hop of 10 units in
    // between and settles 6 units lower than it began.
    p.dx = 18 - 24 * out - 6 * seg(t, 0.6, 1);
    p.dy = -10 * std::sin(pi() * seg(t, 0.1, 0.7)) + 6 * seg(t, 0.6, 1);
    p.rot = 0.5 * (1 - out);
    wormBody(cr, p, segs, p.phase, 34);
}

void drawWormTransform(cairo_t* cr, const Frame& f)
{
    // Curls into a glowing cocoon that shakes and bursts.
    const double t = f.t;
    // The worm is drawn until 0.3 but the cocoon grows from 0.2, on top of it, so the worm is
    // already being covered when it stops being drawn.
    if (t < 0.3) {
        Pose p;
        p.phase = t * 3;
        p.scale = 1 - 0.3 * seg(t, 0, 0.3);
        p.rot = -1.2 * seg(t, 0, 0.3);
        wormPose(cr, p);
    }
    const double c = easeOutBack(seg(t, 0.2, 0.45)) * (1 - seg(t, 0.85, 0.92));
    if (c > 0.02) {
        // With the 16 frames of this sequence, t moves by 1/15 and the sine's argument by 4
        // radians a frame, so the cocoon jumps about instead of swinging smoothly. The shake
        // widens to 2.5 units as the glow rises.
        const double shake = std::sin(t * 60) * 2.5 * seg(t, 0.45, 0.85);
        const double glow = seg(t, 0.45, 0.85);
        cairo_new_path(cr);
        ellipse(cr, shake, 2, 20 * c, 20 * c);
        setGlow(cr, shake, 2, 2, 22 * c, Rgb{1, 1, 0.8}, 0.8 * glow);
        cairo_fill(cr);
        auto cocoon = [=](cairo_t* cc) { ellipse(cc, shake, 2, 13 * c, 15 * c); };
        bodyR(cr, cocoon, mix(col::worm, col::white, 0.5 + 0.4 * glow), mix(col::wormDark, col::white, 0.3 * glow),
              shake - 4, -3, 18 * c, 1);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, shake - 11 * c, -6 * c + i * 7 * c);
            cairo_curve_to(cr, shake - 4 * c, -2 * c + i * 7 * c, shake + 4 * c, -2 * c + i * 7 * c,
                           shake + 11 * c, -6 * c + i * 7 * c);
            cairo_set_line_width(cr, 1.2);
            setColor(cr, col::wormDark, 0.7);
            cairo_stroke(cr);
        }
    }
    // Starts as the cocoon begins to shrink, which hides its disappearance. Of 16 frames the last
    // three show it, the first at t = 13/15, about 0.87.
    if (t > 0.85) {
        const double u = seg(t, 0.85, 1);
        impact(cr, 0, 2, 10 + 10 * u, 1 - 0.7 * u);
        for (int i = 0; i < 6; ++i) {
            // Six scraps, 60 degrees apart, fly from 10 to 28 units out and fade to nothing on the
            // last frame.
            const double ang = i * pi() / 3 + 0.4;
            const double d = 10 + 18 * u;
            cairo_new_path(cr);
            ellipse(cr, std::cos(ang) * d, 2 + std::sin(ang) * d, 3.5, 2.5);
            setColor(cr, col::worm, 1 - u);
            cairo_fill(cr);
        }
    }
}

// The stain is drawn first so the squashed body lies on it. It fades from 0.7 to 0.14 and the body
// to 0.15, so both are still faintly there at the end.
void drawWormDeath(cairo_t* cr, const Frame& f)
{
    const double t = f.t;
    cairo_new_path(cr);
    ellipse(cr, 2, 17, 6 + 20 * easeOut(t), 2 + 3 * easeOut(t));
    setColor(cr, col::wormDark, 0.7 * (1 - 0.8 * seg(t, 0.5, 1)));
    cairo_fill(cr);
    Pose p;
    p.squash = easeOut(seg(t, 0, 0.4));
    // The first frame keeps the living eyes; with 10 frames the second is already at t = 0.11.
    p.dead = t > 0.05;
    p.alpha = 1 - 0.85 * seg(t, 0.5, 1);
    wormPose(cr, p);
    for (int i = 0; i < 5; ++i) {
        // With y pointing down, the negative angles, from -0.1 to -0.9 pi, fan the drops over the
        // upper half. The 16 * t * t term then pulls them down: the middle drop ends at 12 - 28 *
        // 0.7 + 16 = 8.4.
        const double ang = -pi() * (0.1 + 0.2 * i);
        const double d = 6 + 22 * easeOut(t);
        cairo_new_path(cr);
        ellipse(cr, std::cos(ang) * d, 12 + std::sin(ang) * d * 0.7 + 16 * t * t, 2.2, 2.2);
        setColor(cr, col::worm, 1 - t);
        cairo_fill(cr);
    }
}

}  // namespace

void wormFigure(cairo_t* cr, double phase, double scale, double dy, double headUp)
{
    // Pose's remaining fields keep their defaults. Designated initialisers must follow the order
    // in which Pose declares its fields.
    wormPose(cr, {.phase = phase, .scale = scale, .dy = dy, .open = headUp});
}

void addWormSet(std::vector<SetDef>& out)
{
    // The order of the sequences sets the frame numbers: Death 1 to 10, Move 11 to 22, Spawn 23 to
    // 36, Transformed 37 to 52, Turn 53 to 60. Changing a count shifts every sequence after it.
    out.push_back(doubledSet("aoScrew", {512, 1024}, {70, 70}, {
        {"Death", 10, "death", drawWormDeath, {}, {}},
        {"Move", 12, "move", move(wormPose, 0), {}, {}},
        {"Spawn", 14, "spawn", drawWormSpawn, {}, {}},
        {"Transformed", 16, "transform", drawWormTransform, {}, {}},
        {"Turn", 8, "turn", turn(wormPose), {}, {}},
    }));
}

}  // namespace animgen
