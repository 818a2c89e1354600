// The fly (box 70): buzzes about, strikes the glass and bounces off.
#include "Creature.h"

#include <cmath>

namespace animgen {

using namespace creature;

namespace {

// Paints back to front: far wing, legs, abdomen, thorax, head, then the near wing over them all.
// The attack, spawn, death, move, turn and menu figure all draw through this function, so a change
// here shows in each.
void flyPose(cairo_t* cr, const Pose& p)
{
    withPose(cr, p, 0, [&] {
        const double a = p.alpha, lw = lineFor(p);
        // One unit of phase is one full wingbeat, so a loop closes without a jump when phase
        // advances by a whole number, such as the 3 used in the attack.
        const double beat = std::sin(p.phase * 2 * pi());
        // Far wing, legs, body, near wing.
        wing(cr, 0, -6, 22, 7, -1.9 + 0.55 * beat, a * 0.9);
        for (int i = 0; i < 3; ++i)
            limb(cr, -6 + i * 6, 6, -9 + i * 7, 13, -11 + i * 8, 16 + (i == 1 ? 1 : 0), col::flyBody, 1.4, a);
        auto abdomen = [](cairo_t* c) { ellipse(c, 11, 2, 12, 8.5); };
        bodyR(cr, abdomen, mix(col::flyBody, col::white, 0.35), mix(col::flyBody, hex(0x000000), 0.3), 8, -2, 16,
              a, lw);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 7 + i * 5, -5);
            cairo_curve_to(cr, 8 + i * 5, 0, 8 + i * 5, 4, 7 + i * 5, 9);
            cairo_set_line_width(cr, 1.1);
            setColor(cr, hex(0x263238), 0.7 * a);
            cairo_stroke(cr);
        }
        auto thorax = [](cairo_t* c) { ellipse(c, -3, 0, 8.5, 8); };
        bodyR(cr, thorax, mix(col::flyBody, col::white, 0.3), col::flyBody, -5, -3, 11, a, lw);
        auto head = [](cairo_t* c) { ellipse(c, -13, 1, 7, 6.5); };
        bodyR(cr, head, mix(col::flyBody, col::white, 0.3), col::flyBody, -14, -2, 9, a, lw);
        if (p.dead) {
            deadEyes(cr, -17, -2, 2.6, a);
        } else {
            eye(cr, -16.5, -3, 4.2, -0.6, 0.2, 1, a);
            eye(cr, -10.5, -4, 3.6, -0.5, 0.2, 1, a);
        }
        // Proboscis.
        cairo_new_path(cr);
        cairo_move_to(cr, -18, 4);
        // The tip moves from (-21, 8) with the mouth shut to (-24, 10) at open = 1.
        cairo_line_to(cr, -21 - 3 * p.open, 8 + 2 * p.open);
        cairo_set_line_width(cr, 1.6);
        setColor(cr, col::outline, a);
        cairo_stroke(cr);
        // The beat has the opposite sign to the far wing's, so the two swing against each other:
        // at beat 1 the far wing is at -1.35 and this one at -2.05.
        wing(cr, -1, -7, 24, 7.5, -1.45 - 0.6 * beat, a);
    });
}

// The fly strikes the glass at the end of its attack (the crack appears when the pass
// ends): it flies at the viewer, hits on the next-to-last frame and bounces off.
void drawFlyAttack(cairo_t* cr, const Frame& f)
{
    // With 13 frames the hit falls on index 11 and the bounce on 12. The sequence needs at least
    // three frames, because hit is also a divisor below.
    const int hit = f.n - 2;
    Pose p;
    p.phase = f.loopT * 3;
    // The clamp holds the ratio at 1 on the last frame, so the bounce starts from the full
    // approach.
    const double in = easeIn(double(std::min(f.i, hit)) / hit);
    // At in = 1 the scale is 1.45 on the hit and 1.2 on the frame after.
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

void flyFigure(cairo_t* cr, double phase, double scale, double dy, double rot)
{
    // Designated initialisers must follow the field order of Pose, so rot stands before dy here
    // although the parameters come the other way round.
    flyPose(cr, {.phase = phase, .scale = scale, .rot = rot, .dy = dy});
}

void addFlySet(std::vector<SetDef>& out)
{
    out.push_back(doubledSet("aoFly", {256, 512}, {70, 70}, {
        {"AttacksMallet", 13, "attack", drawFlyAttack, {}, {}},
        {"Death", 1, "death", deathFrames(flyPose), {}, {}},
        {"Move", 9, "move", move(flyPose, 2.5), {}, {}},
        {"Spawn", 8, "spawn", drawFlySpawn, {}, {}},
        {"Turn", 10, "turn", turn(flyPose), {}, {}},
    }));
}

}  // namespace animgen
