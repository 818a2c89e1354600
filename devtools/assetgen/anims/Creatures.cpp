// The creatures: the worm, the fly and the four looks of the biter (a round beetle, a small
// dragon, a scorpion, a wasp). Every creature is drawn facing left: the game shows the
// picture as drawn for a creature heading left and mirrors it for one heading right. A
// "Turn" is played after the facing has already changed, so it runs from facing right to
// facing left as drawn, ending in the walking pose.
#include "Art.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

// How a creature stands in one frame.
struct Pose {
    // Callers may pass more than 1, as in phase = t * 3: the pose functions use it only inside
    // sines, so whole turns repeat.
    double phase = 0;   // walk or wing cycle, 0..1
    double scale = 1;   // 1 = natural size
    double flip = 1;    // horizontal scale: 1 faces left (as drawn), -1 faces right
    double rot = 0;     // lean, radians (positive leans the head down)
    double dx = 0, dy = 0;
    // What it moves depends on the pose function: the fly's proboscis, the worm's face, the
    // beetle's mandibles, the dragon's jaw and flame, the scorpion's tail and claws, the wasp's
    // abdomen.
    double open = 0;    // mouth / claws / stinger action, 0..1
    double squash = 0;  // flattening, 0..1
    // withPose applies neither this nor dead; a pose function must multiply alpha into its own
    // colours and pick the eyes itself.
    double alpha = 1;
    bool dead = false;  // crossed-out eyes
};

using PoseFn = void (*)(cairo_t*, const Pose&);

// Cairo applies the last transform called to the drawing first, so this reads from the bottom up:
// move the ground line to the origin, rotate, flatten and scale there, then move it back with the
// offset. The point (0, groundY) therefore lands at (dx, dy + groundY) at any scale, lean or
// squash, and the creature grows and flattens from its ground line. draw runs inside the save and
// restore, so its changes to the transform don't leak out.
void withPose(cairo_t* cr, const Pose& p, double groundY, const std::function<void()>& draw)
{
    cairo_save(cr);
    cairo_translate(cr, p.dx, p.dy + groundY);
    // At squash 1 the height is 1 - 0.55 = 0.45 of the normal and the next line widens the figure
    // to 1.4, as if its mass spread sideways.
    cairo_scale(cr, p.scale * p.flip, p.scale * (1 - 0.55 * p.squash));
    cairo_scale(cr, 1 + 0.4 * p.squash, 1);
    cairo_rotate(cr, p.rot);
    cairo_translate(cr, 0, -groundY);
    draw();
    cairo_restore(cr);
}

// Divides out the pose's scale, since withPose multiplies the stroke by it again: at scale 0.5 the
// result is 2 * kLine, drawn as kLine. Below 0.3 the correction stops, so a figure at 0.25 gets an
// outline of about 0.83 * kLine. Squash isn't compensated.
double lineFor(const Pose& p) { return kLine / std::max(0.3, p.scale * std::sqrt(std::abs(p.flip))); }

void deadEyes(cairo_t* cr, double x, double y, double r, double a)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x - r, y - r);
    cairo_line_to(cr, x + r, y + r);
    cairo_move_to(cr, x + r, y - r);
    cairo_line_to(cr, x - r, y + r);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    color(cr, pal::outline, a);
    cairo_stroke(cr);
}

// A jointed limb through three points, stroked twice along the same path: first w + 1.6 wide in
// the outline colour, then w wide in c. That leaves 0.8 of outline on each side. The preserve call
// keeps the path for the second stroke.
void legLine(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Rgb c, double a,
             double w = 2.2)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, w + 1.6);
    color(cr, pal::outline, a);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w);
    color(cr, c, a);
    cairo_stroke(cr);
}

// (x, y) is the wing's root. The ellipse runs from 0 to len along the rotated axis, so changing
// angle swings the wing about the root. Angle 0 points right and, as y grows downward, negative
// angles point up: -pi/2 is straight up.
void wing(cairo_t* cr, double x, double y, double len, double width, double angle, double a)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    ellipse(cr, len * 0.5, 0, len * 0.5, width);
    cairo_set_source_rgba(cr, pal::flyWing.r, pal::flyWing.g, pal::flyWing.b, 0.7 * a);
    cairo_fill_preserve(cr);
    color(cr, pal::outline, 0.8 * a);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.85, 0);
    cairo_set_line_width(cr, 0.7);
    color(cr, hex(0x90A4AE), 0.8 * a);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void impact(cairo_t* cr, double x, double y, double r, double a)
{
    star(cr, x, y, r, 0.3, hex(0xFFF59D), a);
    for (int i = 0; i < 8; ++i) {
        const double ang = i * pi() / 4 + 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, x + std::cos(ang) * r * 1.1, y + std::sin(ang) * r * 1.1);
        cairo_line_to(cr, x + std::cos(ang) * r * 1.7, y + std::sin(ang) * r * 1.7);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        color(cr, hex(0xFFFFFF), a);
        cairo_stroke(cr);
    }
}

void sparkles(cairo_t* cr, double u, double radius, double a)
{
    if (u <= 0 || u >= 1) return;
    for (int i = 0; i < 6; ++i) {
        const double ang = i * pi() / 3 + u;
        const double d = radius * (0.4 + 0.8 * easeOut(u));
        star(cr, std::cos(ang) * d, std::sin(ang) * d, 3.5 * (1 - u), u * 4, hex(0xFFF59D), a * (1 - u));
    }
}

