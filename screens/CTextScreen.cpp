/*
 * Scrolls a block of wrapped text by moving the group that holds it, not the rows themselves. init
 * makes the groups, and MakeText then fills sg_list and derives the two offsets between which
 * onMove may shift it. DisposeText ends the visit but leaves the group and its offset alone.
 */
#include "screens/CTextScreen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "frame/CLanguageManager.h"
#include "frame/Globals.h"

namespace {

constexpr float kTextX = 110, kTextW = 260, kFontSize = 28;
constexpr CTextLayer::Colour kInk{61, 40, 22};

}  // namespace

void CTextScreen::init() {
    // sg_bottomBg goes into the parent before sg_list, so the text is drawn over the backdrop.
    sg_topBg = eng::display::newGroup(sg_gui.get());
    sg_bottomBg = eng::display::newGroup(sg_background.get());
    sg_list = eng::display::newGroup(sg_background.get());
    listActiveBound = kDragArea;
}

void CTextScreen::MakeText(const std::string& key, float top, float upMargin, float downMargin) {
    CTextLayer::Params p;
    p.x = kTextX;
    p.y = top;
    p.width = kTextW;
    p.text = LangValue(key);
    p.font = g_font;
    p.fontSize = kFontSize;
    p.fontCollor = kInk;
    p.displayGroup = sg_list.get();
    text = std::make_unique<CTextLayer>(p);
    // Both limits are offsets of the group, not screen positions. With top 60, margins 10 and 20
    // and ten rows of 33 (font size 28 plus spacing 5), they are 50 and 60 - 330 + 20 = -250.
    scrollUpLimit = text->y - upMargin;
    scrollDownLimit = top - text->height + downMargin;
}

void CTextScreen::DisposeText() {
    if (text) text->dispose();
    text.reset();
}

float CTextScreen::StepOffset(float offset, float step, float upLimit, float downLimit) {
    const float moved = offset + step;
    // With a lower limit of -250, a step of -10 from -245 stops at -250, while from -260 the text
    // stays at -260 instead of jumping back up.
    if (step < 0 && moved < downLimit) return std::min(offset, downLimit);
    if (step > 0 && moved > upLimit) return std::max(offset, upLimit);
    return moved;
}

void CTextScreen::onMove(const eng::TouchEvent& e) {
    if (!sg_list || !isPointInRectangle(e.xStart, e.yStart, listActiveBound)) return;
    // Measured from the touch's start, not from the last move: a finger held 30 points lower adds
    // 2 on each move event.
    const float step = (e.y - e.yStart) / kDragDivisor;
    sg_list->y = StepOffset(sg_list->y, step, scrollUpLimit, scrollDownLimit);
}
