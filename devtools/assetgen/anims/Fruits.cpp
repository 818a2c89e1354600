// The four fruits: they pop out of the ground, stand, fidget with a hop, sink back into
// the ground, vanish (the empty "Hided" frame) and burst in a splash of juice when squashed.
// Fruits always show their picture unmirrored.
#include "Art.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

constexpr double kBase = 41.5;  // ground line of a fruit in its 103-point box

// The order is part of the interface: fruitFigure casts a plain int to this type, and the menu
// figures pass 0 to 3 for apple to pear.
enum class Kind { Apple, Banana, Orange, Pear };

void stem(cairo_t* cr, double x0, double y0, double x1, double y1, double a)
{
    // The curve leaves the foot straight up and reaches the tip from slightly below and to the
    // left, which gives the stem its bend.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, y0 - 3, x1 - 1, y1 + 2, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinedStroke(cr, col::woodDark, 2.0, 4.2, a);
}

// One fruit in its natural pose, standing on (0, kBase).
void fruitShape(cairo_t* cr, Kind kind, double a, double line)
{
    // Shapes are measured upwards from the ground line, so y offsets are subtracted from B.
    const double B = kBase;
    switch (kind) {
    case Kind::Apple: {
        // The centre is at 15.5. The control points of the two bottom lobes lie at cy + r + 1,
        // which is exactly the ground line.
        const double cy = B - 26, r = 25;
        // Stem and leaf come before the body. The stem's foot is at the notch where the apple's
        // outline starts, so the flesh painted next overlaps it.
        stem(cr, 0, cy - r + 6, 3, cy - r - 8, a);
        leaf(cr, 2.5, cy - r - 4, 15, -0.45, a);
        auto path = [=](cairo_t* c) {
            cairo_move_to(c, 0, cy - r + 6);
            cairo_curve_to(c, 9, cy - r - 3, r + 3, cy - r + 1, r + 1, cy - 1);
            cairo_curve_to(c, r, cy + r * 0.75, 10, cy + r + 1, 0, cy + r - 2.5);
            cairo_curve_to(c, -10, cy + r + 1, -r, cy + r * 0.75, -r - 1, cy - 1);
            cairo_curve_to(c, -r - 3, cy - r + 1, -9, cy - r - 3, 0, cy - r + 6);
            cairo_close_path(c);
        };
        bodyR(cr, path, mix(col::apple, col::appleHi, 0.55), mix(col::apple, hex(0x7F0000), 0.45), -9, cy - 9,
              r * 1.5, a, line);
        gloss(cr, -11, cy - 8, 4.5, 7.5, 0.6 * a);
        gloss(cr, -8, cy + 4, 1.8, 2.6, 0.45 * a);
        break;
    }
    case Kind::Banana: {
        auto path = [=](cairo_t* c) {
            // The outline runs up the outer curve from the foot, across the short cut end, and
            // back down the inner curve.
            cairo_move_to(c, 1, B);
            cairo_curve_to(c, -26, B - 10, -24, B - 52, 6, B - 58.5);
            cairo_line_to(c, 9.5, B - 57);
            cairo_curve_to(c, -8, B - 46, -9, B - 14, 5, B - 2);
            cairo_close_path(c);
        };
        bodyR(cr, path, mix(col::banana, col::white, 0.3), col::bananaDark, -10, B - 32, 30, a, line);
        // The ridge along the peel and the dark tips.
        cairo_new_path(cr);
        // The ridge runs between the outer and inner curves of the outline, so it must be moved
        // along with them.
        cairo_move_to(cr, 2, B - 3);
        cairo_curve_to(cr, -17, B - 14, -16, B - 46, 6, B - 56);
        setColor(cr, mix(col::bananaDark, col::outline, 0.3), 0.55 * a);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        ellipse(cr, 8.5, B - 59.5, 2.6, 3.2);
        setColor(cr, col::woodDark, a);
        cairo_fill_preserve(cr);
        setColor(cr, col::outline, a);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        ellipse(cr, 2.5, B - 1, 2.2, 1.6);
        setColor(cr, col::woodDark, a);
        cairo_fill(cr);
        gloss(cr, -11, B - 34, 2.2, 9, 0.5 * a);
        break;
    }
    case Kind::Orange: {
        // With the 0.97 flattening the orange reaches down to 40.78, just above the ground line at
        // 41.5.
        const double cy = B - 24, r = 24;
        auto path = [=](cairo_t* c) { ellipse(c, 0, cy, r, r * 0.97); };
        bodyR(cr, path, mix(col::orangeHi, col::white, 0.25), mix(col::orange, hex(0xBF360C), 0.35), -8,
              cy - 9, r * 1.5, a, line);
        // Peel dimples.
        for (int i = 0; i < 14; ++i) {
            // A fixed scatter instead of random numbers, so the dimples stay put from frame to
            // frame. The angle steps by about the golden angle, and the radius jumps within 6 to
            // 20, inside the 24 of the peel: i = 1 gives 13, i = 2 gives 20.
            const double ang = i * 2.4, rr = 6 + (i * 37 % 15);
            cairo_new_path(cr);
            ellipse(cr, std::cos(ang) * rr, cy + std::sin(ang) * rr, 0.9, 0.9);
            setColor(cr, hex(0xE65100), 0.35 * a);
            cairo_fill(cr);
        }
        gloss(cr, -9, cy - 10, 5.5, 4, 0.55 * a);
        cairo_new_path(cr);
        ellipse(cr, 0, cy - r + 2, 3, 1.8);
        setColor(cr, col::leafDark, a);
        cairo_fill(cr);
        leaf(cr, 1, cy - r + 1, 15, -0.7, a);
        break;
    }
    case Kind::Pear: {
        stem(cr, 2, B - 57, 5, B - 66, a);
        leaf(cr, 4, B - 62, 13, -0.25, a);
        auto path = [=](cairo_t* c) {
            cairo_move_to(c, 2, B - 58);
            cairo_curve_to(c, 10, B - 58, 12, B - 47, 11.5, B - 40);
            cairo_curve_to(c, 11, B - 32, 22, B - 30, 21, B - 16);
            cairo_curve_to(c, 20, B + 1, -20, B + 1, -21, B - 16);
            cairo_curve_to(c, -22, B - 30, -9, B - 33, -8.5, B - 40);
            cairo_curve_to(c, -8, B - 50, -6, B - 58, 2, B - 58);
            cairo_close_path(c);
        };
        bodyR(cr, path, mix(col::pearHi, col::white, 0.2), mix(col::pear, hex(0x827717), 0.35), -7, B - 28, 36,
              a, line);
        gloss(cr, -9, B - 22, 4, 7, 0.5 * a);
        for (int i = 0; i < 6; ++i) {
            cairo_new_path(cr);
            // The remainder scatters the specks without random numbers: the rises for i = 0 to 5
            // are 0, 7, 3, 10, 6 and 2, while x steps evenly from -10 to 10.5.
            ellipse(cr, -10 + i * 4.1, B - 8 - (i * 7 % 11), 0.8, 0.8);
            setColor(cr, hex(0x8D6E63), 0.45 * a);
            cairo_fill(cr);
        }
        break;
    }
    }
}

