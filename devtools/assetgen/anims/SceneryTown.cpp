// The autumn town's scenery, the set aoAutumnTown: the cart, a composite of three objects
// placed at the same point: aoATCart (body, box 150x100), aoATCartWheelFront and
// aoATCartWheelBack (boxes 40x40; their wheels sit at (-38, +32) and (+40, +32) from the
// body's centre). Each has Start, Idle1, Start2, Idle2, Start1: standing at its first
// place, rolling right to the second, standing there, rolling back left, standing at the
// first again.
#include "Art.h"
#include "SetDef.h"

#include <cmath>

namespace animgen {
namespace {

using namespace art;

void cartBody(cairo_t* cr, double bounce)
{
    cairo_save(cr);
    cairo_translate(cr, 0, -bounce);
    // Load of apples and a pumpkin.
    const double ax[] = {-40, -26, -12, 8, 24, 38, -33, -18, 16, 31};
    const double ay[] = {-16, -19, -17, -20, -18, -15, -27, -29, -28, -26};
    for (int i = 0; i < 10; ++i) {
        auto fruit = [=](cairo_t* c) { ellipse(c, ax[i], ay[i], 8, 7.5); };
        const bool orange = i % 4 == 2;
        bodyR(cr, fruit, orange ? col::orangeHi : col::appleHi, orange ? col::orange : col::apple, ax[i] - 3,
              ay[i] - 3, 11, 1, 1.8);
    }
    auto pumpkin = [](cairo_t* c) { ellipse(c, 0, -30, 13, 10); };
    bodyR(cr, pumpkin, col::orangeHi, hex(0xE65100), -4, -34, 16);
    auto box = [](cairo_t* c) {
        cairo_move_to(c, -56, -14);
        cairo_line_to(c, 56, -14);
        cairo_line_to(c, 50, 22);
        cairo_line_to(c, -50, 22);
        cairo_close_path(c);
    };
    body(cr, box, [](cairo_t* c) { fillV(c, col::wood, col::woodDark, -14, 22); });
    cairo_set_line_width(cr, 1.4);
    setColor(cr, col::woodDark, 0.8);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -54 + i * 0.8, -4 + i * 9);
        cairo_line_to(cr, 54 - i * 0.8, -4 + i * 9);
        cairo_stroke(cr);
    }
    // The shaft to pull it by.
    cairo_new_path(cr);
    cairo_move_to(cr, -50, 8);
    cairo_line_to(cr, -72, 14);
    outlinedStroke(cr, col::wood, 3, 5.5);
    cairo_restore(cr);
}

void wheel(cairo_t* cr, double angle)
{
    auto rim = [](cairo_t* c) { ellipse(c, 0, 0, 16, 16); };
    bodyR(cr, rim, col::wood, col::woodDark, -4, -4, 20);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 11, 11);
    setColor(cr, col::woodDark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = angle + i * pi() / 3;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * 12, std::sin(a) * 12);
        cairo_set_line_width(cr, 2.4);
        setColor(cr, col::outline);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 3.5, 3.5);
    setColor(cr, hex(0x90A4AE));
    cairo_fill_preserve(cr);
    setColor(cr, col::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

std::vector<SeqDef> cartSeqs(const std::string& n, bool isWheel)
{
    auto still = [isWheel](cairo_t* cr, const Frame&) {
        if (isWheel)
            wheel(cr, 0);
        else
            cartBody(cr, 0);
    };
    auto roll = [isWheel](double dir) {
        return [isWheel, dir](cairo_t* cr, const Frame& f) {
            if (isWheel)
                wheel(cr, dir * f.loopT * pi() / 3);  // one spoke's turn per pass, seamless
            else
                cartBody(cr, 1.5 * std::abs(std::sin(f.loopT * 2 * pi())));
        };
    };
    const int rollFrames = isWheel ? 6 : 8;
    return {
        {n + "Idle1", rollFrames, "idle1_", roll(1), {}, {}},
        {n + "Idle2", rollFrames, "idle2_", roll(-1), {}, {}},
        {n + "Start", 1, "start", still, {}, {}},
        {n + "Start1", 1, "start1_", still, {}, {}},
        {n + "Start2", 1, "start2_", still, {}, {}},
    };
}

}  // namespace

void addTownScenery(std::vector<SetDef>& out)
{
    std::vector<SeqDef> town;
    for (SeqDef& s : cartSeqs("aoATCart", false)) town.push_back(boxed(std::move(s), {150, 100}));
    for (const char* w : {"aoATCartWheelBack", "aoATCartWheelFront"})
        for (SeqDef& s : cartSeqs(w, true)) town.push_back(boxed(std::move(s), {40, 40}));
    out.push_back(doubledSet("aoAutumnTown", {512, 512}, {150, 100}, std::move(town)));
}

}  // namespace animgen
