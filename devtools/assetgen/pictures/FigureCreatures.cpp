// The worm, the fly and the four looks of the biter, as the menus and help cards show them.
#include <cmath>
#include <functional>

#include "FigureParts.h"
#include "Figures.h"

namespace pic {

namespace {

// The biters are drawn in the sprite sets' own units (a frame box of about 64 across) and
// scaled onto the picture, so that they look as they do in play.
void biterFrame(cairo_t* cr, double cx, double cy, double r, double boxX, double boxY, double halfWidth) {
    // Leaves the context moved and scaled, so callers wrap it in a save and restore. Points are
    // transformed in the reverse order of the calls: the box centre goes to the origin, is scaled,
    // then lands on (cx, cy). With r = 64 and halfWidth = 32, s is 2 and a point 32 units right of
    // boxX lands 64 right of cx. Line widths grow by s too.
    double s = r / halfWidth;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -boxX, -boxY);
}

// A cartoon eye looking along (lookX, lookY); `open` below 1 narrows it.
void creatureEye(cairo_t* cr, double x, double y, double r, double lookX, double lookY, double open = 1) {
    // The pupil's radius is half the eye's and its shift at most 0.4 r for a look of 1, so along
    // either axis it stays within 0.9 r, inside the white.
    ellipse(cr, x, y, r, r * open);
    setColor(cr, col::white);
    cairo_fill_preserve(cr);
    strokeOutline(cr, std::max(0.8, r * 0.25));
    double pr = r * 0.5, px = x + lookX * r * 0.4, py = y + lookY * r * 0.4 * open;
    // The pupil narrows later than the eye: at open = 0.85 the factor 1.02 is capped to 1 and it
    // stays round, while at 0.5 it is 0.6.
    ellipse(cr, px, py, pr, pr * std::min(1.0, open * 1.2));
    setColor(cr, hex(0x1B1B1B));
    cairo_fill(cr);
    highlight(cr, px - pr * 0.35, py - pr * 0.35, pr * 0.32, pr * 0.32, 0.9);
}

// (x, y) is the wing's root and the turn is made about it, a negative angle raising the wing. len
// is the full length but width is a radius: 20 and 6 make a wing 20 long and 12 across.
void creatureWing(cairo_t* cr, double x, double y, double len, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    ellipse(cr, len * 0.5, 0, len * 0.5, width);
    setColor(cr, col::flyWing, 0.7);
    cairo_fill_preserve(cr);
    setColor(cr, col::outline, 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.85, 0);
    cairo_set_line_width(cr, 0.7);
    setColor(cr, hex(0x90A4AE), 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The line cap is left as the context has it, so a caller that needs round ends sets it first.
void strokeCurve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                 Rgb c, double width, double alpha = 1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    cairo_set_line_width(cr, width);
    setColor(cr, c, alpha);
    cairo_stroke(cr);
}

}  // namespace

// Everything is a fraction of r. The body's left end is at 1.18 r and the head's right side at
// 1.07 r from cx, so the figure is a little wider than 2 r even before its outline.
void drawWorm(cairo_t* cr, double cx, double cy, double r) {
    double line = lw(r);
    // The beads sit 0.38 r apart with a radius of 0.33 r, so each overlaps the one before, and the
    // sine gives the row a slight wave. The head comes after them and covers the last.
    for (int i = 0; i < 4; ++i) {
        double x = cx - 0.85 * r + i * 0.38 * r, y = cy + 0.25 * r + sin(i * 1.3) * 0.12 * r;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 0.33 * r, 0, 2 * M_PI);
        setRadial(cr, x, y, 0.36 * r, col::worm, col::wormDark);
        fillAndOutline(cr, line);
    }
    double hx = cx + 0.62 * r, hy = cy - 0.12 * r;
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 0.45 * r, 0, 2 * M_PI);
    setRadial(cr, hx, hy, 0.5 * r, col::worm, col::wormDark);
    fillAndOutline(cr, line);
    for (double dx : {-0.16, 0.14}) {
        ellipse(cr, hx + dx * r, hy - 0.1 * r, 0.12 * r, 0.15 * r);
        setColor(cr, col::white);
        cairo_fill_preserve(cr);
        strokeOutline(cr, line * 0.5);
        // Both pupils are moved 0.03 r to the right, the way the worm faces, and as much downward.
        ellipse(cr, hx + dx * r + 0.03 * r, hy - 0.07 * r, 0.055 * r, 0.07 * r);
        setColor(cr, col::outline);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy + 0.12 * r, 0.16 * r, 0.2, M_PI - 0.2);
    cairo_set_line_width(cr, line * 0.6);
    setColor(cr, col::outline);
    cairo_stroke(cr);
}