Rgb juiceOf(Kind k)
{
    switch (k) {
    case Kind::Apple: return hex(0xEF5350);
    case Kind::Banana: return hex(0xFFF176);
    case Kind::Orange: return hex(0xFFA726);
    case Kind::Pear: return hex(0xE6EE9C);
    }
    // Reached when the value is none of the four enumerators, which a cast from int can produce.
    return col::white;
}

// The fruit squashed, stretched and lifted about its ground point.
void fruitPose(cairo_t* cr, Kind kind, double sx, double sy, double rot, double dy, double a = 1.0)
{
    // A scale near zero would divide by zero in the line width below and give cairo a matrix it
    // cannot invert, which puts the context into an error state. Growing out of the ground and
    // sinking into it both pass through such scales.
    if (sx <= 0.01 || sy <= 0.01 || a <= 0) return;
    cairo_save(cr);
    // Moving the ground point to the origin first makes it the fixed point of the rotation and
    // scaling. With sy = 0.5 the apple's centre drops from 26 to 13 above the ground while its
    // foot stays put.
    cairo_translate(cr, 0, kBase + dy);
    cairo_rotate(cr, rot);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, 0, -kBase);
    // Dividing by the mean scale cancels the effect of cairo_scale on the outline: at sx = sy =
    // 0.25 the line is asked for four times as thick and comes out at kLine. Under uneven scaling
    // this is an average of the two directions.
    fruitShape(cr, kind, a, kLine / std::sqrt(sx * sy));
    cairo_restore(cr);
}