// ---------------------------------------------------------------- the fly (box 70)

void flyPose(cairo_t* cr, const Pose& p)
{
    // Cairo paints over what is there, so the order of the calls is the depth order: far wing
    // first, near wing last. Keep it when adding parts.
    withPose(cr, p, 0, [&] {
        const double a = p.alpha, lw = lineFor(p);
        // The two wings take beat with opposite signs: at beat 1 the far one stands at -1.35 and
        // the near one at -2.05, at beat -1 they stand at -2.45 and -0.85.
        const double beat = std::sin(p.phase * 2 * pi());
        // Far wing, legs, body, near wing.
        wing(cr, 0, -6, 22, 7, -1.9 + 0.55 * beat, a * 0.9);
        for (int i = 0; i < 3; ++i)
            legLine(cr, -6 + i * 6, 6, -9 + i * 7, 13, -11 + i * 8, 16 + (i == 1 ? 1 : 0), pal::flyBody, a, 1.4);
        auto abdomen = [](cairo_t* c) { ellipse(c, 11, 2, 12, 8.5); };
        bodyR(cr, abdomen, mix(pal::flyBody, pal::white, 0.35), mix(pal::flyBody, hex(0x000000), 0.3), 8, -2, 16,
              a, lw);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 7 + i * 5, -5);
            cairo_curve_to(cr, 8 + i * 5, 0, 8 + i * 5, 4, 7 + i * 5, 9);
            cairo_set_line_width(cr, 1.1);
            color(cr, hex(0x263238), 0.7 * a);
            cairo_stroke(cr);
        }
        auto thorax = [](cairo_t* c) { ellipse(c, -3, 0, 8.5, 8); };
        bodyR(cr, thorax, mix(pal::flyBody, pal::white, 0.3), pal::flyBody, -5, -3, 11, a, lw);
        auto head = [](cairo_t* c) { ellipse(c, -13, 1, 7, 6.5); };
        bodyR(cr, head, mix(pal::flyBody, pal::white, 0.3), pal::flyBody, -14, -2, 9, a, lw);
        if (p.dead) {
            deadEyes(cr, -17, -2, 2.6, a);
        } else {
            eye(cr, -16.5, -3, 4.2, -0.6, 0.2, 1, a);
            eye(cr, -10.5, -4, 3.6, -0.5, 0.2, 1, a);
        }
        // Proboscis.
        cairo_new_path(cr);
        cairo_move_to(cr, -18, 4);
        cairo_line_to(cr, -21 - 3 * p.open, 8 + 2 * p.open);
        cairo_set_line_width(cr, 1.6);
        color(cr, pal::outline, a);
        cairo_stroke(cr);
        wing(cr, -1, -7, 24, 7.5, -1.45 - 0.6 * beat, a);
    });
}

// ---------------------------------------------------------------- the worm (box 70)

// A worm of `segs` segments from its head at the left, crawling with an inchworm wave.
void wormBody(cairo_t* cr, const Pose& p, int segs, double wave, double len)
{
    withPose(cr, p, 10, [&] {
        const double a = p.alpha, lw = lineFor(p);
        // The spacing comes from len alone, not from segs, so a worm with fewer segments is
        // shorter instead of stretched; drawWormSpawn relies on this to let it emerge.
        const double step = len / 6.0;
        // Tail first, so each segment overlaps the one behind it and the head ends up on top.
        for (int i = segs - 1; i >= 0; --i) {
            const double x = -14 + i * step * (1 + 0.12 * std::sin(wave * 2 * pi()));
            // The 0.9 offset per segment makes the hump travel from tail to head as wave grows.
            // Negative sine values count as 0, so no segment sinks below its resting height, and
            // the bool factor zeroes the lift for the head and for segments from 5 on.
            const double y = 6 - std::max(0.0, std::sin(wave * 2 * pi() + i * 0.9)) * 5 * (i > 0 && i < 5);
            const double r = i == 0 ? 8.5 : 7.5 - i * 0.35;
            // Inside this loop the name seg hides the timing function seg.
            auto seg = [=](cairo_t* c) { ellipse(c, x, y, r, r * 0.95); };
            bodyR(cr, seg, mix(pal::worm, pal::white, 0.35), pal::wormDark, x - 2, y - 3, r * 1.5, a, lw);
        }
        const double hy = 5 - 2 * p.open;
        cairo_new_path(cr);
        ellipse(cr, -17, hy + 3, 2.2, 1.4);
        color(cr, hex(0xF06292), a);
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
        color(cr, pal::outline, a);
        cairo_stroke(cr);
    });
}

void wormPose(cairo_t* cr, const Pose& p) { wormBody(cr, p, 6, p.phase, 34); }

