// The help cards: a cream card with an illustration in a window and its words below. The
// level shows a card by its picture "HelpPopups/<name>.png" (250x289).
//
// To add a card: its illustration below, its name in the table, and its line in manifest.txt
// ("HelpPopups/<name>.png | 250 289 | help:<name> | <words> | <what it shows>").
#include <cmath>
#include <map>
#include <string>

#include "Figures.h"
#include "Robin.h"
#include "Picture.h"
#include "Widgets.h"

namespace pic {

namespace {

// Rings that spread from a tap at (x, y).
void tapRings(cairo_t* cr, double x, double y, int n) {
    for (int i = 0; i < n; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 10 + i * 8, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9 - i * 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// A faint pane of glass over the card's window, so that cracks read as glass.
void glassTint(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgba(cr, 0.75, 0.85, 0.95, 0.18);
    cairo_fill(cr);
}

// Motion lines behind something moving from (x0, y0) towards (x1, y1).
void speedLines(cairo_t* cr, double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    double nx = -dy / len, ny = dx / len;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        double ox = nx * i * 11, oy = ny * i * 11, from = 0.35 + 0.1 * std::abs(i), to = 0.85 - 0.1 * std::abs(i);
        cairo_move_to(cr, x0 + dx * from + ox, y0 + dy * from + oy);
        cairo_line_to(cr, x0 + dx * to + ox, y0 + dy * to + oy);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The illustration of each card, drawn in the card's window: a sky over grass, with the
// point (cx, cy) a little below its middle.
struct Window {
    double ix, iy, iw, ih;  // the window
    double cx, cy;
};
using Card = void (*)(cairo_t*, const Window&);

// Tap the fruits: an apple and the finger that taps it.
void appleCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawApple(cr, cx - 10, cy, 34);
    tapRings(cr, cx + 28, cy + 12, 2);
    drawThumb(cr, cx + 48, cy + 36, 20);
}

// The clock and the fruit counter.
void timeCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawClockFace(cr, cx - 35, cy - 5, 36, 300);
    drawApple(cr, cx + 45, cy + 5, 22);
    Letter t;
    t.size = 22;
    letter(cr, "25", cx + 20, cy + 28, 50, 26, t);
}

// The other fruits count too.
void fruitsCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawPear(cr, cx - 55, cy + 8, 26);
    drawOrange(cr, cx, cy + 10, 26);
    drawBanana(cr, cx + 55, cy + 8, 30, -0.4);
}

// A worm crawling out of an apple, and the tap that squashes it.
void wormCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawApple(cr, cx - 45, cy + 4, 32);
    ellipse(cr, cx - 18, cy + 12, 7, 8);
    setRadial(cr, cx - 18, cy + 12, 8, hex(0x3E2723), hex(0x6D4C41));
    fillAndOutline(cr, 1.5);
    drawWorm(cr, cx + 12, cy + 10, 28);
    tapRings(cr, cx + 30, cy + 4, 2);
    drawThumb(cr, cx + 62, cy + 30, 18);
}

// A fly bouncing back off the glass it has just cracked.
void flyCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    glassTint(cr, win.ix, win.iy, win.iw, win.ih);
    Rng rng(31);
    drawCrack(cr, cx + 30, cy - 14, 78, 9, rng, 2.4);
    speedLines(cr, cx - 34, cy + 14, cx + 18, cy - 10);
    drawFly(cr, cx - 34, cy + 16, 30);
}

// The four looks: the dragon and the wasp fly, the beetle and the scorpion walk.
void biterCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, iy = win.iy;
    drawDragon(cr, cx - 50, iy + 42, 34);
    drawWasp(cr, cx + 50, iy + 44, 31);
    drawBeetle(cr, cx - 50, iy + 112, 33);
    drawScorpion(cr, cx + 50, iy + 110, 35);
}

// The clock with only its last seconds left, creatures still about.
void survivalCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawClockFace(cr, cx, cy - 4, 46, 315);
    cairo_move_to(cr, cx, cy - 4);
    cairo_arc(cr, cx, cy - 4, 46 * 0.62, 1.25 * M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, col::apple.r, col::apple.g, col::apple.b, 0.45);
    cairo_fill(cr);
    drawWorm(cr, cx - 72, cy + 34, 20);
    drawFly(cr, cx + 74, cy - 22, 20);
}

// No clock to wait for: only the glass, cracked more with every strike.
void survival2Card(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawClockFace(cr, cx + 66, win.iy + 34, 22, 90);
    drawCross(cr, cx + 66, win.iy + 34, 17, col::apple);
    glassTint(cr, win.ix, win.iy, win.iw, win.ih);
    Rng rng(47);
    drawCrack(cr, cx - 18, cy + 6, 100, 12, rng, 2.4);
    drawCrack(cr, cx + 58, cy + 44, 44, 7, rng, 1.8);
}