// A heap of loose soil at the fruit's ground point, `w` wide.
void mound(cairo_t* cr, double w, double a)
{
    // The path below runs from -w to w, so w = 24 makes a heap 48 across at its foot, rising about
    // 5.8 above the ground line. The hiding animation relies on this check to drop the heap as its
    // width falls to zero.
    if (w <= 0.5 || a <= 0) return;
    auto path = [w](cairo_t* c) {
        cairo_move_to(c, -w, kBase + 2);
        cairo_curve_to(c, -w * 0.7, kBase - w * 0.35, w * 0.7, kBase - w * 0.35, w, kBase + 2);
        cairo_close_path(c);
    };
    body(
        cr, path, [&](cairo_t* c) { fillV(c, col::soil, col::soilDark, kBase - w * 0.3, kBase + 2, a); }, a,
        kLine * 0.8, false);
}

void crumbs(cairo_t* cr, double u, double a)
{
    // At u = 0 the crumbs have not yet left the ground and at u = 1 they have faded out, so
    // callers can pass a time window's progress without testing it.
    if (u <= 0 || u >= 1 || a <= 0) return;
    for (int i = 0; i < 6; ++i) {
        // Even crumbs go left and odd ones right, each farther than the last: the factor is -0.5
        // for i = 0 and 1.1 for i = 5.
        const double dir = (i % 2 ? 1 : -1) * (0.5 + i * 0.12);
        const double x = dir * 26 * u, y = kBase - 4 - 22 * std::sin(pi() * u) * (0.6 + 0.1 * i);
        cairo_new_path(cr);
        ellipse(cr, x, y, 2.1, 1.8);
        setColor(cr, col::soil, a * (1 - u));
        cairo_fill_preserve(cr);
        setColor(cr, col::outline, a * (1 - u));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void drawSpawn(cairo_t* cr, Kind kind, const Frame& f)
{
    const double t = f.t;
    // The time windows overlap on purpose: the heap swells up to t = 0.2, the fruit starts at 0.12
    // and the crumbs at 0.15, and the heap fades from 0.75. It is drawn first so that the fruit
    // stands in front.
    mound(cr, 24 * easeOut(seg(t, 0, 0.2)) * (1 - 0.25 * seg(t, 0.5, 1)), 1 - seg(t, 0.75, 1));
    crumbs(cr, seg(t, 0.15, 0.7), 1);
    const double s = easeOutBack(seg(t, 0.12, 0.8));
    // The stretch peaks at 1.2 at t = 0.36, and a small squash to 0.92 at t = 0.9 marks the
    // landing.
    const double st = 1 + 0.2 * std::sin(pi() * seg(t, 0.12, 0.6)) - 0.08 * std::sin(pi() * seg(t, 0.8, 1));
    const double hop = -9 * std::sin(pi() * seg(t, 0.3, 0.8));
    // Width shrinks by the square root of the stretch, which keeps the volume of a round body: st
    // = 1.2 gives 0.91 wide and 1.2 tall.
    fruitPose(cr, kind, s / std::sqrt(st), s * st, 0, hop);
}

void drawHiding(cairo_t* cr, Kind kind, const Frame& f)
{
    const double t = f.t;
    // The fruit crouches until t = 0.25, hops until 0.45, and already shrinks from 0.35, so it
    // goes down into the heap that rises from 0.3.
    const double squash = std::sin(pi() * seg(t, 0, 0.25));
    const double s = 1 - easeIn(seg(t, 0.35, 0.95));
    const double st = 1 - 0.2 * squash + 0.15 * std::sin(pi() * seg(t, 0.25, 0.5));
    const double hop = -6 * std::sin(pi() * seg(t, 0.25, 0.45));
    mound(cr, 24 * easeOut(seg(t, 0.3, 0.55)) * (1 - seg(t, 0.85, 1)), 1);
    fruitPose(cr, kind, s / std::sqrt(st), s * st, 0, hop);
    crumbs(cr, seg(t, 0.4, 0.9), 1);
}

void drawIdle(cairo_t* cr, Kind kind, const Frame& f)
{
    const double p = f.loopT;
    // The crouch, stretch, hop and lean are all zero at p = 0 and p = 1, so the loop joins without
    // a jump. At p = 0.1 the fruit is 0.84 tall and 1.09 wide.
    const double squash = 0.16 * std::sin(pi() * seg(p, 0, 0.2)) + 0.12 * std::sin(pi() * seg(p, 0.75, 1));
    const double stretch = 0.1 * std::sin(pi() * seg(p, 0.2, 0.75));
    const double st = 1 - squash + stretch;
    const double hop = -10 * std::sin(pi() * seg(p, 0.2, 0.75));
    fruitPose(cr, kind, 1 / std::sqrt(st), st, 0.14 * std::sin(2 * pi() * p), hop);
}

void drawDeath(cairo_t* cr, Kind kind, const Frame& f)
{
    // The first frame is the untouched fruit in the same pose as Move. Returning here also keeps a
    // one-frame sequence away from the division by f.n - 1.
    if (f.i == 0) {
        fruitPose(cr, kind, 1, 1, 0, 0);
        return;
    }
    const double u = double(f.i) / (f.n - 1);
    // The splash fades to 0.15, not to nothing, by the last frame.
    const double fade = 1 - 0.85 * seg(u, 0.55, 1);
    const Rgb juice = juiceOf(kind);
    // The puddle spreads under the flattened fruit.
    cairo_new_path(cr);
    ellipse(cr, 0, kBase - 1, 14 + 22 * easeOut(u), 3 + 3 * easeOut(u));
    setColor(cr, juice, 0.8 * fade);
    cairo_fill_preserve(cr);
    setColor(cr, col::outline, 0.6 * fade);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Flattening is complete at u = 0.35, at 1.6 times the width and 0.32 of the height.
    const double sq = easeOut(seg(u, 0, 0.35));
    fruitPose(cr, kind, 1 + 0.6 * sq, 1 - 0.68 * sq, 0, 0, fade);
    // Drops fly out and fall.
    for (int i = 0; i < 9; ++i) {
        // The nine drops fan out above the ground from -0.08 pi to -0.92 pi, with i = 4 going
        // straight up, since y grows downwards.
        const double ang = -pi() * (0.08 + 0.84 * i / 8.0);
        const double d = 8 + 34 * easeOut(u);
        const double x = std::cos(ang) * d * (1 + 0.15 * (i % 3));
        // The u * u term acts as gravity. At u = 1 the middle drop has risen 33.6 and fallen 34,
        // so it ends 11.6 above the ground line.
        const double y = kBase - 12 + std::sin(ang) * d * 0.8 + 34 * u * u;
        const double r = 3.6 * (1 - 0.55 * u) * (i % 2 ? 0.8 : 1.0);
        cairo_new_path(cr);
        ellipse(cr, x, y, r, r * 1.15);
        setColor(cr, juice, fade);
        cairo_fill_preserve(cr);
        setColor(cr, col::outline, fade);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

SetDef fruitSet(const std::string& name, Kind kind, int deathFrames)
{
    // Turns a drawing function that takes a Kind into one that does not. Both captures are by
    // value because the lambdas outlive this call inside the returned set.
    auto with = [kind](void (*fn)(cairo_t*, Kind, const Frame&)) {
        return [kind, fn](cairo_t* cr, const Frame& f) { fn(cr, kind, f); };
    };
    return doubledSet(name, {512, 512}, {103, 103}, {
        {"Death", deathFrames, "death", with(drawDeath), {}, {}},
        {"Hided", 1, "hided", {}, {}, {}},
        {"Hiding", 19, "hiding", with(drawHiding), {}, {}},
        {"Idle1", 10, "idle", with(drawIdle), {}, {}},
        {"Move", 1, "move", [kind](cairo_t* cr, const Frame&) { fruitPose(cr, kind, 1, 1, 0, 0); }, {}, {}},
        {"Spawn", 19, "spawn", with(drawSpawn), {}, {}},
    });
}

// Eyes and a smile at the middle of the fruit, for the menu figures.
void fruitFace(cairo_t* cr, Kind kind, double blink)
{
    double cx = 0, cy = kBase - 24;
    // The banana bows to the left and the pear is widest low down, so their faces move to where
    // there is flesh behind them.
    if (kind == Kind::Banana) cx = -7, cy = kBase - 28;
    if (kind == Kind::Pear) cy = kBase - 17;
    const double open = 1 - blink;
    eye(cr, cx - 7, cy - 3, 4.2, -0.3, 0.1, open);
    eye(cr, cx + 5, cy - 3, 4.2, -0.3, 0.1, open);
    cairo_new_path(cr);
    // Cairo's angles turn towards positive y, which is down, so this arc is the lower part of the
    // circle and reads as a smile.
    cairo_arc(cr, cx - 1, cy + 3, 5, 0.15 * pi(), 0.85 * pi());
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, col::outline);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        ellipse(cr, cx - 1 + s * 11, cy + 3, 3, 1.8);
        cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.45);
        cairo_fill(cr);
    }
}

}  // namespace