void drawWormSpawn(cairo_t* cr, const Frame& f)
{
    // Out of a hole beside the fruit, then a wriggle down onto the ground at the side.
    const double t = f.t;
    const double out = easeOut(seg(t, 0, 0.6));
    // Segments appear as the worm comes out: out 0 gives 1, 0.5 gives 3.5 rounded to 4, and 1
    // gives all 6.
    const int segs = std::max(1, int(std::round(1 + 5 * out)));
    cairo_new_path(cr);
    ellipse(cr, 8, 16, 11 * (1 - seg(t, 0.7, 1)), 3.5 * (1 - seg(t, 0.7, 1)));
    color(cr, pal::soilDark, 1);
    cairo_fill(cr);
    Pose p;
    p.phase = t * 2;
    // dx runs from 18 to -6, when the worm is fully out, and on to -12 at the end. dy lifts it in
    // an arc of 10 between 0.1 and 0.7 and lowers it by 6 from 0.6 on, so the two movements
    // overlap briefly.
    p.dx = 18 - 24 * out - 6 * seg(t, 0.6, 1);
    p.dy = -10 * std::sin(pi() * seg(t, 0.1, 0.7)) + 6 * seg(t, 0.6, 1);
    p.rot = 0.5 * (1 - out);
    wormBody(cr, p, segs, p.phase, 34);
}

void drawWormTransform(cairo_t* cr, const Frame& f)
{
    // Curls into a glowing cocoon that shakes and bursts.
    const double t = f.t;
    // The worm is drawn until 0.3 while the cocoon already grows from 0.2 and is painted over it,
    // so there is no empty frame between the two.
    if (t < 0.3) {
        Pose p;
        p.phase = t * 3;
        p.scale = 1 - 0.3 * seg(t, 0, 0.3);
        p.rot = -1.2 * seg(t, 0, 0.3);
        wormPose(cr, p);
    }
    // Size of the cocoon: it grows over 0.2 to 0.45, holds, then is multiplied down to 0 over 0.85
    // to 0.92. The shapes in the block below scale with c, and at 0.02 or less they are skipped.
    const double c = easeOutBack(seg(t, 0.2, 0.45)) * (1 - seg(t, 0.85, 0.92));
    if (c > 0.02) {
        const double shake = std::sin(t * 60) * 2.5 * seg(t, 0.45, 0.85);
        const double glow = seg(t, 0.45, 0.85);
        cairo_new_path(cr);
        ellipse(cr, shake, 2, 20 * c, 20 * c);
        cairo_pattern_t* g = cairo_pattern_create_radial(shake, 2, 2, shake, 2, 22 * c);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.8 * glow);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.8, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The cairo context holds its own reference to the pattern, so this only gives up ours;
        // without it each such frame would leak one.
        cairo_pattern_destroy(g);
        auto cocoon = [=](cairo_t* cc) { ellipse(cc, shake, 2, 13 * c, 15 * c); };
        bodyR(cr, cocoon, mix(pal::worm, pal::white, 0.5 + 0.4 * glow), mix(pal::wormDark, pal::white, 0.3 * glow),
              shake - 4, -3, 18 * c, 1);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, shake - 11 * c, -6 * c + i * 7 * c);
            cairo_curve_to(cr, shake - 4 * c, -2 * c + i * 7 * c, shake + 4 * c, -2 * c + i * 7 * c,
                           shake + 11 * c, -6 * c + i * 7 * c);
            cairo_set_line_width(cr, 1.2);
            color(cr, pal::wormDark, 0.7);
            cairo_stroke(cr);
        }
    }
    if (t > 0.85) {
        // The burst starts while the cocoon still shrinks. Six scraps fly from 10 out to 28 and
        // fade to nothing, while the strike star grows from 10 to 20.
        const double u = seg(t, 0.85, 1);
        impact(cr, 0, 2, 10 + 10 * u, 1 - 0.7 * u);
        for (int i = 0; i < 6; ++i) {
            const double ang = i * pi() / 3 + 0.4;
            const double d = 10 + 18 * u;
            cairo_new_path(cr);
            ellipse(cr, std::cos(ang) * d, 2 + std::sin(ang) * d, 3.5, 2.5);
            color(cr, pal::worm, 1 - u);
            cairo_fill(cr);
        }
    }
}

