// Effects: the puff of death over a squashed creature, the bomb that fizzes and bursts,
// the swatter's flash of the thumb strike, the score-sending screen's connecting panel,
// the little clock and the thrown mallet with its lightning.
#include "Art.h"
#include "SetDef.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <mutex>

namespace animgen {
namespace {

using namespace art;

// A cloud of round puffs that bursts out, swirls and thins away, with a few stars.
void drawDeathPuff(cairo_t* cr, const Frame& f)
{
    const double t = f.t;
    const double grow = easeOutBack(seg(t, 0, 0.35));
    const double fade = 1 - seg(t, 0.6, 1);
    // With seg at 0 the drift is 5, below the centre, and with seg at 1 it is -4, above it. The
    // core, the puffs and the stars add the same drift, so the whole cloud rises as one.
    const double drift = 5 - 9 * seg(t, 0.3, 1);  // a little low: fruits stand low in their boxes
    if (t < 0.65) {
        // A full core while the puff is thick, so the squashed creature is hidden under it.
        auto core = [=](cairo_t* c) { ellipse(c, 0, drift, 21 * grow, 19 * grow); };
        // The core's opacity runs out over 0.45 to 0.65, ending where the test on t stops drawing
        // it. Change the two together, or the core will vanish with a jump.
        bodyR(cr, core, col::white, col::cream, -3, drift - 3, 22, 1 - seg(t, 0.45, 0.65), kLine * 0.8);
    }
    const int puffs = 7;
    for (int i = 0; i < puffs; ++i) {
        // The puffs start a seventh of a turn apart and the ring turns by 0.6 radians as t goes
        // from 0 to 1.
        const double ang = i * 2 * pi() / puffs + 0.6 * t;
        const double d = (10 + 10 * seg(t, 0.2, 1)) * grow;
        // The remainder gives base radii 9, 11, 13, 9, 11, 13, 9, so the cloud has an uneven edge
        // without random numbers and comes out the same on each run.
        const double r = (9 + 2 * (i % 3)) * grow * (1 - 0.45 * seg(t, 0.55, 1));
        const double x = std::cos(ang) * d, y = std::sin(ang) * d * 0.85 + drift;
        auto path = [=](cairo_t* c) { ellipse(c, x, y, r, r); };
        bodyR(cr, path, col::white, mix(col::cream, hex(0xBCAAA4), 0.5), x - r * 0.4, y - r * 0.4, r * 1.6,
              fade, kLine * 0.8);
    }
    for (int i = 0; i < 4; ++i) {
        // The stars start on the diagonals and turn by 1.5 radians against the puffs' 0.6, so they
        // sweep past the cloud instead of sticking to one puff.
        const double ang = i * pi() / 2 + pi() / 4 + t * 1.5;
        const double d = 10 + 20 * easeOut(seg(t, 0.1, 0.8));
        star(cr, std::cos(ang) * d, std::sin(ang) * d + drift, 4.5 * (1 - seg(t, 0.7, 1)) * grow, t * 3,
             col::banana, fade);
    }
}

// ---------------------------------------------------------------- the bomb (box 225)

void bombBody(cairo_t* cr, double pulse, double fuse)
{
    // A pulse from 0 to 1 swells the radius from 18 to 18.9. The ball, its shading and the stripe
    // use r, while the cap and the fuse stay put.
    const double r = 18 * (1 + 0.05 * pulse);
    // Fuse cap and fuse.
    auto cap = [](cairo_t* c) { roundRect(c, -6, -24, 12, 8, 2); };
    // The cap spans y -24 to -16 and the ball's top lies at 2 - r, which is -16 at rest. The ball
    // is drawn later, so when it swells it covers the cap's lower edge and no gap opens.
    bodyR(cr, cap, hex(0x90A4AE), hex(0x455A64), -2, -22, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -24);
    // Only the end point depends on fuse: values from -1 to 1 swing the tip between x 7 and 11
    // while the root stays fixed in the cap.
    cairo_curve_to(cr, 2, -32, 10, -34, 9 + 2 * fuse, -38);
    outlinedStroke(cr, hex(0xD7CCC8), 1.8, 3.4);
    auto ball = [r](cairo_t* c) { ellipse(c, 0, 2, r, r); };
    bodyR(cr, ball, hex(0x78909C), hex(0x212121), -7, -5, r * 1.6);
    gloss(cr, -7, -6, 5, 3.5, 0.55);
    // A warning stripe that glows brighter as the fuse burns.
    cairo_new_path(cr);
    // Since y grows downward, the angles from 0.15 to 0.85 of pi pass through the bottom of the
    // ball. The radius r - 4 keeps the stripe inside the outline at any pulse.
    cairo_arc(cr, 0, 2, r - 4, pi() * 0.15, pi() * 0.85);
    cairo_set_line_width(cr, 2.2);
    setColor(cr, mix(hex(0xFF7043), hex(0xFFEB3B), pulse), 0.9);
    cairo_stroke(cr);
}

void drawBombFuse(cairo_t* cr, const Frame& f)
{
    const double p = f.loopT;
    // The glow makes one full sine cycle per loop and the fuse on the next line makes two. Whole
    // cycles bring both back to their starting values, so the loop closes without a jump.
    const double pulse = 0.5 + 0.5 * std::sin(p * 2 * pi());
    bombBody(cr, pulse, std::sin(p * 4 * pi()));
    // Sparks fizzing at the fuse's tip.
    const double sx = 9, sy = -39;
    for (int i = 0; i < 6; ++i) {
        const double ang = i * pi() / 3 + p * 7;
        // Each spark grows from 3 to just under 8 and snaps back, three times per loop; 0.37
        // staggers them. For p = 0.5 and i = 1 the sum is 1.87, fmod leaves 0.87 and the length is
        // 7.35.
        const double d = 3 + 5 * std::fmod(p * 3 + i * 0.37, 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(ang) * d, sy + std::sin(ang) * d);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, i % 2 ? hex(0xFFEB3B) : hex(0xFF9800));
        cairo_stroke(cr);
    }
    star(cr, sx, sy, 3.5 + 1.5 * pulse, p * 5, hex(0xFFF59D));
}

void drawBoom(cairo_t* cr, const Frame& f)
{
    const double t = f.t;
    // Flash, then a fireball, then smoke that drifts up and thins; sparks fly out.
    if (t < 0.25) {
        const double u = seg(t, 0, 0.25);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, 12 + 40 * easeOut(u), 12 + 40 * easeOut(u));
        // The gradient's outer radius repeats the ellipse's radius, and its last stop is fully
        // transparent, so the flash has no visible rim. Change both expressions together.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 12 + 40 * easeOut(u));
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 1 - u);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so this gives up only the one
        // the create call returned. Without it each flash picture would leak a pattern.
        cairo_pattern_destroy(g);
    }
    // The product of a growing and a shrinking factor makes the fireball swell until 0.3, hold,
    // then shrink between 0.45 and 0.7. Smoke starts at 0.3, so the two overlap and no empty
    // moment falls between them.
    const double fire = easeOutBack(seg(t, 0, 0.3)) * (1 - seg(t, 0.45, 0.7));
    const double smoke = seg(t, 0.3, 1);
    for (int i = 0; i < 9; ++i) {
        const double ang = i * 2 * pi() / 9 + 0.3;
        const double d = 14 + 20 * easeOut(seg(t, 0, 0.8)) + (i % 3) * 3;
        // The factor 0.85 flattens the ring a little, and the smoke term lifts it by up to 12. The
        // fireballs use the same x and y times 0.8, so they sit further in than their puffs.
        const double x = std::cos(ang) * d, y = std::sin(ang) * d * 0.85 - 12 * smoke;
        const double rs = (12 + (i % 3) * 2) * (0.4 + 0.6 * easeOut(seg(t, 0, 0.4))) * (1 - 0.35 * smoke);
        if (smoke > 0) {
            auto puff = [=](cairo_t* c) { ellipse(c, x, y, rs, rs); };
            bodyR(cr, puff, hex(0xBDBDBD), hex(0x616161), x - 3, y - 3, rs * 1.6, 0.9 * (1 - smoke), kLine * 0.7);
        }
        // Near zero the ball would be an invisible speck with a vanishing gradient radius, so it
        // is skipped. Within one turn of the loop the ball comes after its puff and lies over it.
        if (fire > 0.02) {
            auto ball = [=](cairo_t* c) { ellipse(c, x * 0.8, y * 0.8, rs * fire, rs * fire); };
            bodyR(cr, ball, hex(0xFFEE58), hex(0xF4511E), x * 0.8 - 2, y * 0.8 - 2, rs * 1.5 * fire, 1, kLine * 0.7);
        }
    }
    if (fire > 0.02) {
        auto core = [=](cairo_t* c) { ellipse(c, 0, 0, 20 * fire, 20 * fire); };
        bodyR(cr, core, hex(0xFFFDE7), hex(0xFFB300), -4, -4, 26 * fire, 1, kLine * 0.7);
    }
    for (int i = 0; i < 10; ++i) {
        const double u = seg(t, 0.05, 0.75);
        // The value of u is the same for all ten sparks, so they are skipped together. At 1 both
        // size and opacity would be zero, leaving nothing to draw.
        if (u <= 0 || u >= 1) continue;
        const double ang = i * 2 * pi() / 10;
        const double d = 20 + 35 * easeOut(u);
        // The squared term makes the sparks fall faster as they fly: at u = 0.5 they have dropped
        // 2.5 and shrunk to size 2, at u = 0.9 they have dropped 8.1.
        star(cr, std::cos(ang) * d, std::sin(ang) * d + 10 * u * u, 4 * (1 - u), u * 6,
             i % 2 ? hex(0xFFEB3B) : hex(0xFF7043), 1 - u);
    }
}