// The order hides the joints: wings and legs first, then the body over their inner ends, then the
// eyes on the body.
void drawFly(cairo_t* cr, double cx, double cy, double r) {
    double line = lw(r);
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + s * 0.35 * r, cy - 0.45 * r);
        // The sign turns the left wing's top to the left and the right one's to the right, so they
        // spread in a V.
        cairo_rotate(cr, s * 0.5);
        ellipse(cr, 0, 0, 0.33 * r, 0.55 * r);
        setColor(cr, col::flyWing, 0.7);
        cairo_fill_preserve(cr);
        strokeOutline(cr, line * 0.7);
        cairo_restore(cr);
    }
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + s * 0.2 * r, cy + 0.3 * r);
        cairo_line_to(cr, cx + s * 0.55 * r, cy + 0.75 * r);
        setColor(cr, col::outline);
        cairo_set_line_width(cr, line * 0.7);
        cairo_stroke(cr);
    }
    ellipse(cr, cx, cy + 0.1 * r, 0.48 * r, 0.55 * r);
    setRadial(cr, cx, cy + 0.1 * r, 0.6 * r, hex(0x78909C), col::flyBody);
    fillAndOutline(cr, line);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, cx + s * 0.2 * r, cy - 0.18 * r, 0.17 * r, 0.2 * r);
        setColor(cr, hex(0xE53935));
        cairo_fill_preserve(cr);
        strokeOutline(cr, line * 0.5);
        highlight(cr, cx + s * 0.2 * r - 0.05 * r, cy - 0.25 * r, 0.05 * r, 0.06 * r, 0.8);
    }
}

void drawBeetle(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // The box centre is the middle of the figure: from -38 at the mandibles to 26 at the back of
    // the shell gives -6 with a half width of 32, and from -18 at the top of the shell to 21 at
    // the feet gives 1.5.
    biterFrame(cr, cx, cy, r, -6, 1.5, 32);
    for (int i = 0; i < 3; ++i) {
        // The swing is 0, about 3.5 and about -3.5 for the three legs, as if caught in mid-step.
        // It moves knee and foot but not the hip, which the shell covers later.
        double sw = sin(i * 2.1) * 4;
        limb(cr, -8 + i * 10, 10, -12 + i * 11 + sw, 16, -15 + i * 12 + sw, 21, hex(0x4A148C));
    }
    part(cr, [&] { ellipse(cr, -21, 4, 10, 9); }, hex(0x7B1FA2), hex(0x311B92), -23, 0, 12);
    // The two curves start at y = 1 and y = 7 on the head and meet at (-35, 4), closing like
    // pincers.
    for (int s = -1; s <= 1; s += 2) {  // mandibles
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeCurve(cr, -29, 4 + s * 3, -35, 4 + s * 4, -38, 4 + s, -35, 4, col::outline, 2.6);
    }
    part(cr, [&] { ellipse(cr, 4, 0, 22, 18); }, col::beetleHi, col::beetle, -4, -8, 28);
    strokeCurve(cr, 4, -18, 7, -8, 7, 8, 4, 18, col::outline, 1.6);
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so the spots fall at (-6, -7), (13, -7), (-6,
        // 3) and (13, 3).
        ellipse(cr, -6 + (i % 2) * 19, -7 + (i / 2) * 10, 3.2, 2.6);
        setColor(cr, hex(0xE1BEE7), 0.8);
        cairo_fill(cr);
    }
    highlight(cr, -6, -11, 6, 3, 0.5);
    // The eyes come after the shell, because its front edge at x = -18 would otherwise cover half
    // of the second one.
    creatureEye(cr, -25, 0, 4, -0.6, 0.1);
    creatureEye(cr, -18, -1, 3.6, -0.5, 0.1);
    cairo_restore(cr);
}