void drawWormDeath(cairo_t* cr, const Frame& f)
{
    const double t = f.t;
    cairo_new_path(cr);
    ellipse(cr, 2, 17, 6 + 20 * easeOut(t), 2 + 3 * easeOut(t));
    color(cr, pal::wormDark, 0.7 * (1 - 0.8 * seg(t, 0.5, 1)));
    cairo_fill(cr);
    Pose p;
    p.squash = easeOut(seg(t, 0, 0.4));
    p.dead = t > 0.05;
    p.alpha = 1 - 0.85 * seg(t, 0.5, 1);
    wormPose(cr, p);
    for (int i = 0; i < 5; ++i) {
        // Five directions from -0.1 pi to -0.9 pi fan out over the upper half. The 16 * t * t term
        // below pulls the drops down ever faster, as gravity would.
        const double ang = -pi() * (0.1 + 0.2 * i);
        const double d = 6 + 22 * easeOut(t);
        cairo_new_path(cr);
        ellipse(cr, std::cos(ang) * d, 12 + std::sin(ang) * d * 0.7 + 16 * t * t, 2.2, 2.2);
        color(cr, pal::worm, 1 - t);
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------- the beetle (box 85)

void beetlePose(cairo_t* cr, const Pose& p)
{
    withPose(cr, p, 20, [&] {
        const double a = p.alpha, lw = lineFor(p);
        for (int i = 0; i < 3; ++i) {
            // An offset of 2.1 is about a third of a cycle, so the three legs step one after
            // another. The hip stays fixed, while knee and foot move by sw.
            const double sw = std::sin(p.phase * 2 * pi() + i * 2.1) * 4;
            legLine(cr, -8 + i * 10, 10, -12 + i * 11 + sw, 16, -15 + i * 12 + sw, 21, hex(0x4A148C), a);
        }
        auto head = [](cairo_t* c) { ellipse(c, -21, 4, 10, 9); };
        bodyR(cr, head, hex(0x7B1FA2), hex(0x311B92), -23, 0, 12, a, lw);
        // Mandibles open with the attack.
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, -29, 4 + s * 3);
            cairo_curve_to(cr, -35 - 2 * p.open, 4 + s * (4 + 5 * p.open), -38 - 3 * p.open, 4 + s * (1 + 4 * p.open),
                           -35 - 3 * p.open, 4);
            cairo_set_line_width(cr, 2.6);
            color(cr, pal::outline, a);
            cairo_stroke(cr);
        }
        auto shell = [](cairo_t* c) { ellipse(c, 4, 0, 22, 18); };
        bodyR(cr, shell, pal::beetleLight, pal::beetle, -4, -8, 28, a, lw);
        cairo_new_path(cr);
        cairo_move_to(cr, 4, -18);
        cairo_curve_to(cr, 7, -8, 7, 8, 4, 18);
        cairo_set_line_width(cr, 1.6);
        color(cr, pal::outline, a);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // i % 2 picks the column and i / 2 the row, giving spots at (-6, -7), (13, -7), (-6,
            // 3) and (13, 3).
            ellipse(cr, -6 + (i % 2) * 19, -7 + (i / 2) * 10, 3.2, 2.6);
            color(cr, hex(0xE1BEE7), 0.8 * a);
            cairo_fill(cr);
        }
        gloss(cr, -6, -11, 6, 3, 0.5 * a);
        if (p.dead) {
            deadEyes(cr, -24, 1, 2.4, a);
        } else {
            eye(cr, -25, 0, 4, -0.6, 0.1, 1, a);
            eye(cr, -18, -1, 3.6, -0.5, 0.1, 1, a);
        }
    });
}

// ---------------------------------------------------------------- the dragon (box 75)

void dragonPose(cairo_t* cr, const Pose& p)
{
    withPose(cr, p, 18, [&] {
        const double a = p.alpha, lw = lineFor(p);
        const double flap = std::sin(p.phase * 2 * pi() + 0.7);  // out of step with the legs
        // Far wing.
        auto wingPath = [flap](double ox, double lift) {
            // Returns a path function for a wing rooted at ox. The tip height is -20 - 6 * flap -
            // lift, so with lift 0 it beats between -26 and -14. The values are captured by copy
            // because the inner lambda outlives this call.
            return [=](cairo_t* c) {
                cairo_move_to(c, ox, -4);
                cairo_line_to(c, ox + 6, -20 - 6 * flap - lift);
                cairo_curve_to(c, ox + 12, -16 - 4 * flap, ox + 16, -12, ox + 18, -6);
                cairo_curve_to(c, ox + 12, -8, ox + 8, -4, ox, -4);
                cairo_close_path(c);
            };
        };
        bodyR(cr, wingPath(6, 2), hex(0x81C784), hex(0x2E7D32), 10, -14, 16, a, lw);
        // Tail.
        auto tail = [](cairo_t* c) {
            cairo_move_to(c, 14, 2);
            cairo_curve_to(c, 24, 4, 28, 0, 30, -6);
            cairo_line_to(c, 34, -9);
            cairo_line_to(c, 31, -2);
            cairo_curve_to(c, 28, 8, 20, 11, 12, 9);
            cairo_close_path(c);
        };
        bodyR(cr, tail, hex(0x66BB6A), pal::dragon, 20, 0, 16, a, lw);
        for (int i = 0; i < 2; ++i) {
            const double sw = std::sin(p.phase * 2 * pi() + i * pi()) * 3;
            legLine(cr, -2 + i * 10, 8, -3 + i * 10 + sw, 14, -5 + i * 10 + sw, 17, pal::dragon, a, 3);
        }
        auto torso = [](cairo_t* c) { ellipse(c, 3, 3, 15, 11); };
        bodyR(cr, torso, hex(0x81C784), pal::dragon, -2, -2, 18, a, lw);
        auto belly = [](cairo_t* c) { ellipse(c, 1, 7, 10, 5.5); };
        body(
            cr, belly, [&](cairo_t* c) { fillV(c, hex(0xFFE082), pal::dragonBelly, 2, 12, a); }, a, lw * 0.7, false);
        auto neck = [](cairo_t* c) {
            cairo_move_to(c, -8, -2);
            cairo_curve_to(c, -12, -8, -14, -10, -16, -12);
            cairo_line_to(c, -10, -2);
            cairo_line_to(c, -6, 6);
            cairo_close_path(c);
        };
        bodyR(cr, neck, hex(0x81C784), pal::dragon, -10, -6, 10, a, lw);
        auto head = [o = p.open](cairo_t* c) {
            cairo_move_to(c, -12, -18);
            cairo_curve_to(c, -6, -20, -6, -8, -12, -6);
            cairo_line_to(c, -27, -7 + 3 * o);
            cairo_curve_to(c, -30, -9, -29, -13, -26, -14);
            cairo_close_path(c);
        };
        bodyR(cr, head, hex(0x81C784), pal::dragon, -18, -15, 12, a, lw);
        // Horns and nostril.
        legLine(cr, -10, -18, -7, -24, -6, -25, pal::dragonBelly, a, 1.8);
        cairo_new_path(cr);
        ellipse(cr, -26, -11, 1, 0.8);
        color(cr, pal::outline, a);
        cairo_fill(cr);
        if (p.dead)
            deadEyes(cr, -16, -14, 2.3, a);
        else
            eye(cr, -16, -14, 3.6, -0.6, 0, 1, a);
        if (p.open > 0.3) {
            // Maps open 0.3..1 to 0..1; as it also multiplies the alpha, the fire fades in instead
            // of popping up: open 0.65 gives 0.5.
            const double o = seg(p.open, 0.3, 1);
            for (int i = 0; i < 3; ++i) {
                auto flame = [=](cairo_t* c) { ellipse(c, -31 - 6 * o - i * 4, -5 + i * 1.5, 5 * o - i, 3.5 * o - i * 0.6); };
                body(
                    cr, flame, [&](cairo_t* c) { fillR(c, hex(0xFFF59D), hex(0xFF7043), -30, -6, 8, a); }, a * o,
                    lw * 0.6, false);
            }
        }
        bodyR(cr, wingPath(-1, 0), hex(0xA5D6A7), hex(0x388E3C), 4, -14, 16, a, lw);
    });
}