// ---------------------------------------------------------------- the swatter's flash (box 500)

// A fly swatter whose mesh head is centred on (x, y), turned by `rot`, `s` its size.
void swatter(cairo_t* cr, double x, double y, double rot, double s, double a)
{
    // The calls below make a point scaled first, then turned, then moved, so all parts are laid
    // out around the head at the origin. Line widths are divided by s to cancel the scaling and
    // keep outlines equally thick at every size.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    cairo_scale(cr, s, s);
    auto handle = [](cairo_t* c) { roundRect(c, 40, -6, 150, 12, 6); };
    body(
        cr, handle, [&](cairo_t* c) { fillV(c, col::wood, col::woodDark, -6, 6, a); }, a, kLine / s);
    auto grip = [](cairo_t* c) { roundRect(c, 140, -8, 55, 16, 8); };
    body(
        cr, grip, [&](cairo_t* c) { fillV(c, hex(0xFF8A65), hex(0xD84315), -8, 8, a); }, a, kLine / s);
    // The head ends at x 45 and the handle begins at 40. Drawing the head last hides that joint.
    auto head = [](cairo_t* c) { roundRect(c, -55, -50, 100, 100, 26); };
    body(
        cr, head, [&](cairo_t* c) { fillV(c, hex(0x9CCC65), hex(0x558B2F), -50, 50, 0.92 * a); }, a, kLine * 1.4 / s);
    // A clip can only be narrowed until the state is restored, so the mesh gets its own save and
    // restore. Otherwise the gloss would be clipped to the head as well.
    cairo_save(cr);
    cairo_new_path(cr);
    head(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.2 / s);
    setColor(cr, hex(0x33691E), 0.6 * a);
    // Eleven lines run each way, 10 apart. The head spans -55 to 45 across but -50 to 50 down,
    // which is why the upright lines are shifted by 5.
    for (int i = -50; i <= 50; i += 10) {
        cairo_move_to(cr, -55, i);
        cairo_line_to(cr, 45, i);
        cairo_move_to(cr, i - 5, -50);
        cairo_line_to(cr, i - 5, 50);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    gloss(cr, -30, -28, 14, 7, 0.35 * a);
    cairo_restore(cr);
}

void flashRing(cairo_t* cr, double r, double a)
{
    cairo_new_path(cr);
    ellipse(cr, 0, 0, r, r);
    // Inside a fifth of r the gradient keeps its first colour, giving a solid bright middle; from
    // there it thins to nothing at r.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, r * 0.2, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.9 * a);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.95, 0.5, 0.5 * a);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double ang = i * pi() / 6 + 0.13;
        cairo_new_path(cr);
        // The rays lie within the glow, from 0.55 to 0.95 of r: for r = 92 that is 50.6 to 87.4.
        cairo_move_to(cr, std::cos(ang) * r * 0.55, std::sin(ang) * r * 0.55);
        cairo_line_to(cr, std::cos(ang) * r * 0.95, std::sin(ang) * r * 0.95);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, col::white, a);
        cairo_stroke(cr);
    }
}