void fruitFigure(cairo_t* cr, int fruit, double sx, double sy, double rot, double dy, bool face, double blink)
{
    // The number must be 0 to 3 in the order of Kind. For any other value fruitShape matches no
    // case and draws nothing.
    const Kind kind = static_cast<Kind>(fruit);
    fruitPose(cr, kind, sx, sy, rot, dy);
    if (!face) return;
    cairo_save(cr);
    // fruitPose has already restored the context, so its transform is repeated here to make the
    // face move with the fruit. A change to the order of steps there must be made here too.
    cairo_translate(cr, 0, kBase + dy);
    cairo_rotate(cr, rot);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, 0, -kBase);
    fruitFace(cr, kind, blink);
    cairo_restore(cr);
}

void addFruitSets(std::vector<SetDef>& out)
{
    SetDef apple = fruitSet("aoApple", Kind::Apple, 15);
    // The pins below count frames from 1 through the whole set: 15 death frames come first, which
    // makes the empty frame number 16. Changing the death length or the order of sequences in
    // fruitSet would shift that number.
    SetDef banana = fruitSet("aoBanana", Kind::Banana, 15);
    // Stored values the data must hold: the first death frame and the empty frame.
    banana.pins1 = {{1, 35, 30, 33, 63, 2, 446}, {16, 0, 0, 1, 1, 126, 83}};
    banana.pins2 = {{1, 73, 60, 62, 126, 2, 894}};
    SetDef orange = fruitSet("aoOrange", Kind::Orange, 15);
    SetDef pear = fruitSet("aoPear", Kind::Pear, 14);
    out.push_back(std::move(apple));
    out.push_back(std::move(banana));
    out.push_back(std::move(orange));
    out.push_back(std::move(pear));
}

}  // namespace animgen