// ---------------------------------------------------------------- the scorpion (box 92)

void scorpionPose(cairo_t* cr, const Pose& p)
{
    withPose(cr, p, 20, [&] {
        const double a = p.alpha, lw = lineFor(p);
        const Rgb dark = mix(pal::scorpion, hex(0x3E2723), 0.45), light = mix(pal::scorpion, pal::white, 0.3);
        for (int i = 0; i < 4; ++i) {
            const double sw = std::sin(p.phase * 2 * pi() + i * 1.6) * 3.5;
            legLine(cr, -8 + i * 7, 12, -12 + i * 9 + sw, 15, -15 + i * 10 + sw, 21, dark, a, 1.8);
        }
        // Tail: segments arching over the back, the stinger pointing forward; the attack
        // swings it over the head.
        const double o = p.open;
        // Running position of the tail: each pass moves it to the next segment's centre, and after
        // the loop it is the centre of the last one, where the stinger attaches.
        double x = 16, y = 6;
        for (int i = 0; i < 5; ++i) {
            // The first segment points almost straight up and each next one turns further toward
            // the head, by 0.48 radians at rest and 0.8 with open at 1, which is what curls the
            // tail over.
            const double ang = -pi() / 2 + 0.15 - i * (0.48 + 0.32 * o);
            const double len = 8.5 - i * 0.5;
            x += std::cos(ang) * len + 2.5;
            y += std::sin(ang) * len;
            const double r = 6 - i * 0.5;
            auto segp = [=](cairo_t* c) { ellipse(c, x, y, r, r * 0.9); };
            bodyR(cr, segp, light, pal::scorpion, x - 2, y - 2, r * 1.5, a, lw);
        }
        // Continues the bend as a sixth step and turns back by 0.15 pi. At rest it is about -3.35,
        // pointing left; with open at 1 it is about -4.95, almost straight down. A change to the
        // angles in the loop must be repeated here.
        const double sa = -pi() / 2 + 0.15 - 5 * (0.48 + 0.32 * o) + pi() * 0.15;
        auto sting = [=](cairo_t* c) {
            cairo_move_to(c, x + std::cos(sa - 1.2) * 4, y + std::sin(sa - 1.2) * 4);
            cairo_line_to(c, x + std::cos(sa) * 11, y + std::sin(sa) * 11);
            cairo_line_to(c, x + std::cos(sa + 1.2) * 4, y + std::sin(sa + 1.2) * 4);
            cairo_close_path(c);
        };
        bodyR(cr, sting, pal::scorpionHi, hex(0xBF360C), x, y, 10, a, lw);
        auto bodyPath = [](cairo_t* c) { ellipse(c, 2, 9, 17, 9.5); };
        bodyR(cr, bodyPath, light, pal::scorpion, -4, 4, 20, a, lw);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 4 + i * 6, 1);
            cairo_curve_to(cr, 6 + i * 6, 6, 6 + i * 6, 12, 4 + i * 6, 17);
            cairo_set_line_width(cr, 1.1);
            color(cr, dark, 0.8 * a);
            cairo_stroke(cr);
        }
        // Claws reach forward.
        for (int s = 0; s < 2; ++s) {
            const double cy = 8 + s * 6 - 4, reach = 4 * o;
            legLine(cr, -12, cy + 4, -20 - reach, cy + 2, -26 - reach, cy, pal::scorpion, a, 3);
            auto claw = [=](cairo_t* c) {
                cairo_move_to(c, -25 - reach, cy + 3);
                cairo_curve_to(c, -34 - reach, cy + 4, -38 - reach, cy - 2, -35 - reach, cy - 6);
                cairo_curve_to(c, -34 - reach, cy - 2, -31 - reach, cy - 1, -29 - reach, cy - 2);
                cairo_curve_to(c, -30 - reach, cy - 6, -27 - reach, cy - 8, -24 - reach, cy - 5);
                cairo_close_path(c);
            };
            bodyR(cr, claw, pal::scorpionHi, pal::scorpion, -30 - reach, cy - 3, 9, a, lw);
        }
        auto head = [](cairo_t* c) { ellipse(c, -12, 8, 8, 7); };
        bodyR(cr, head, light, pal::scorpion, -14, 5, 10, a, lw);
        if (p.dead) {
            deadEyes(cr, -15, 5, 2, a);
        } else {
            eye(cr, -16, 5, 3.2, -0.6, 0, 1, a);
            eye(cr, -10.5, 4.5, 2.8, -0.5, 0, 1, a);
        }
    });
}