// A creature's life bar as play shows it above a tough one: `cells` lives, `left` of them green.
void lifeBar(cairo_t* cr, double cx, double y, double w, int cells, int left) {
    roundRect(cr, cx - w / 2, y, w, 10, 3);
    setColor(cr, hex(0x8C8C8C));
    fillAndOutline(cr, 1.5);
    roundRect(cr, cx - w / 2 + 2, y + 2, (w - 4) * left / cells, 6, 2);
    setColor(cr, hex(0x00E000));
    cairo_fill(cr);
    for (int i = 1; i < cells; ++i) {
        cairo_move_to(cr, cx - w / 2 + w * i / cells, y + 1);
        cairo_line_to(cr, cx - w / 2 + w * i / cells, y + 9);
    }
    setColor(cr, col::outline, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The robin on the fence sings: a tap now pays a bonus.
void birdCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawFence(cr, win.ix, win.ix + win.iw, cy + 34, 34, col::wood);
    drawRobin(cr, cx - 14, cy + 2, 30, true);
    musicNote(cr, cx - 58, cy - 22, 9);
    musicNote(cr, cx - 74, cy - 46, 7);
    tapRings(cr, cx + 8, cy + 2, 2);
    drawThumb(cr, cx + 42, cy + 30, 18);
    drawStar(cr, cx + 56, win.iy + 30, 16, true);
}

// A squashed apple leaves two halves that fly apart.
void splitCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    speedLines(cr, cx - 6, cy, cx - 66, cy + 4);
    speedLines(cr, cx + 6, cy, cx + 66, cy + 4);
    drawApple(cr, cx - 68, cy + 6, 22);
    drawApple(cr, cx + 68, cy + 6, 22);
    // the pop where it was squashed
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5 + 0.3;
        cairo_move_to(cr, cx + std::cos(a) * 16, cy - 2 + std::sin(a) * 16);
        cairo_line_to(cr, cx + std::cos(a) * 30, cy - 2 + std::sin(a) * 30);
    }
    setColor(cr, col::apple);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    tapRings(cr, cx, cy - 2, 1);
    drawThumb(cr, cx + 20, cy + 30, 17);
}

// Two halves of a squashed worm crawl off.
void split2Card(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    speedLines(cr, cx - 6, cy + 6, cx - 60, cy + 10);
    speedLines(cr, cx + 6, cy + 6, cx + 60, cy + 10);
    cairo_save(cr);  // the left half crawls off to the left
    cairo_translate(cr, cx - 62, cy + 14);
    cairo_scale(cr, -1, 1);
    drawWorm(cr, 0, 0, 20);
    cairo_restore(cr);
    drawWorm(cr, cx + 62, cy + 14, 20);
    tapRings(cr, cx, cy + 2, 2);
    drawThumb(cr, cx + 20, cy + 32, 17);
}

// A tough fly: its life bar shows the lives it has left.
void toughCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawFly(cr, cx - 20, cy + 4, 36);
    lifeBar(cr, cx - 20, win.iy + 18, 64, 2, 1);
    tapRings(cr, cx + 18, cy + 8, 2);
    drawThumb(cr, cx + 50, cy + 34, 17);
}

// The cart shields what stands behind it, and a tap rolls it along.
void cartCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawBeetle(cr, cx - 58, cy + 2, 22);
    drawCart(cr, cx - 4, cy + 8, 46);
    drawShieldBadge(cr, cx - 58, win.iy + 28, 15);
    // the way it rolls
    cairo_move_to(cr, cx + 30, cy + 56);
    cairo_line_to(cr, cx + 72, cy + 56);
    cairo_move_to(cr, cx + 62, cy + 49);
    cairo_line_to(cr, cx + 72, cy + 56);
    cairo_line_to(cr, cx + 62, cy + 63);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, col::white);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    tapRings(cr, cx + 30, cy - 4, 2);
    drawThumb(cr, cx + 62, cy + 20, 17);
}

// A wasp darts in and stings the glass.
void waspCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    glassTint(cr, win.ix, win.iy, win.iw, win.ih);
    Rng rng(53);
    drawCrack(cr, cx + 46, cy - 20, 70, 9, rng, 2.4);
    speedLines(cr, cx - 90, cy + 24, cx - 10, cy - 4);
    drawWasp(cr, cx - 6, cy - 2, 40);
}

