/*
 * Builds the bar from two end caps and a middle picture 1 wide, whose xScale therefore equals its
 * width. RecalcBar stretches that middle and moves the right cap to its new end.
 */
#include "gameplay/CGuiLifebar.h"

#include "frame/Globals.h"
#include "frame/Pictures.h"

CGuiLifebar::CGuiLifebar(float x, float y, double fullHealth)
    : fulLife(fullHealth), zoomCoof(fullHealth > 0 ? 52 / fullHealth : 0), lineStart(x + 30) {
    eng::Group* g = sg_gui.get();
    plank = placeSprite(g, "Gui/score.png", 100, 28, x, y);
    heart = placeSprite(g, "Gui/heart.png", 20, 20, x + 5, y + 5);
    frame = placeSprite(g, "Gui/life_bar.png", 62, 12, x + 27, y + 8);
    bar1 = placeSprite(g, "Gui/green_bar1.png", 5, 10, x + 25, y + 8);
    bar2 = placeSprite(g, "Gui/green_bar2.png", 1, 10, x + 30, y + 8);
    bar3 = placeSprite(g, "Gui/green_bar3.png", 5, 10, x + 82, y + 8);
    if (bar2) bar2->xScale = float(lineFull);
}

CGuiLifebar::~CGuiLifebar() { dispose(); }

void CGuiLifebar::RecalcBar(double health) {
    // Never hidden: at no health the bar keeps one unit's width.
    const double h = health < 1 ? 1 : health;
    // With a full health of 200, zoomCoof is 0.26: 100 left gives a width of 26 out of 52, and
    // bar3 moves to lineStart + 26.
    const float w = float(h * zoomCoof);
    if (bar2) bar2->xScale = w;
    if (bar3) bar3->x = lineStart + w;
}

void CGuiLifebar::dispose() {
    removeDisplay(plank);
    removeDisplay(heart);
    removeDisplay(frame);
    removeDisplay(bar1);
    removeDisplay(bar2);
    removeDisplay(bar3);
}