void drawSwat(cairo_t* cr, const Frame& f)
{
    // The handle fades out before the box's edge, so no hard cut shows on the screen.
    cairo_push_group(cr);
    // From picture 0 to 2 the size drops from 1.5 to 1.15 while the head moves to the centre,
    // which reads as a swatter coming down onto the glass. Any later index draws the flash alone.
    switch (f.i) {
    case 0: swatter(cr, 72, -93, 0.0, 1.5, 1); break;  // swinging in from the upper right
    case 1: swatter(cr, 40, -45, -0.1, 1.3, 1); break;
    case 2:                                                         // flat on the glass
        flashRing(cr, 70, 0.8);
        swatter(cr, 0, 0, -0.2, 1.15, 1);
        break;
    default:                                                        // the flash where it struck
        flashRing(cr, 92, 1);
        for (int i = 0; i < 6; ++i)
            star(cr, std::cos(i * pi() / 3) * 62, std::sin(i * pi() / 3) * 62, 12, 0.3 * i, hex(0xFFF176), 0.95);
        break;
    }
    // This closes the group opened above and hands over its picture as a pattern the caller must
    // destroy. Every case has to leave its saves and restores balanced before this point.
    cairo_pattern_t* art = cairo_pop_group(cr);
    // With a boxW of 500 the mask is opaque up to x 180 and clear from 248 on. Only the stops'
    // alpha matters to cairo_mask; their black never shows.
    cairo_pattern_t* fade = cairo_pattern_create_linear(f.boxW / 2 - 70, 0, f.boxW / 2 - 2, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, art);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(art);
}