void drawDragon(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    biterFrame(cr, cx, cy, r, 2.5, -4, 32);
    const Rgb light = hex(0x81C784);
    // ox shifts the whole wing, while lift raises only its tip. With flap fixed at 0.64 the tip is
    // at y = -23.84, or -25.84 with a lift of 2. part may run the path twice, so it only adds
    // segments.
    auto wingPath = [cr](double ox, double lift) {
        const double flap = 0.64;
        cairo_move_to(cr, ox, -4);
        cairo_line_to(cr, ox + 6, -20 - 6 * flap - lift);
        cairo_curve_to(cr, ox + 12, -16 - 4 * flap, ox + 16, -12, ox + 18, -6);
        cairo_curve_to(cr, ox + 12, -8, ox + 8, -4, ox, -4);
        cairo_close_path(cr);
    };
    // The far wing is painted before the body and the near one at the very end, which puts the
    // body between them.
    part(cr, [&] { wingPath(6, 2); }, light, col::leafDark, 10, -14, 16);
    part(cr, [&] {
        cairo_move_to(cr, 14, 2);
        cairo_curve_to(cr, 24, 4, 28, 0, 30, -6);
        cairo_line_to(cr, 34, -9);
        cairo_line_to(cr, 31, -2);
        cairo_curve_to(cr, 28, 8, 20, 11, 12, 9);
        cairo_close_path(cr);
    }, col::leaf, col::dragon, 20, 0, 16);
    for (int i = 0; i < 2; ++i) limb(cr, -2 + i * 10, 8, -3 + i * 10, 14, -5 + i * 10, 17, col::dragon, 3);
    part(cr, [&] { ellipse(cr, 3, 3, 15, 11); }, light, col::dragon, -2, -2, 18);
    ellipse(cr, 1, 7, 10, 5.5);
    // The gradient's 2 to 12 nearly matches the belly's height of 1.5 to 12.5, so both colours
    // show in full.
    setVGradient(cr, 2, 12, hex(0xFFE082), col::dragonBelly);
    cairo_fill_preserve(cr);
    strokeOutline(cr, kLine * 0.7);
    // The neck goes on after the body, so that its foot lies over the chest, and before the head,
    // which covers its upper end at (-16, -12).
    part(cr, [&] {
        cairo_move_to(cr, -8, -2);
        cairo_curve_to(cr, -12, -8, -14, -10, -16, -12);
        cairo_line_to(cr, -10, -2);
        cairo_line_to(cr, -6, 6);
        cairo_close_path(cr);
    }, light, col::dragon, -10, -6, 10);
    part(cr, [&] {
        cairo_move_to(cr, -12, -18);
        cairo_curve_to(cr, -6, -20, -6, -8, -12, -6);
        cairo_line_to(cr, -27, -7);
        cairo_curve_to(cr, -30, -9, -29, -13, -26, -14);
        cairo_close_path(cr);
    }, light, col::dragon, -18, -15, 12);
    limb(cr, -10, -18, -7, -24, -6, -25, col::dragonBelly, 1.8);  // horn
    ellipse(cr, -26, -11, 1, 0.8);
    setColor(cr, col::outline);
    cairo_fill(cr);
    creatureEye(cr, -16, -14, 3.6, -0.6, 0);
    part(cr, [&] { wingPath(-1, 0); }, hex(0xA5D6A7), hex(0x388E3C), 4, -14, 16);
    cairo_restore(cr);
}

void drawScorpion(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    biterFrame(cr, cx, cy, r, -6, 0, 32);
    // Both shades derive from the body colour and follow it when the palette changes. Its red of
    // 141 becomes about 105 in dark and 175 in light.
    const Rgb dark = mix(col::scorpion, col::outline, 0.45), light = mix(col::scorpion, col::white, 0.3);
    for (int i = 0; i < 4; ++i) {
        double sw = sin(i * 1.6) * 3.5;
        limb(cr, -8 + i * 7, 12, -12 + i * 9 + sw, 15, -15 + i * 10 + sw, 21, dark, 1.8);
    }
    // the tail arches over the back, the stinger pointing forward
    double x = 16, y = 6;
    // x and y carry the end of the tail from one bead to the next. The heading starts almost
    // straight up and turns 0.48 radians towards the head each time, while the added 2.5 holds the
    // curl back. The beads run from about (19.8, -2.4) over the top to about (8.6, -15.8), and
    // their radius falls from 6 to 4.
    for (int i = 0; i < 5; ++i) {
        double ang = -M_PI / 2 + 0.15 - i * 0.48, len = 8.5 - i * 0.5, sr = 6 - i * 0.5;
        x += cos(ang) * len + 2.5;
        y += sin(ang) * len;
        part(cr, [&] { ellipse(cr, x, y, sr, sr * 0.9); }, light, col::scorpion, x - 2, y - 2, sr * 1.5);
    }
    // A sixth step of the same turn, less about 0.47 radians, leaves the stinger almost in line
    // with the last bead. It uses the final x and y, so it must follow the loop. The tip is 11
    // units out and the two base corners are 4 out, 1.2 radians to either side.
    double sa = -M_PI / 2 + 0.15 - 5 * 0.48 + M_PI * 0.15;
    part(cr, [&] {
        cairo_move_to(cr, x + cos(sa - 1.2) * 4, y + sin(sa - 1.2) * 4);
        cairo_line_to(cr, x + cos(sa) * 11, y + sin(sa) * 11);
        cairo_line_to(cr, x + cos(sa + 1.2) * 4, y + sin(sa + 1.2) * 4);
        cairo_close_path(cr);
    }, col::scorpionHi, hex(0xBF360C), x, y, 10);
    // Painted over the tail's first bead, so that the tail seems to grow from behind the body.
    part(cr, [&] { ellipse(cr, 2, 9, 17, 9.5); }, light, col::scorpion, -4, 4, 20);
    for (int i = 0; i < 3; ++i) strokeCurve(cr, 4 + i * 6, 1, 6 + i * 6, 6, 6 + i * 6, 12, 4 + i * 6, 17, dark, 1.1, 0.8);
    for (int s = 0; s < 2; ++s) {  // claws reaching forward
        // ky places a whole claw with its arm: 4 for the first and 10 for the second, which
        // overlaps it. The arms begin at x = -12, under the head painted after them.
        double ky = 4 + s * 6;
        limb(cr, -12, ky + 4, -20, ky + 2, -26, ky, col::scorpion, 3);
        part(cr, [&] {
            cairo_move_to(cr, -25, ky + 3);
            cairo_curve_to(cr, -34, ky + 4, -38, ky - 2, -35, ky - 6);
            cairo_curve_to(cr, -34, ky - 2, -31, ky - 1, -29, ky - 2);
            cairo_curve_to(cr, -30, ky - 6, -27, ky - 8, -24, ky - 5);
            cairo_close_path(cr);
        }, col::scorpionHi, col::scorpion, -30, ky - 3, 9);
    }
    part(cr, [&] { ellipse(cr, -12, 8, 8, 7); }, light, col::scorpion, -14, 5, 10);
    creatureEye(cr, -16, 5, 3.2, -0.6, 0);
    creatureEye(cr, -10.5, 4.5, 2.8, -0.5, 0);
    cairo_restore(cr);
}

