// The four looks of the biter, a creature that stops now and then to strike: a round
// beetle (box 85), a small dragon (box 75), a scorpion (box 92) and a wasp (box 80).
#include "Creature.h"

#include <cmath>

namespace animgen {

using namespace creature;

namespace {

// ---------------------------------------------------------------- the beetle (box 85)

void beetlePose(cairo_t* cr, const Pose& p)
{
    // Parts are painted from back to front, so the order of the calls decides what covers what:
    // legs, head, jaws, shell, then markings and eyes.
    withPose(cr, p, 20, [&] {
        const double a = p.alpha, lw = lineFor(p);
        for (int i = 0; i < 3; ++i) {
            // One unit of phase is a full turn of the sine, so phases 0 and 1 give the same legs
            // and a walk can loop. The step of 2.1 radians sets the three legs about a third of a
            // cycle apart.
            const double sw = std::sin(p.phase * 2 * pi() + i * 2.1) * 4;
            limb(cr, -8 + i * 10, 10, -12 + i * 11 + sw, 16, -15 + i * 12 + sw, 21, hex(0x4A148C), 2.2, a);
        }
        // The head reaches back to x = -11 and the shell starts at -18, so the shell painted later
        // hides the joint.
        auto head = [](cairo_t* c) { ellipse(c, -21, 4, 10, 9); };
        bodyR(cr, head, hex(0x7B1FA2), hex(0x311B92), -23, 0, 12, a, lw);
        // Mandibles open with the attack.
        for (int s = -1; s <= 1; s += 2) {
            // Both jaws end at the same tip, at y = 4, whatever p.open is; only the curve between
            // bows outwards. The first control point lies 4 units from the middle line when shut
            // and 9 when fully open.
            cairo_new_path(cr);
            cairo_move_to(cr, -29, 4 + s * 3);
            cairo_curve_to(cr, -35 - 2 * p.open, 4 + s * (4 + 5 * p.open), -38 - 3 * p.open, 4 + s * (1 + 4 * p.open),
                           -35 - 3 * p.open, 4);
            cairo_set_line_width(cr, 2.6);
            setColor(cr, col::outline, a);
            cairo_stroke(cr);
        }
        auto shell = [](cairo_t* c) { ellipse(c, 4, 0, 22, 18); };
        bodyR(cr, shell, col::beetleHi, col::beetle, -4, -8, 28, a, lw);
        // The seam between the wing cases runs from the shell's top to its bottom at its centre, x
        // = 4, so it must move along with the ellipse above.
        cairo_new_path(cr);
        cairo_move_to(cr, 4, -18);
        cairo_curve_to(cr, 7, -8, 7, 8, 4, 18);
        cairo_set_line_width(cr, 1.6);
        setColor(cr, col::outline, a);
        cairo_stroke(cr);
        // Four spots in two columns and two rows: i % 2 picks x = -6 or 13, and i / 2 picks y = -7
        // or 3.
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            ellipse(cr, -6 + (i % 2) * 19, -7 + (i / 2) * 10, 3.2, 2.6);
            setColor(cr, hex(0xE1BEE7), 0.8 * a);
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
    // The two wings enclose the rest in painting order: the far one comes first, behind the torso,
    // and the near one last, over everything. Both come from the same path maker.
    withPose(cr, p, 18, [&] {
        const double a = p.alpha, lw = lineFor(p);
        const double flap = std::sin(p.phase * 2 * pi() + 0.7);  // out of step with the legs
        // Far wing.
        auto wingPath = [flap](double ox, double lift) {
            // Copies ox, lift and flap, since the returned path is used after the maker's
            // parameters are gone. ox shifts the whole wing and lift raises just its tip: the far
            // wing's tip moves between y = -16 and -28.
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
        bodyR(cr, tail, hex(0x66BB6A), col::dragon, 20, 0, 16, a, lw);
        // Half a turn between the two legs makes one swing forward while the other swings back, by
        // 3 units at most.
        for (int i = 0; i < 2; ++i) {
            const double sw = std::sin(p.phase * 2 * pi() + i * pi()) * 3;
            limb(cr, -2 + i * 10, 8, -3 + i * 10 + sw, 14, -5 + i * 10 + sw, 17, col::dragon, 3, a);
        }
        auto torso = [](cairo_t* c) { ellipse(c, 3, 3, 15, 11); };
        bodyR(cr, torso, hex(0x81C784), col::dragon, -2, -2, 18, a, lw);
        auto belly = [](cairo_t* c) { ellipse(c, 1, 7, 10, 5.5); };
        // The belly is a marking that lies within the torso, hence no shadow and a thinner
        // outline.
        body(
            cr, belly, [&](cairo_t* c) { fillV(c, hex(0xFFE082), col::dragonBelly, 2, 12, a); }, a, lw * 0.7, false);
        auto neck = [](cairo_t* c) {
            cairo_move_to(c, -8, -2);
            cairo_curve_to(c, -12, -8, -14, -10, -16, -12);
            cairo_line_to(c, -10, -2);
            cairo_line_to(c, -6, 6);
            cairo_close_path(c);
        };
        bodyR(cr, neck, hex(0x81C784), col::dragon, -10, -6, 10, a, lw);
        // p.open lowers only the front lower corner of the head, from y = -7 to -4, which drops
        // the jaw while the skull stays put.
        auto head = [o = p.open](cairo_t* c) {
            cairo_move_to(c, -12, -18);
            cairo_curve_to(c, -6, -20, -6, -8, -12, -6);
            cairo_line_to(c, -27, -7 + 3 * o);
            cairo_curve_to(c, -30, -9, -29, -13, -26, -14);
            cairo_close_path(c);
        };
        bodyR(cr, head, hex(0x81C784), col::dragon, -18, -15, 12, a, lw);
        // Horns and nostril.
        limb(cr, -10, -18, -7, -24, -6, -25, col::dragonBelly, 1.8, a);
        cairo_new_path(cr);
        ellipse(cr, -26, -11, 1, 0.8);
        setColor(cr, col::outline, a);
        cairo_fill(cr);
        if (p.dead)
            deadEyes(cr, -16, -14, 2.3, a);
        else
            eye(cr, -16, -14, 3.6, -0.6, 0, 1, a);
        // Fire starts once the mouth is 0.3 open, and o rescales the rest to 0..1. As o also
        // multiplies the alpha, the flames fade in from nothing instead of popping up.
        if (p.open > 0.3) {
            const double o = seg(p.open, 0.3, 1);
            for (int i = 0; i < 3; ++i) {
                // At full attack the three puffs sit at x = -37, -41 and -45 with half widths 5, 4
                // and 3, so they shrink away from the mouth.
                auto flame = [=](cairo_t* c) { ellipse(c, -31 - 6 * o - i * 4, -5 + i * 1.5, 5 * o - i, 3.5 * o - i * 0.6); };
                // All puffs share one gradient centred near the mouth, so those farther out take
                // the darker orange.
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
    // The tail comes before the body, which covers its root, and the head comes after the claws,
    // which hides where their arms begin.
    withPose(cr, p, 20, [&] {
        const double a = p.alpha, lw = lineFor(p);
        const Rgb dark = mix(col::scorpion, hex(0x3E2723), 0.45), light = mix(col::scorpion, col::white, 0.3);
        for (int i = 0; i < 4; ++i) {
            const double sw = std::sin(p.phase * 2 * pi() + i * 1.6) * 3.5;
            limb(cr, -8 + i * 7, 12, -12 + i * 9 + sw, 15, -15 + i * 10 + sw, 21, dark, 1.8, a);
        }
        // Tail: segments arching over the back, the stinger pointing forward; the attack
        // swings it over the head.
        const double o = p.open;
        // x and y accumulate from segment to segment and, after the loop, hold the centre of the
        // last one, where the stinger is attached. They must therefore be declared outside the
        // loop.
        double x = 16, y = 6;
        for (int i = 0; i < 5; ++i) {
            // Starts almost straight up and turns further towards the head with each segment. By
            // the fifth the turn is 4 * 0.48 = 1.92 radians (110 degrees) at rest and 4 * 0.8 =
            // 3.2 (183 degrees) in full attack, which brings the tail over the head.
            const double ang = -pi() / 2 + 0.15 - i * (0.48 + 0.32 * o);
            const double len = 8.5 - i * 0.5;
            // The extra 2.5 pushes each segment backwards, which widens the arch over the back.
            x += std::cos(ang) * len + 2.5;
            y += std::sin(ang) * len;
            const double r = 6 - i * 0.5;
            auto segp = [=](cairo_t* c) { ellipse(c, x, y, r, r * 0.9); };
            bodyR(cr, segp, light, col::scorpion, x - 2, y - 2, r * 1.5, a, lw);
        }
        // Continues the segments' formula as if there were a sixth (index 5), plus 27 degrees. The
        // factors must match those in the loop, or the stinger breaks away from the tail's curve.
        const double sa = -pi() / 2 + 0.15 - 5 * (0.48 + 0.32 * o) + pi() * 0.15;
        auto sting = [=](cairo_t* c) {
            cairo_move_to(c, x + std::cos(sa - 1.2) * 4, y + std::sin(sa - 1.2) * 4);
            cairo_line_to(c, x + std::cos(sa) * 11, y + std::sin(sa) * 11);
            cairo_line_to(c, x + std::cos(sa + 1.2) * 4, y + std::sin(sa + 1.2) * 4);
            cairo_close_path(c);
        };
        bodyR(cr, sting, col::scorpionHi, hex(0xBF360C), x, y, 10, a, lw);
        auto bodyPath = [](cairo_t* c) { ellipse(c, 2, 9, 17, 9.5); };
        bodyR(cr, bodyPath, light, col::scorpion, -4, 4, 20, a, lw);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 4 + i * 6, 1);
            cairo_curve_to(cr, 6 + i * 6, 6, 6 + i * 6, 12, 4 + i * 6, 17);
            cairo_set_line_width(cr, 1.1);
            setColor(cr, dark, 0.8 * a);
            cairo_stroke(cr);
        }
        // Claws reach forward.
        for (int s = 0; s < 2; ++s) {
            // The claws sit at cy = 4 and 10. reach moves the claw and the outer arm points
            // forward by the same amount, up to 4 units, while the shoulder at x = -12 stays
            // fixed, so the arm stretches without a gap.
            const double cy = 8 + s * 6 - 4, reach = 4 * o;
            limb(cr, -12, cy + 4, -20 - reach, cy + 2, -26 - reach, cy, col::scorpion, 3, a);
            auto claw = [=](cairo_t* c) {
                cairo_move_to(c, -25 - reach, cy + 3);
                cairo_curve_to(c, -34 - reach, cy + 4, -38 - reach, cy - 2, -35 - reach, cy - 6);
                cairo_curve_to(c, -34 - reach, cy - 2, -31 - reach, cy - 1, -29 - reach, cy - 2);
                cairo_curve_to(c, -30 - reach, cy - 6, -27 - reach, cy - 8, -24 - reach, cy - 5);
                cairo_close_path(c);
            };
            bodyR(cr, claw, col::scorpionHi, col::scorpion, -30 - reach, cy - 3, 9, a, lw);
        }
        auto head = [](cairo_t* c) { ellipse(c, -12, 8, 8, 7); };
        bodyR(cr, head, light, col::scorpion, -14, 5, 10, a, lw);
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
    // The far wing is painted first and the near wing last, with the body between them.
    withPose(cr, p, 0, [&] {
        const double a = p.alpha, lw = lineFor(p);
        // Two wing beats for each unit of phase. The factor has to stay a whole number so that
        // phases 0 and 1 still match.
        const double beat = std::sin(p.phase * 2 * pi() * 2);
        wing(cr, -2, -7, 20, 6, -2.0 + 0.5 * beat, a * 0.9);
        // These legs have no phase term: they hang still while the wasp flies.
        for (int i = 0; i < 3; ++i)
            limb(cr, -6 + i * 4, 6, -8 + i * 5, 12, -9 + i * 6, 15, col::waspStripe, 1.2, a);
        // The abdomen curls under to sting.
        const double o = p.open;
        // Moves the origin to the waist at (4, 1) so that the abdomen turns about its front end.
        // With y pointing down, a positive angle swings the rear downwards and under, by 1.1
        // radians (63 degrees) at full attack.
        cairo_save(cr);
        cairo_translate(cr, 4, 1);
        cairo_rotate(cr, 1.1 * o);
        auto abdomen = [](cairo_t* c) {
            cairo_move_to(c, 0, -7);
            cairo_curve_to(c, 10, -10, 22, -5, 24, 2);
            cairo_curve_to(c, 22, 8, 10, 11, 0, 7);
            cairo_close_path(c);
        };
        bodyR(cr, abdomen, hex(0xFFF176), col::wasp, 8, -4, 18, a, lw);
        for (int i = 0; i < 3; ++i) {
            // Each bar is a plain rectangle cut to the abdomen's outline. A clip can only be
            // narrowed, not widened, so each bar needs its own save and restore; otherwise the
            // parts drawn later would be cut off too.
            cairo_save(cr);
            cairo_new_path(cr);
            abdomen(cr);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, 6 + i * 6, -12, 3.2, 24);
            setColor(cr, col::waspStripe, a);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Still in the turned axes, so the sting follows the abdomen; its base at x = 23 overlaps
        // the abdomen's end at 24.
        auto sting = [](cairo_t* c) {
            cairo_move_to(c, 23, -1);
            cairo_line_to(c, 30, 2.5);
            cairo_line_to(c, 23, 4);
            cairo_close_path(c);
        };
        bodyR(cr, sting, hex(0x616161), col::waspStripe, 25, 1, 5, a, lw * 0.7);
        // Returns to the wasp's own axes; thorax and head must not turn with the abdomen.
        cairo_restore(cr);
        auto thorax = [](cairo_t* c) { ellipse(c, -4, 0, 8, 7.5); };
        bodyR(cr, thorax, hex(0xFFEE58), hex(0xF9A825), -6, -3, 10, a, lw);
        cairo_new_path(cr);
        ellipse(cr, -4, -1, 3.5, 5);
        setColor(cr, col::waspStripe, 0.8 * a);
        cairo_fill(cr);
        auto head = [](cairo_t* c) { ellipse(c, -15, -1, 7, 6.5); };
        bodyR(cr, head, hex(0xFFF176), col::wasp, -16, -4, 9, a, lw);
        limb(cr, -17, -6, -20, -13, -24, -15, col::waspStripe, 1.1, a);
        limb(cr, -14, -6, -15, -14, -18, -17, col::waspStripe, 1.1, a);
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
        setColor(cr, col::outline, a);
        cairo_stroke(cr);
        // The beat enters with the opposite sign to the far wing's, so the wings swing against
        // each other: a beat of 1 gives -1.5 for the far and -2.1 for the near wing, a beat of -1
        // gives -2.5 and -1.0.
        wing(cr, -5, -8, 22, 6.5, -1.55 - 0.55 * beat, a);
    });
}

// The rows in addBiterSets fill this by position, so a field inserted or moved here shifts their
// values. The suffixes 1 and 2 stand for the normal and the double resolution. The plain ints are
// frame counts, one per sequence.
struct BiterLook {
    const char* name;
    Size sheet1, sheet2, box1, box2;
    PoseFn pose;
    int attack, death, move, spawnFrames, turnFrames;
    double reach, front, radius, bob;
    double size = 1;  // drawn at this fraction of the natural size, so the sheet holds it
};

// Wraps a drawing function so that it runs in scaled axes. The origin is the centre of the frame
// box, so the picture shrinks towards the middle, and stroke widths shrink with it. At size 1 the
// function is returned unwrapped.
DrawFn sized(DrawFn fn, double size)
{
    if (size == 1) return fn;
    return [fn = std::move(fn), size](cairo_t* cr, const Frame& f) {
        cairo_scale(cr, size, size);
        fn(cr, f);
    };
}

// Turns one row into a set of five sequences that share the same pose function; the helpers around
// it supply the motion. Frames are numbered in the order listed here, so reordering the sequences
// renumbers them. Each drawing goes through sized, so one fraction applies to the whole set.
SetDef biterSet(const BiterLook& b)
{
    return {.name = b.name, .sheet1 = b.sheet1, .sheet2 = b.sheet2, .box1 = b.box1, .box2 = b.box2, .seqs = {
        {"Attack1", b.attack, "attack", sized(attack(b.pose, 9, b.reach, b.front), b.size), {}, {}},
        {"Death", b.death, "death", sized(deathFrames(b.pose), b.size), {}, {}},
        {"Move", b.move, "move", sized(move(b.pose, b.bob), b.size), {}, {}},
        {"Spawn", b.spawnFrames, "spawn", sized(spawn(b.pose, b.radius), b.size), {}, {}},
        {"Turn", b.turnFrames, "turn", sized(turn(b.pose), b.size), {}, {}},
    }};
}

}  // namespace

void addBiterSets(std::vector<SetDef>& out)
{
    // Rows that stop after bob keep size at its default of 1: the closing 1 of the scorpion is its
    // bob, and only the wasp gives a size, 0.82. front is negative because the creatures face
    // left. The double box is stated, not computed: the scorpion's is 185, not 184.
    const BiterLook looks[] = {
        {"aoMeenScrew", {512, 512}, {1024, 1024}, {85, 85}, {170, 170}, beetlePose, 14, 8, 10, 12, 8, 1.4, -34, 26, 1.5},
        {"ao_Draco", {1024, 256}, {1024, 1024}, {75, 75}, {150, 150}, dragonPose, 12, 6, 10, 12, 8, 1.2, -30, 22, 2},
        {"ao_Scorp", {512, 512}, {1024, 1024}, {92, 92}, {185, 185}, scorpionPose, 10, 1, 10, 23, 10, 1.3, -36, 28, 1},
        {"ao_Wasp", {512, 256}, {512, 1024}, {80, 80}, {160, 160}, waspPose, 16, 1, 9, 16, 9, 1.35, -24, 22, 3, 0.82},
    };
    // Appends and leaves what is already in out alone, so sets from several sources can gather in
    // one list.
    for (const BiterLook& b : looks) out.push_back(biterSet(b));
}

}  // namespace animgen