// A scorpion's life bar: the first tap takes one of its two lives.
void scorpionCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    drawScorpion(cr, cx - 16, cy + 10, 44);
    lifeBar(cr, cx - 16, win.iy + 18, 70, 2, 1);
    tapRings(cr, cx + 30, cy + 10, 2);
    tapRings(cr, cx + 44, cy - 6, 2);
    drawThumb(cr, cx + 66, cy + 34, 17);
}

// The lamp sputters: a tap keeps it alight, or the dark comes down.
void lampCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    // the dark side of the window
    cairo_rectangle(cr, cx + 14, win.iy, win.ix + win.iw - cx - 14, win.ih);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.14, 0.82);
    cairo_fill(cr);
    drawStar(cr, cx + 60, win.iy + 28, 5, true);
    drawStar(cr, cx + 40, win.iy + 50, 3.5, true);
    drawStreetLamp(cr, cx - 40, cy + 6, 116, 0.75);
    for (int i = 0; i < 3; ++i) {  // the sputter
        const double a = -2.2 + i * 0.6;
        cairo_move_to(cr, cx - 40 + std::cos(a) * 20, cy - 29 + std::sin(a) * 20);
        cairo_line_to(cr, cx - 40 + std::cos(a) * 30, cy - 29 + std::sin(a) * 30);
    }
    setColor(cr, hex(0xFFF59D));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    tapRings(cr, cx - 40, cy - 22, 2);
    drawThumb(cr, cx - 12, cy + 8, 17);
}

// The dragon: three lives, and the hardest bite.
void dragonCard(cairo_t* cr, const Window& win) {
    const double cx = win.cx, cy = win.cy;
    glassTint(cr, win.ix, win.iy, win.iw, win.ih);
    Rng rng(61);
    drawCrack(cr, cx + 52, cy + 18, 64, 10, rng, 2.6);
    drawDragon(cr, cx - 20, cy + 6, 50);
    lifeBar(cr, cx - 20, win.iy + 14, 84, 3, 3);
}

// The cards by the name the manifest gives them ("help:<name>").
const std::map<std::string, Card>& cards() {
    static const std::map<std::string, Card> m = {
        {"apple", appleCard}, {"time", timeCard},   {"fruits", fruitsCard},     {"worm", wormCard},
        {"fly", flyCard},     {"biter", biterCard}, {"survival", survivalCard}, {"survival2", survival2Card},
        {"bird", birdCard},   {"split", splitCard}, {"cart", cartCard},         {"wasp", waspCard},
        {"scorpion", scorpionCard}, {"lamp", lampCard}, {"dragon", dragonCard}, {"split2", split2Card},
        {"tough", toughCard},
    };
    return m;
}

// A card ends at the bottom of the screen, where the level's advert strip covers the last 45
// points: the card is drawn above the strip, and the rows the strip would hide are left clear.
constexpr double kClearBelow = 50;
// The illustrations are drawn for a window this tall and scaled to the one the card has.
constexpr double kDrawnWindowH = 150;

// A card: its illustration in a window at the top, its words below. An unknown name leaves
// the window empty.
void help(cairo_t* cr, const Picture& p) {
    const double w = p.width, h = p.height - kClearBelow;
    drawPanel(cr, 0, 0, w, h, false);
    // the illustration in a sky-and-grass window
    const double ix = 20, iy = 18, iw = w - 40, ih = 118;
    roundRect(cr, ix, iy, iw, ih, 10);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setVGradient(cr, iy, iy + ih, col::skyTop, col::skyLow);
    cairo_fill(cr);
    cairo_rectangle(cr, ix, iy + ih * 0.7, iw, ih * 0.3);
    setVGradient(cr, iy + ih * 0.7, iy + ih, col::grass, mix(col::grass, col::leafDark, 0.4));
    cairo_fill(cr);
    drawCloud(cr, ix + 46, iy + 20, 32);
    auto card = cards().find(arg(p, 0));
    if (card != cards().end()) {
        const double s = ih / kDrawnWindowH, vw = iw / s, vh = kDrawnWindowH;
        cairo_translate(cr, ix, iy);
        cairo_scale(cr, s, s);
        card->second(cr, {0, 0, vw, vh, vw / 2, vh * 0.55});
    }
    cairo_restore(cr);
    roundRect(cr, ix, iy, iw, ih, 10);
    strokeBorder(cr, col::panelBorder, 2.5, 1);
    Letter st = inkLetter(22);
    st.lineGap = 1.2;
    letter(cr, p.words, 16, iy + ih + 5, w - 32, h - (iy + ih + 5) - 14, st);
}

}  // namespace

void addHelpCardDrawers(Registry& r) { r.insert({{"help", help}}); }

}  // namespace pic
