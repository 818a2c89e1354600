/*
 * Turns a creature's single pose function into frame-by-frame animations. Each factory (move,
 * turn, spawn, attack, deathFrames) returns a closure that fills a fresh Pose from the frame's
 * progress and calls the pose function, some adding stars or scraps around it. withPose applies
 * the placement part of a Pose for such functions, and lineFor gives them an outline width that
 * makes up for the scaling. The closures keep no state between frames, so frames can be drawn in
 * any order.
 */
#include "Creature.h"

#include <cmath>

namespace animgen::creature {

namespace {

double turnFlip(double t)
{
    // From facing right (-1) to facing left (1), thinnest halfway.
    const double c = -std::cos(pi() * easeInOut(t));
    // The sign is chosen apart from the size so that the width never reaches 0, which cairo
    // rejects as a singular matrix: c = -0.05 gives -0.18 and c = 0.05 gives 0.18.
    return (c < 0 ? -1 : 1) * std::max(0.18, std::abs(c));
}

}  // namespace

void withPose(cairo_t* cr, const Pose& p, double groundY, const std::function<void()>& draw)
{
    cairo_save(cr);
    cairo_translate(cr, p.dx, p.dy + groundY);
    // At squash 1 this leaves 0.45 of the height, and the next line widens the figure to 1.4.
    cairo_scale(cr, p.scale * p.flip, p.scale * (1 - 0.55 * p.squash));
    cairo_scale(cr, 1 + 0.4 * p.squash, 1);
    cairo_rotate(cr, p.rot);
    cairo_translate(cr, 0, -groundY);
    draw();
    cairo_restore(cr);
}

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
    setColor(cr, col::outline, a);
    cairo_stroke(cr);
}

void wing(cairo_t* cr, double x, double y, double len, double width, double angle, double a)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    ellipse(cr, len * 0.5, 0, len * 0.5, width);
    cairo_set_source_rgba(cr, col::flyWing.r, col::flyWing.g, col::flyWing.b, 0.7 * a);
    cairo_fill_preserve(cr);
    setColor(cr, col::outline, 0.8 * a);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.85, 0);
    cairo_set_line_width(cr, 0.7);
    setColor(cr, hex(0x90A4AE), 0.8 * a);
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
        setColor(cr, hex(0xFFFFFF), a);
        cairo_stroke(cr);
    }
}

void sparkles(cairo_t* cr, double u, double radius, double a)
{
    // By u = 1 the stars have shrunk and faded to nothing, and at or beyond either end nothing is
    // drawn.
    if (u <= 0 || u >= 1) return;
    for (int i = 0; i < 6; ++i) {
        const double ang = i * pi() / 3 + u;
        const double d = radius * (0.4 + 0.8 * easeOut(u));
        star(cr, std::cos(ang) * d, std::sin(ang) * d, 3.5 * (1 - u), u * 4, hex(0xFFF59D), a * (1 - u));
    }
}

DrawFn move(PoseFn pose, double bob)
{
    return [=](cairo_t* cr, const Frame& f) {
        Pose p;
        p.phase = f.loopT;
        // The absolute value gives two hops per cycle, both upward as y points down.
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

DrawFn spawn(PoseFn pose, double radius)
{
    return [=](cairo_t* cr, const Frame& f) {
        const double t = f.t;
        for (int i = 0; i < 5; ++i) {
            const double u = seg(t, 0, 0.6);
            // u is the same for all five scraps, so from 0.6 on the loop ends at once.
            if (u >= 1) break;
            const double ang = i * 1.25 + 0.3;
            const double d = radius * 0.3 + radius * 0.6 * easeOut(u);
            cairo_new_path(cr);
            ellipse(cr, std::cos(ang) * d, std::sin(ang) * d * 0.7, 4 * (1 - u), 3 * (1 - u));
            setColor(cr, mix(col::worm, col::white, 0.4), 1 - u);
            cairo_fill_preserve(cr);
            setColor(cr, col::outline, 1 - u);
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

DrawFn attack(PoseFn pose, int strike, double reach, double front)
{
    return [=](cairo_t* cr, const Frame& f) {
        // With strike 9, s is 8: frames 0 to 5 rear back, 6 to 8 lunge, and the rest recover. The
        // max below keeps a small strike from dividing by zero.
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
        // A one-frame death has no progress to follow, so it shows a fixed pose at 0.6 and stays
        // opaque.
        const double u = f.n > 1 ? f.t : 0.6;
        p.squash = 0.35 + 0.4 * easeOut(u);
        p.rot = 0.25 * u;
        p.alpha = f.n > 1 ? 1 - 0.7 * seg(u, 0.5, 1) : 1;
        pose(cr, p);
        if (f.n == 1 || f.i < 3) star(cr, 0, -14, 4, 0.2, hex(0xFFF59D), 0.9);
    };
}

}  // namespace animgen::creature
