/*
 * Lays the children end to end from a single offset, and moves the whole list by changing that
 * offset and laying out again. proceedTouch captures the touch, follows it in the scrolling state,
 * and on release sets a slide speed and the relocating state. onUpdate then runs the fling and the
 * pull back until the list is idle. Both work on yOffset in a column and on xOffset in a row.
 */
#include "toolkit/gui/Scroll.h"

#include <cmath>

namespace gui {

// xOffset is left alone here, so a caller resets it itself. A scroll_type other than 1, or none at
// all, gives a column.
void Scroll::readScrollFields(const Value& d) {
    scroll_type = int(d["scroll_type"].asNumber(2)) == 1 ? ScrollType::horisontal : ScrollType::vertical;
    yOffset = 0;
    lastTouchX = lastTouchY = 0;
    state = ScrollState::idle;
    slideX = slideY = 0;
    slideSpeedKoeff = 1.02f;
}

void Scroll::initialize(const Value& description) {
    Control::initialize(description);
    readScrollFields(params);
    xOffset = 0;
    updateLayout();
}

void Scroll::updateLayout() {
    float run = scroll_type == ScrollType::vertical ? yOffset : xOffset;
    // The loop runs over a copy, so a change to children during setPos can't invalidate it.
    // Positions are recomputed from the offset each time; in a column 200 wide, a child 120 wide
    // gets x = 40.
    const auto copy = children;
    for (auto& c : copy) {
        if (scroll_type == ScrollType::vertical) {
            c->setPos((width - c->width) / 2, run);
            run += c->height;
        } else {
            c->setPos(run, (height - c->height) / 2);
            run += c->width;
        }
    }
}

void Scroll::add(const ControlPtr& child, bool noOpen) {
    Control::add(child, noOpen);
    updateLayout();
}

bool Scroll::remove(const ControlPtr& child) {
    const bool found = Control::remove(child);
    updateLayout();
    return found;
}

// Children aren't offered the raw touch here; they get the tap that proceedTouch passes on.
bool Scroll::onTouch(const Touch& e) {
    if (!getVisible()) return false;
    return proceedTouch(e);
}

ControlPtr Scroll::getHitChild(float sx, float sy) const {
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Control::isHit(sx, sy)) return *it;
    return nullptr;
}

void Scroll::tapChild(const ControlPtr& child, const Touch& e) {
    if (!child) return;
    Touch t = e;
    t.phase = Touch::Phase::Began;
    if (!child->onTouch(t)) return;
    t.phase = Touch::Phase::Ended;
    child->onTouch(t);
}

bool Scroll::proceedTouch(const Touch& e) {
    if (e.phase == Touch::Phase::Began && Control::isHit(e.x, e.y)) {
        captureFocus();
        lastTouchX = e.x;
        lastTouchY = e.y;
        state = ScrollState::scrolling;
        return true;
    }
    if (!isFocused()) return false;
    if (e.phase == Touch::Phase::Moved) {
        if (scroll_type == ScrollType::vertical)
            yOffset += e.y - lastTouchY;
        else
            xOffset += e.x - lastTouchX;
        lastTouchX = e.x;
        lastTouchY = e.y;
        updateLayout();
    } else if (e.phase == Touch::Phase::Ended || e.phase == Touch::Phase::Cancelled) {
        // The tapped child may drop the last reference to this list, so keep holds it until the
        // method ends.
        auto keep = shared_from_this();
        releaseFocus();
        state = ScrollState::relocating;
        // A release while the finger still moves flings in the direction of the whole drag.
        auto fling = [](float end, float last, float start) {
            // No movement since the last Moved touch means the finger had come to rest, so there
            // is no fling.
            if (end == last || end == start) return 0.0f;
            return end > start ? 5.0f : -5.0f;
        };
        slideX = fling(e.x, lastTouchX, e.xStart);
        slideY = fling(e.y, lastTouchY, e.yStart);
        if (std::abs(e.x - e.xStart) < 4 && std::abs(e.y - e.yStart) < 4) tapChild(getHitChild(e.x, e.y), e);
    }
    return true;
}

bool Scroll::onUpdate(double) {
    if (state != ScrollState::relocating) return false;
    const bool vertical = scroll_type == ScrollType::vertical;
    float& offset = vertical ? yOffset : xOffset;
    float& slide = vertical ? slideY : slideX;
    const float size = vertical ? height : width;
    bool moved = false;
    // A fling of 5 is divided by 1.02 per update and ends below 1, after about 81 moves and 200
    // points.
    if (std::abs(slide) > 1) {
        slide /= slideSpeedKoeff;
        if (std::abs(slide) < 1) slide = 0;
        offset += slide;
        moved = true;
    }
    if (!children.empty()) {
        auto pos = [vertical](const ControlPtr& c) { return vertical ? c->getPos().y : c->getPos().x; };
        // These positions come from the last layout, before this update's slide.
        const float lead = pos(children.front());
        const float trail = pos(children.back()) + (vertical ? children.back()->height : children.back()->width);
        // Content shorter than the list rests at its start; the trailing edge is not pulled.
        const bool shorter = trail - lead <= size;
        if (lead > 0) {
            slide = 0;
            if (lead < 1)
                state = ScrollState::idle;
            else {
                // An eighth of the gap is closed per update: 80 points become 70, then 61.25,
                // until less than 1 remains.
                offset -= lead / 8;
                moved = true;
            }
        } else if (shorter ? lead < 0 : trail < size) {
            slide = 0;
            const float gap = shorter ? -lead : size - trail;
            if (gap < 1)
                state = ScrollState::idle;
            else {
                offset += gap / 8;
                moved = true;
            }
        }
    }
    if (moved)
        updateLayout();
    else
        state = ScrollState::idle;
    return false;
}

}  // namespace gui
