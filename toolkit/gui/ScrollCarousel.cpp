/*
 * Places the ring's items by angle, index times degree_between_items plus xOffset, so xOffset is a
 * rotation in degrees here and angle 0 is the front. updateLayout turns each angle into a
 * position, a scale and a depth, reports a new front item and restacks the children. Dragging
 * changes xOffset, and after release onUpdate eases it to a multiple of the spacing, held in
 * indexToShow. items keeps the ring order because children gets sorted by depth.
 */
#include "toolkit/gui/ScrollCarousel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/tools/UnorderedArray.h"

namespace gui {

double round(double value, int places) {
    const double f = std::pow(10.0, places);
    return std::floor(value * f + 0.5) / f;
}

namespace {
double rad(double deg) { return deg * std::numbers::pi / 180.0; }
}  // namespace

void ScrollCarousel::initialize(const Value& description) {
    // The list's own construction (its first layout) is not run.
    Control::initialize(description);
    items.clear();
    degree_between_items = 1;
    xOffset = 0;
    topControl = nullptr;
    indexToShow.reset();
    onTopObjectChanged = params["onTopObjectChanged"];
    readScrollFields(params);
}

// Without animation n counts from 1: with 8 items, 45 degrees apart, n = 3 sets xOffset to -90 and
// items[2] faces front. With animation n is the multiple of the spacing that onUpdate steers
// xOffset to, so showNext and showPrev may pass zero or a negative number.
void ScrollCarousel::setVisibleElement(int n, bool animate) {
    if (!animate) {
        xOffset = float(-(n - 1) * degree_between_items);
    } else {
        indexToShow = n;
        state = ScrollState::relocating;
    }
    updateLayout();
}

void ScrollCarousel::showNext() {
    // A lower xOffset brings a higher index forward: at -50 degrees with a spacing of 45, k is -1,
    // and the target -2 brings items[2] to the front.
    const int k = int(round(xOffset / degree_between_items));
    setVisibleElement(k - 1, true);
}

void ScrollCarousel::showPrev() {
    const int k = int(round(xOffset / degree_between_items));
    setVisibleElement(k + 1, true);
}

void ScrollCarousel::updateLayout() {
    // onTopObjectChanged runs inside this loop and could add or remove items, hence the copy.
    const auto ring = items;
    for (size_t i = 0; i < ring.size(); ++i) {
        auto& item = ring[i];
        const double a = double(i) * degree_between_items + xOffset;
        const double s = 0.8 * std::sin(rad(a));
        double z = (std::cos(rad(a)) + 1.5) / 2.5;
        // z runs from 0.2 at the back to 1 in front. Above 0.98, within about 18 degrees of the
        // front, the scale jumps past 1.19 and peaks at 1.35.
        if (z > 0.98) {
            if (item != topControl) {
                topControl = item;
                onTopObjectChanged.call(*this);
            }
            z = z + 7 * (z - 0.95);
        }
        item->setVisible(true);
        if (auto g = item->group()) g->xScale = g->yScale = float(round(z, 3));
        Item& info = itemInfo[item.get()];
        const float ow = info.oryginal ? info.oryginal->first : item->width;
        if (scroll_type == ScrollType::vertical)
            item->setPos((width - ow) / 2, float(s * height));
        else
            item->setPos(float(s * width / 2 + width / 2), height / 2);
        info.orderZ = float(z);
    }
    bool anyDepth = false;
    for (auto& c : children)
        if (itemInfo.count(c.get()) && itemInfo[c.get()].orderZ) anyDepth = true;
    if (!anyDepth) return;
    auto depth = [this](const ControlPtr& c) {
        auto it = itemInfo.find(c.get());
        return it != itemInfo.end() && it->second.orderZ ? *it->second.orderZ : 0.0f;
    };
    // Ascending depth puts the nearest child last, so toFront leaves it on top and getHitChild
    // tests it first. Children without a depth count as 0 and go to the back.
    std::stable_sort(children.begin(), children.end(),
                     [&](const ControlPtr& a, const ControlPtr& b) { return depth(a) < depth(b); });
    for (auto& c : children)
        if (auto g = c->group()) g->toFront();
}

void ScrollCarousel::add(const ControlPtr& child, bool noOpen) {
    Control::add(child, noOpen);
    if (std::find(items.begin(), items.end(), child) == items.end()) items.push_back(child);
    degree_between_items = 360.0 / double(children.size());
    Item& info = itemInfo[child.get()];
    if (!info.oryginal) info.oryginal = std::make_pair(child->width, child->height);
    updateLayout();
}

bool ScrollCarousel::remove(const ControlPtr& child) {
    auto it = std::find(items.begin(), items.end(), child);
    if (it != items.end()) {
        // A ring item leaves the ring and the carousel, and the ring closes up.
        tools::removeUnordered(items, size_t(it - items.begin()));
        // itemInfo is keyed by address, so a leftover entry could be picked up by a later control
        // at the same address.
        itemInfo.erase(child.get());
        if (topControl == child) topControl = nullptr;
    }
    const bool found = Control::remove(child);
    if (!children.empty()) degree_between_items = 360.0 / double(children.size());
    updateLayout();
    return found;
}

bool ScrollCarousel::onUpdate(double) {
    if (state != ScrollState::relocating || children.empty()) return false;
    // After a drag no target is set, so the nearest position is taken once and kept until the ring
    // rests.
    if (!indexToShow) indexToShow = round(xOffset / degree_between_items);
    const double d = xOffset - *indexToShow * degree_between_items;
    if (std::abs(d) < 1) {
        state = ScrollState::idle;
        indexToShow.reset();
        return false;
    }
    // From 45 degrees away the first update turns 5.625; the ring stops once less than 1 degree
    // remains.
    xOffset -= float(d / 8);
    updateLayout();
    return false;
}

bool ScrollCarousel::proceedTouch(const Touch& e) {
    if (e.phase == Touch::Phase::Began && Control::isHit(e.x, e.y)) {
        captureFocus();
        lastTouchX = e.x;
        lastTouchY = e.y;
        state = ScrollState::scrolling;
        indexToShow.reset();
        return true;
    }
    if (!isFocused()) return false;
    if (e.phase == Touch::Phase::Moved) {
        if (scroll_type == ScrollType::horisontal) xOffset += 0.5f * (e.x - lastTouchX);
        lastTouchX = e.x;
        lastTouchY = e.y;
        updateLayout();
    } else if (e.phase == Touch::Phase::Ended || e.phase == Touch::Phase::Cancelled) {
        auto keep = shared_from_this();
        releaseFocus();
        state = ScrollState::relocating;
        if (std::abs(e.x - e.xStart) < 20 && std::abs(e.y - e.yStart) < 20) {
            if (auto child = getHitChild(e.x, e.y)) {
                if (child == topControl) {
                    tapChild(child, e);
                } else if (topControl && display_group) {
                    const float localX = display_group->contentToLocal(e.x, e.y).x;
                    // In a horizontal ring the next index lies to the right of the front item, so
                    // a tap there turns to it.
                    if (topControl->getPos().x < localX)
                        showNext();
                    else
                        showPrev();
                }
            }
        }
    }
    return true;
}

}  // namespace gui