// ---------------------------------------------------------------- the wasp (box 80)

void waspPose(cairo_t* cr, const Pose& p)
{
    withPose(cr, p, 0, [&] {
        const double a = p.alpha, lw = lineFor(p);
        const double beat = std::sin(p.phase * 2 * pi() * 2);
        wing(cr, -2, -7, 20, 6, -2.0 + 0.5 * beat, a * 0.9);
        for (int i = 0; i < 3; ++i)
            legLine(cr, -6 + i * 4, 6, -8 + i * 5, 12, -9 + i * 6, 15, pal::waspStripe, a, 1.2);
        // The abdomen curls under to sting.
        const double o = p.open;
        // Everything up to the matching restore turns about (4, 1), where the abdomen meets the
        // thorax, so stripes and sting follow the curl. At open 1 the 1.1 radians, about 63
        // degrees, swing the rear end down.
        cairo_save(cr);
        cairo_translate(cr, 4, 1);
        cairo_rotate(cr, 1.1 * o);
        auto abdomen = [](cairo_t* c) {
            cairo_move_to(c, 0, -7);
            cairo_curve_to(c, 10, -10, 22, -5, 24, 2);
            cairo_curve_to(c, 22, 8, 10, 11, 0, 7);
            cairo_close_path(c);
        };
        bodyR(cr, abdomen, hex(0xFFF176), pal::wasp, 8, -4, 18, a, lw);
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_new_path(cr);
            abdomen(cr);
            // Confines the stripe to the abdomen's outline. Further clips would only narrow this
            // one, so the save and restore around each stripe are what remove it.
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, 6 + i * 6, -12, 3.2, 24);
            color(cr, pal::waspStripe, a);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        auto sting = [](cairo_t* c) {
            cairo_move_to(c, 23, -1);
            cairo_line_to(c, 30, 2.5);
            cairo_line_to(c, 23, 4);
            cairo_close_path(c);
        };
        bodyR(cr, sting, hex(0x616161), pal::waspStripe, 25, 1, 5, a, lw * 0.7);
        cairo_restore(cr);
        auto thorax = [](cairo_t* c) { ellipse(c, -4, 0, 8, 7.5); };
        bodyR(cr, thorax, hex(0xFFEE58), hex(0xF9A825), -6, -3, 10, a, lw);
        cairo_new_path(cr);
        ellipse(cr, -4, -1, 3.5, 5);
        color(cr, pal::waspStripe, 0.8 * a);
        cairo_fill(cr);
        auto head = [](cairo_t* c) { ellipse(c, -15, -1, 7, 6.5); };
        bodyR(cr, head, hex(0xFFF176), pal::wasp, -16, -4, 9, a, lw);
        legLine(cr, -17, -6, -20, -13, -24, -15, pal::waspStripe, a, 1.1);
        legLine(cr, -14, -6, -15, -14, -18, -17, pal::waspStripe, a, 1.1);
        if (p.dead) {
            deadEyes(cr, -18, -2, 2.3, a);
        } else {
            eye(cr, -18, -2, 3.5, -0.6, 0.1, 0.85, a);
            eye(cr, -12.5, -3, 3, -0.5, 0.1, 0.85, a);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -20, 3);
        cairo_line_to(cr, -23, 4);
        cairo_set_line_width(cr, 1.4);
        color(cr, pal::outline, a);
        cairo_stroke(cr);
        wing(cr, -5, -8, 22, 6.5, -1.55 - 0.55 * beat, a);
    });
}

// ---------------------------------------------------------------- sequences shared by all

double turnFlip(double t)
{
    // From facing right (-1) to facing left (1), thinnest halfway.
    const double c = -std::cos(pi() * easeInOut(t));
    // The size is never below 0.18: a width of 0 would give cairo a matrix it can't invert and put
    // the context in an error state that stops further drawing. Around the middle the picture
    // jumps from -0.18 to 0.18.
    return (c < 0 ? -1 : 1) * std::max(0.18, std::abs(c));
}

DrawFn move(PoseFn pose, double bob)
{
    return [=](cairo_t* cr, const Frame& f) {
        Pose p;
        p.phase = f.loopT;
        // The sine is 0 at loopT 0, 0.5 and 1, so a cycle starts and ends on the ground with two
        // hops between.
        p.dy = -bob * std::abs(std::sin(f.loopT * 2 * pi()));
        pose(cr, p);
    };
}

DrawFn turn(PoseFn pose)
{
    return [=](cairo_t* cr, const Frame& f) {
        Pose p;
        p.phase = f.loopT;
        p.flip = turnFlip(f.t);
        pose(cr, p);
    };
}