// ---------------------------------------------------------------- lettering

cairo_font_face_t* gameFont()
{
    // The font is loaded once, and threads arriving meanwhile wait for it. A failed load leaves
    // the face null for the rest of the run, with no second try; outlinedText then keeps the
    // context's current font.
    static std::once_flag once;
    static cairo_font_face_t* face = nullptr;
    std::call_once(once, [] {
        FT_Library lib;
        FT_Face ft;
        // Neither the library nor the FreeType face is released here, because the cairo face goes
        // on using them after this function returns.
        if (FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, POMVALE_GAME_FONT, 0, &ft) == 0)
            face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    });
    return face;
}

void outlinedText(cairo_t* cr, const char* text, double cx, double baseline, double size, Rgb fill)
{
    if (cairo_font_face_t* f = gameFont()) cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_new_path(cr);
    // Subtracting the bearing centres the ink and not the pen position. With cx 0, width 40 and
    // bearing 2 the pen starts at -22 and the ink runs from -20 to 20.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
    cairo_text_path(cr, text);
    cairo_set_line_width(cr, size * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, col::outline);
    // The path is kept for the fill, which then covers the inner half of the stroke. At size 20
    // the stroke is 3.2 wide and 1.6 of it shows around the letters.
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- connecting panel

void drawConnecting(cairo_t* cr, const Frame& f)
{
    // The normal panel fills its box; the double-resolution one is drawn larger.
    const double w = f.k == 1 ? f.boxW : 266, h = f.k == 1 ? f.boxH : 74;
    // The inset of 1.5 is half the border's width, so the stroke's outer edge lands exactly on w
    // by h. The larger panel's 266 by 74 is half of the 532 by 148 given in pins2.
    auto panel = [=](cairo_t* c) { roundRect(c, -w / 2 + 1.5, -h / 2 + 1.5, w - 3, h - 3, 12); };
    cairo_new_path(cr);
    panel(cr);
    setColor(cr, col::cream);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, col::panelBorder);
    cairo_stroke(cr);
    outlinedText(cr, "Connecting", 0, h * 0.05, h * 0.3, col::white);
    for (int i = 0; i < 3; ++i) {
        // Dots light up from the left and stay lit: picture 0 lights one, picture 2 all three.
        const bool lit = i <= f.i;
        auto dot = [=](cairo_t* c) { ellipse(c, (i - 1) * h * 0.28, h * 0.27, h * 0.08, h * 0.08); };
        bodyR(cr, dot, lit ? hex(0xFFE082) : hex(0xD7CCC8), lit ? col::panelBorder : hex(0xA1887F), -1, h * 0.25,
              h * 0.12, 1, 1.6);
    }
}

// ---------------------------------------------------------------- clock (box 30)

