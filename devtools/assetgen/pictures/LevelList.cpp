// Pictures of the level list that are not lettering: the padlock over a locked level's icon,
// a picture of its own so that the list can shake it when the level is tapped.
#include <cmath>

#include "Paint.h"
#include "Picture.h"

namespace pic {

namespace {

void padlock(cairo_t* cr, const Picture& p) {
    // Drawn for a 26 by 30 box and fitted to the picture's.
    cairo_scale(cr, p.width / 26.0, p.height / 30.0);
    const double cx = 13, top = 12;
    cairo_new_path(cr);
    cairo_arc(cr, cx, top, 7, M_PI, 2 * M_PI);
    outlinedStroke(cr, hex(0xCFD8DC), 2.6, 5);
    roundRect(cr, cx - 11, top, 22, 17, 3);
    setVGradient(cr, top, top + 17, hex(0xFFD54F), hex(0xF9A825));
    fillAndOutline(cr, 1.8);
    cairo_arc(cr, cx, top + 7, 2.4, 0, 2 * M_PI);
    setColor(cr, col::outline);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 0.9, top + 7, 1.8, 5);
    cairo_fill(cr);
}

}  // namespace

void addLevelListDrawers(Registry& r) { r["padlock"] = padlock; }

}  // namespace pic