// Out of the burst cocoon: grows from small with a shake and sparkles.
DrawFn spawn(PoseFn pose, double radius)
{
    return [=](cairo_t* cr, const Frame& f) {
        const double t = f.t;
        for (int i = 0; i < 5; ++i) {
            const double u = seg(t, 0, 0.6);
            if (u >= 1) break;
            const double ang = i * 1.25 + 0.3;
            const double d = radius * 0.3 + radius * 0.6 * easeOut(u);
            cairo_new_path(cr);
            ellipse(cr, std::cos(ang) * d, std::sin(ang) * d * 0.7, 4 * (1 - u), 3 * (1 - u));
            color(cr, mix(pal::worm, pal::white, 0.4), 1 - u);
            cairo_fill_preserve(cr);
            color(cr, pal::outline, 1 - u);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        Pose p;
        p.phase = t * 3;
        p.scale = 0.25 + 0.75 * easeOutBack(seg(t, 0, 0.75));
        p.rot = 0.12 * std::sin(t * 18) * (1 - seg(t, 0.6, 1));
        pose(cr, p);
        sparkles(cr, seg(t, 0.1, 0.9), radius, 1);
    };
}

// Rears back, lunges at the glass and strikes on frame `strike` (from 1), then recovers.
DrawFn attack(PoseFn pose, int strike, double reach, double front)
{
    return [=](cairo_t* cr, const Frame& f) {
        // s is the strike frame counted from 0. biterSet passes 9, so s is 8: frames 0 to 5 rear
        // back, 6 to 8 lunge and those from 9 on recover. The squash and the full star belong to
        // frame 8 alone, a wider and fainter star to frame 9.
        const int s = strike - 1;
        Pose p;
        p.phase = f.loopT * 2;
        if (f.i < s - 2) {
            const double u = double(f.i) / std::max(1, s - 2);
            p.scale = 1 - 0.08 * easeOut(u);
            p.rot = -0.22 * easeOut(u);
            p.open = 0.5 * u;
        } else if (f.i <= s) {
            const double u = double(f.i - (s - 2)) / 2.0;
            // Starts from 0.92, -0.22 and 0.5, the values at which rearing back ends, so the two
            // stages join; change them together.
            p.scale = lerp(0.92, reach, easeIn(u));
            p.rot = lerp(-0.22, 0.12, u);
            p.open = lerp(0.5, 1, u);
            p.dx = -3 * u;
        } else {
            const double u = double(f.i - s) / std::max(1, f.n - 1 - s);
            p.scale = lerp(reach, 1, easeOut(u));
            p.rot = lerp(0.12, 0, u);
            p.open = 1 - easeOut(u);
        }
        if (f.i == s) p.squash = 0.15;
        pose(cr, p);
        if (f.i == s) impact(cr, front, 0, 7, 1);
        if (f.i == s + 1) impact(cr, front, 0, 9, 0.5);
    };
}

DrawFn deathFrames(PoseFn pose)
{
    return [=](cairo_t* cr, const Frame& f) {
        Pose p;
        p.dead = true;
        // A single frame has no progress, so it takes the fixed point 0.6 and stays opaque; longer
        // deaths fade to 0.3 over their second half.
        const double u = f.n > 1 ? f.t : 0.6;
        p.squash = 0.35 + 0.4 * easeOut(u);
        p.rot = 0.25 * u;
        p.alpha = f.n > 1 ? 1 - 0.7 * seg(u, 0.5, 1) : 1;
        pose(cr, p);
        if (f.n == 1 || f.i < 3) star(cr, 0, -14, 4, 0.2, hex(0xFFF59D), 0.9);
    };
}

// Filled by position in addCreatureSets, so reordering the members silently changes what each
// number there means. The int members are the frame counts of the sequences.
struct BiterLook {
    const char* name;
    Size sheet1, sheet2, box1, box2;
    PoseFn pose;
    int attack, death, move, spawnFrames, turnFrames;
    // reach is the scale at the strike, front the x of the impact star, radius how far the spawn's
    // scraps and sparkles spread, and bob the height of the walking hop.
    double reach, front, radius, bob;
    double size = 1;  // drawn at this fraction of the natural size, so the sheet holds it
};

// Scales about the origin before fn draws, so the star, scraps and sparkles shrink with the
// creature. lineFor sees only the pose, so outlines thin by the same factor. At size 1 fn is
// handed back unwrapped.
DrawFn sized(DrawFn fn, double size)
{
    if (size == 1) return fn;
    return [fn = std::move(fn), size](cairo_t* cr, const Frame& f) {
        cairo_scale(cr, size, size);
        fn(cr, f);
    };
}

SetDef biterSet(const BiterLook& b)
{
    SetDef s;
    s.name = b.name;
    s.sheet1 = b.sheet1;
    s.sheet2 = b.sheet2;
    s.box1 = b.box1;
    s.box2 = b.box2;
    // The attack strikes on frame 9 for every biter, so a look needs at least 9 attack frames to
    // show the hit. Each sequence goes through sized, which keeps one size throughout the set.
    s.seqs = {
        {"Attack1", b.attack, "attack", sized(attack(b.pose, 9, b.reach, b.front), b.size), {}, {}},
        {"Death", b.death, "death", sized(deathFrames(b.pose), b.size), {}, {}},
        {"Move", b.move, "move", sized(move(b.pose, b.bob), b.size), {}, {}},
        {"Spawn", b.spawnFrames, "spawn", sized(spawn(b.pose, b.radius), b.size), {}, {}},
        {"Turn", b.turnFrames, "turn", sized(turn(b.pose), b.size), {}, {}},
    };
    return s;
}

// The fly strikes the glass at the end of its attack (the crack appears when the pass
// ends): it flies at the viewer, hits on the next-to-last frame and bounces off.
void drawFlyAttack(cairo_t* cr, const Frame& f)
{
    // Index from 0: of 13 frames, 11 is the hit and 12 the bounce. At least 3 frames are needed,
    // as hit is a divisor below.
    const int hit = f.n - 2;
    Pose p;
    p.phase = f.loopT * 3;
    // The min holds this at its end value after the hit, so on the last frame the scale falls from
    // 1.45 to 1.2 and the tilt from 0.3 to 0.15.
    const double in = easeIn(double(std::min(f.i, hit)) / hit);
    p.scale = 1 + 0.45 * in - (f.i > hit ? 0.25 : 0);
    p.rot = 0.3 * in - (f.i > hit ? 0.15 : 0);
    p.open = in;
    p.dy = 7 * in;  // keeps the swelling wings inside the box
    if (f.i == hit) p.squash = 0.25;
    flyPose(cr, p);
    if (f.i == hit) impact(cr, -14, 0, 7, 1);
    if (f.i > hit) impact(cr, -14, 0, 9, 0.5);
}

void drawFlySpawn(cairo_t* cr, const Frame& f)
{
    Pose p;
    p.phase = f.t * 3;
    p.scale = 0.3 + 0.7 * easeOutBack(f.t);
    p.dy = 4 * (1 - f.t);
    flyPose(cr, p);
    sparkles(cr, seg(f.t, 0, 0.95), 22, 1);
}

}  // namespace