void drawClock(cairo_t* cr, const Frame& f)
{
    auto face = [](cairo_t* c) { ellipse(c, 0, 0, 12.6, 12.6); };
    cairo_new_path(cr);
    face(cr);
    fillR(cr, col::white, col::cream, -3, -3, 14);
    // The stroke reuses the circle's path, so it depends on fillR leaving that path in place.
    cairo_set_line_width(cr, 2.2);
    setColor(cr, col::panelBorder);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        ellipse(cr, std::cos(i * pi() / 2) * 9, std::sin(i * pi() / 2) * 9, 1, 1);
        setColor(cr, col::outline);
        cairo_fill(cr);
    }
    // Taking off a quarter turn makes loopT 0 point straight up; 0.25 then gives angle 0, pointing
    // right, so the hand runs clockwise.
    const double ang = f.loopT * 2 * pi() - pi() / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(ang) * 8.5, std::sin(ang) * 8.5);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0xD84315));
    cairo_stroke(cr);
    // The hub comes last to cover the inner end of the hand.
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 1.6, 1.6);
    setColor(cr, col::outline);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- thrown mallet and lightning

void mallet(cairo_t* cr, double rot, double split)
{
    cairo_save(cr);
    cairo_rotate(cr, rot);
    auto handle = [](cairo_t* c) { roundRect(c, -4, -8, 8, 54, 4); };
    cairo_save(cr);
    // A split of 0 leaves the mallet whole. At 0.4 the handle slides by 3.2 and 4 and turns 0.24
    // radians, while the head's halves move 4.8 apart to each side and 3.2 up.
    cairo_translate(cr, split * 8, split * 10);
    cairo_rotate(cr, split * 0.6);
    body(cr, handle, [](cairo_t* c) { fillV(c, col::wood, col::woodDark, -8, 46); });
    cairo_restore(cr);
    // The halves meet at x 0 and mirror each other through s. They are drawn after the handle,
    // whose top reaches 4 units under the head.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, s * split * 12, -split * 8);
        cairo_rotate(cr, s * split * 0.8);
        auto half = [s](cairo_t* c) {
            if (s < 0)
                roundRect(c, -26, -26, 26, 22, 5);
            else
                roundRect(c, 0, -26, 26, 22, 5);
        };
        body(cr, half, [](cairo_t* c) { fillV(c, hex(0xD7B899), hex(0x8D6E63), -26, -4); });
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void drawMalletMove(cairo_t* cr, const Frame& f, double dir)
{
    // One loop is one full turn; dir is 1 for clockwise and -1 for the other way.
    mallet(cr, dir * f.loopT * 2 * pi(), 0);
}

void drawMalletBreak(cairo_t* cr, const Frame& f, double dir)
{
    // Starting the split at 0.4 shows the mallet already broken in the first picture.
    mallet(cr, dir * 0.4, 0.4 + f.t);
    for (int i = 0; i < 5; ++i) {
        const double ang = i * 1.3 + 0.5;
        const double d = 20 + 25 * f.t;
        star(cr, std::cos(ang) * d, std::sin(ang) * d, 4, i, col::wood, 1 - 0.5 * f.t);
    }
}

// Picture p (0-based) of the eleven lightning pictures: a forked bolt that flares and fades.
void drawLightning(cairo_t* cr, const Frame& f, double size)
{
    const int p = f.i;
    // Dividing by 10 fits eleven pictures, 0 to 10. The sine makes the bolt 0.7 of size at both
    // ends and full size at picture 5; another picture count needs another divisor.
    const double u = p / 10.0;
    const double s = size * (0.7 + 0.3 * std::sin(pi() * u));
    cairo_save(cr);
    // From here on the lengths are fractions of the bolt's radius, line widths included, so the
    // same drawing serves both size 36 and size 2.4.
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 1, 1);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.56, 0.83, 0.96, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int b = 0; b < 4; ++b) {
        const double ang = b * pi() / 2 + p * 0.5;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        for (int j = 1; j <= 4; ++j) {
            const double d = j * 0.22;
            // The sign flips at each joint, giving a zigzag, and flips again with the next arm and
            // the next picture, so the bolt seems to flicker. For b = 0 and p = 0 the offsets run
            // 0.18, -0.18, 0.18, -0.18.
            const double off = ((j + b + p) % 2 ? 0.18 : -0.18);
            cairo_line_to(cr, std::cos(ang + off) * d, std::sin(ang + off) * d);
        }
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_line_width(cr, 0.16);
        setColor(cr, hex(0x1565C0), 0.8);
        // The wide blue stroke goes first and keeps the path; the yellow one, half as wide, then
        // leaves a blue edge on both sides.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.08);
        setColor(cr, hex(0xFFF59D));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The remainders vary the size from picture to picture yet give the same answer for the same
// number: picture 4 gets 156 by 148. The second argument is ignored.
Size lightningBox(int picture, int)
{
    // Each picture keeps its own box, 150 to 171 wide and 146 to 163 high.
    return {150 + (picture * 7) % 22, 146 + (picture * 5) % 18};
}

}  // namespace

