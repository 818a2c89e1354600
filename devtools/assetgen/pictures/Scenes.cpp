// The level backgrounds as pictures, their level-selection icons and the start picture.
#include <cmath>
#include <map>
#include <string>

#include "Logo.h"
#include "Picture.h"
#include "Scenes.h"

namespace pic {

namespace {

using scene::H;
using scene::W;

using Scene = void (*)(cairo_t*);
const std::map<std::string, Scene>& scenes() {
    static const std::map<std::string, Scene> m = {
        {"orchard", scene::orchard}, {"town", scene::town}, {"sea", scene::sea},
        {"night", scene::night},     {"farm", scene::farm}, {"greenhouse", scene::greenhouse},
    };
    return m;
}

void drawScene(cairo_t* cr, const Picture& p) {
    auto it = scenes().find(arg(p, 0));
    if (it == scenes().end()) return;
    cairo_save(cr);
    cairo_scale(cr, p.width / W, p.height / H);
    it->second(cr);
    cairo_restore(cr);
}

void drawLevelIcon(cairo_t* cr, const Picture& p) {
    auto it = scenes().find(arg(p, 0));
    bool open = arg(p, 1) == "on";
    // The rows of the level list are closer than the icon is tall: the drawn square keeps a
    // margin, so that neighbouring icons never touch. A locked level's padlock is a picture
    // of its own (GS_SelectLevel/lock.png), which the list shakes.
    double s = p.width, inset = s * 0.1, r = 8;
    roundRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
    dropShadow(cr, 1, 1.5, 0.3);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // the middle of the scene, scaled to the icon's height
    double k = (s - 2 * inset) / H;
    cairo_translate(cr, inset - (W * k - (s - 2 * inset)) / 2, inset);
    cairo_scale(cr, k, k);
    if (it != scenes().end()) it->second(cr);
    cairo_restore(cr);
    if (!open) {
        cairo_save(cr);
        roundRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, 0.15, 0.1, 0.08, 0.45);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    roundRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
    strokeBorder(cr, open ? col::panelBorder : hex(0x8D8078), 3, 1.2);
}

void drawStart(cairo_t* cr, const Picture& p) {
    cairo_save(cr);
    cairo_scale(cr, p.width / W, p.height / H);
    scene::orchard(cr);
    cairo_rectangle(cr, 0, 0, W, H);
    setGlow(cr, 240, 130, 40, 260, Rgb{1, 1, 0.9}, 0.35);
    cairo_fill(cr);
    drawLogo(cr, p.words.empty() ? "Pomvale" : p.words, 60, 70, 360, 110);
    drawApple(cr, 150, 210, 20);
    drawPear(cr, 200, 214, 17);
    drawOrange(cr, 284, 214, 17);
    drawBanana(cr, 336, 214, 22, -0.2);
    cairo_restore(cr);
}

}  // namespace

void addSceneDrawers(Registry& r) {
    r.insert({
        {"scene", drawScene}, {"levelicon", drawLevelIcon}, {"start", drawStart},
    });
}

}  // namespace pic