void drawWasp(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // A half width of 27 instead of the 32 of the other biters draws the wasp about a fifth larger
    // for the same r.
    biterFrame(cr, cx, cy, r, 3, -8, 27);
    // The far wing leans towards the head, while the near one, painted last, stands almost
    // upright, so both can be seen.
    creatureWing(cr, -2, -7, 20, 6, -2.0);
    for (int i = 0; i < 3; ++i) limb(cr, -6 + i * 4, 6, -8 + i * 5, 12, -9 + i * 6, 15, col::waspStripe, 1.2);
    // The outline of the abdomen is kept as one function because it serves three times: for the
    // filled part, for the clip of the stripes and for the final outline.
    auto abdomen = [cr] {
        cairo_move_to(cr, 4, -6);
        cairo_curve_to(cr, 14, -9, 26, -4, 28, 3);
        cairo_curve_to(cr, 26, 9, 14, 12, 4, 8);
        cairo_close_path(cr);
    };
    part(cr, abdomen, hex(0xFFF176), col::wasp, 12, -3, 18);
    cairo_save(cr);
    cairo_new_path(cr);
    abdomen();
    cairo_clip(cr);
    // The bars are taller than the abdomen and the clip cuts them to its curve. They are 3.2 wide
    // every 6 units, which leaves gaps of 2.8.
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 10 + i * 6, -11, 3.2, 24);
    setColor(cr, col::waspStripe);
    cairo_fill(cr);
    // Ends the clip; without this the outline would lose its outer half and the head and near wing
    // would not show.
    cairo_restore(cr);
    // The stripes have painted over the inner half of the outline drawn by part, so it is stroked
    // again at the same width.
    abdomen();
    strokeOutline(cr, kLine);
    part(cr, [&] {
        cairo_move_to(cr, 27, 0);
        cairo_line_to(cr, 34, 3.5);
        cairo_line_to(cr, 27, 5);
        cairo_close_path(cr);
    }, hex(0x616161), col::waspStripe, 29, 2, 5, kLine * 0.7);
    part(cr, [&] { ellipse(cr, -4, 0, 8, 7.5); }, hex(0xFFEE58), col::bananaDark, -6, -3, 10);
    ellipse(cr, -4, -1, 3.5, 5);
    setColor(cr, col::waspStripe, 0.8);
    cairo_fill(cr);
    part(cr, [&] { ellipse(cr, -15, -1, 7, 6.5); }, hex(0xFFF176), col::wasp, -16, -4, 9);
    limb(cr, -17, -6, -20, -13, -24, -15, col::waspStripe, 1.1);
    limb(cr, -14, -6, -15, -14, -18, -17, col::waspStripe, 1.1);
    creatureEye(cr, -18, -2, 3.5, -0.6, 0.1, 0.85);
    creatureEye(cr, -12.5, -3, 3, -0.5, 0.1, 0.85);
    cairo_move_to(cr, -20, 3);
    cairo_line_to(cr, -23, 4);
    cairo_set_line_width(cr, 1.4);
    setColor(cr, col::outline);
    cairo_stroke(cr);
    creatureWing(cr, -5, -8, 22, 6.5, -1.55);
    cairo_restore(cr);
}

}  // namespace pic