// Ties the drawing functions above to their set names, sizes and picture counts, and appends the
// sets to out without touching those already there.
void addEffectSets(std::vector<SetDef>& out)
{
    out.push_back(doubledSet("aoDeath", {256, 256}, {70, 70}, {{"idle", 19, "death", drawDeathPuff, {}, {}}}));

    out.push_back(doubledSet("aoBomb", {512, 1024}, {225, 225},
                             {{"bomb", 13, "bomb", drawBombFuse, {}, {}}, {"boom", 30, "boom", drawBoom, {}, {}}}));

    SetDef swat = doubledSet("fly_killer", {512, 1024}, {500, 500}, {{"def", 4, "fly_killer", drawSwat, {}, {}}});
    swat.repeatKeys = {"def/fly_killer0004.png"};  // the fifth record repeats the fourth
    // Here 244 + 256 = 500, so the first picture's rectangle reaches the right edge of the box.
    swat.pins1 = {{1, 244, 75, 256, 164, 2, 732}};
    out.push_back(std::move(swat));

    // Designated initialisers must follow the order in which SetDef declares its fields. In pins1
    // the last numbers step by 84, one more than the height of 83; in pins2 they step by 149 for a
    // height of 148.
    out.push_back({
        .name = "aoSSendConnecting",
        .sheet1 = {256, 256},
        .sheet2 = {1024, 512},
        .box1 = {208, 83},
        .box2 = {626, 232},
        .seqs = {{"Idle", 3, "", drawConnecting, {"connect_01.png", "connect_03.png", "connect_04.png"}, {}}},
        .pins1 = {{1, 0, 0, 208, 83, 0, 0}, {2, 0, 0, 208, 83, 0, 84}, {3, 0, 0, 208, 83, 0, 168}},
        .pins2 = {{1, 47, 42, 532, 148, 0, 0}, {2, 47, 42, 532, 148, 0, 149}, {3, 47, 42, 532, 148, 0, 298}},
    });

    SetDef clock = doubledSet("aoClock", {128, 128}, {30, 30}, {{"def", 9, "clock", drawClock, {}, {}}});
    // The 28 by 28 rectangle leaves 1 on each side of the box of 30. The clock's face with its
    // border is 27.4 across, so it fits.
    clock.pins1 = {{1, 1, 1, 28, 28, 32, 62}};
    out.push_back(std::move(clock));

    // The thrown mallet exists in double resolution only.
    std::vector<std::string> bolts;
    // The names count from 1 while Frame's i counts from 0. There are eleven, matching the count
    // in the "default" sequence below.
    for (int i = 1; i <= 11; ++i) bolts.push_back("aoLightening_" + std::to_string(i) + ".png");
    out.push_back({.name = "aoAttack", .sheet2 = {1024, 1024}, .box2 = {229, 306}, .seqs = {
        {"DeathLeft", 3, "death_left", [](cairo_t* cr, const Frame& f) { drawMalletBreak(cr, f, -1); }, {}, {}},
        {"DeathRight", 3, "death_right", [](cairo_t* cr, const Frame& f) { drawMalletBreak(cr, f, 1); }, {}, {}},
        {"MoveLeft", 11, "move_left", [](cairo_t* cr, const Frame& f) { drawMalletMove(cr, f, -1); }, {}, {}},
        {"MoveRight", 11, "move_right", [](cairo_t* cr, const Frame& f) { drawMalletMove(cr, f, 1); }, {}, {}},
        {"default", 11, "", [](cairo_t* cr, const Frame& f) { drawLightning(cr, f, 36); }, bolts, lightningBox},
        // "Start" shows the ninth lightning picture, tiny.
        {"Start", 1, "",
         [](cairo_t* cr, const Frame&) {
             // A fresh Frame is enough, since drawLightning reads nothing but i. Index 8 gives a
             // scale of about 2.1, so the glow is some 4.2 across inside the box of 10.
             Frame ninth;
             ninth.i = 8;
             drawLightning(cr, ninth, 2.4);
         },
         {"aoLightening_9.png"}, [](int, int) { return Size{10, 10}; }},
    }});
}

}  // namespace animgen