// Sits outside the unnamed namespace, so other files can draw the fly without knowing Pose;
// whatever it doesn't take, such as open and alpha, keeps its default.
void flyFigure(cairo_t* cr, double phase, double scale, double dy, double rot)
{
    Pose p;
    p.phase = phase;
    p.scale = scale;
    p.dy = dy;
    p.rot = rot;
    flyPose(cr, p);
}

void wormFigure(cairo_t* cr, double phase, double scale, double dy, double headUp)
{
    Pose p;
    p.phase = phase;
    p.scale = scale;
    p.dy = dy;
    p.open = headUp;
    wormPose(cr, p);
}

void addCreatureSets(std::vector<SetDef>& out)
{
    SetDef fly;
    fly.name = "aoFly";
    fly.sheet1 = {256, 512};
    fly.sheet2 = {512, 1024};
    fly.box1 = {70, 70};
    fly.box2 = {140, 140};
    // Death has one frame, so deathFrames takes its still branch: a flattened, opaque fly with a
    // star.
    fly.seqs = {
        {"AttacksMallet", 13, "attack", drawFlyAttack, {}, {}},
        {"Death", 1, "death", deathFrames(flyPose), {}, {}},
        {"Move", 9, "move", move(flyPose, 2.5), {}, {}},
        {"Spawn", 8, "spawn", drawFlySpawn, {}, {}},
        {"Turn", 10, "turn", turn(flyPose), {}, {}},
    };
    out.push_back(std::move(fly));

    SetDef worm;
    worm.name = "aoScrew";
    worm.sheet1 = {512, 1024};
    worm.sheet2 = {1024, 2048};
    worm.box1 = {70, 70};
    worm.box2 = {140, 140};
    // The bob is 0 as the crawling wave in wormBody already supplies the movement.
    worm.seqs = {
        {"Death", 10, "death", drawWormDeath, {}, {}},
        {"Move", 12, "move", move(wormPose, 0), {}, {}},
        {"Spawn", 14, "spawn", drawWormSpawn, {}, {}},
        {"Transformed", 16, "transform", drawWormTransform, {}, {}},
        {"Turn", 8, "turn", turn(wormPose), {}, {}},
    };
    out.push_back(std::move(worm));

    // Values follow BiterLook's member order. The scorpion and the wasp have a single death frame
    // and so get the still pose. Only the wasp sets size; the others keep 1 and are drawn without
    // the extra scaling.
    const BiterLook looks[] = {
        {"aoMeenScrew", {512, 512}, {1024, 1024}, {85, 85}, {170, 170}, beetlePose, 14, 8, 10, 12, 8, 1.4, -34, 26, 1.5},
        {"ao_Draco", {1024, 256}, {1024, 1024}, {75, 75}, {150, 150}, dragonPose, 12, 6, 10, 12, 8, 1.2, -30, 22, 2},
        {"ao_Scorp", {512, 512}, {1024, 1024}, {92, 92}, {185, 185}, scorpionPose, 10, 1, 10, 23, 10, 1.3, -36, 28, 1},
        {"ao_Wasp", {512, 256}, {512, 1024}, {80, 80}, {160, 160}, waspPose, 16, 1, 9, 16, 9, 1.35, -24, 22, 3, 0.82},
    };
    for (const BiterLook& b : looks) out.push_back(biterSet(b));
}

}  // namespace animgen
