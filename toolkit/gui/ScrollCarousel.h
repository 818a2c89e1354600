#pragma once
// Children on a turning ring seen from the side: scaled and stacked by depth, the nearest
// one snapped to the front. A horizontal carousel turns half a degree per point dragged;
// a tap on the front item is passed on to it, a tap on another item turns the ring by one.
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/gui/Scroll.h"

namespace gui {

// Half up to the given number of decimals: floor(value * 10^places + 0.5) / 10^places.
double round(double value, int places = 0);

class ScrollCarousel : public Scroll {
public:
    using Scroll::Scroll;

    void initialize(const Value& description) override;
    // n is a ring position from 1; see the file's notes on the animated form.
    void setVisibleElement(int n, bool animate = true);
    void showNext();
    void showPrev();
    void updateLayout() override;
    void add(const ControlPtr& child, bool noOpen = false) override;
    bool remove(const ControlPtr& child) override;
    bool onUpdate(double step) override;
    bool proceedTouch(const Touch& e) override;

    struct Item {
        std::optional<float> orderZ;
        std::optional<std::pair<float, float>> oryginal;  // width, height when first added
    };

    std::vector<ControlPtr> items;  // the ring, in ring order
    double degree_between_items = 1;
    ControlPtr topControl;
    std::optional<double> indexToShow;
    Value onTopObjectChanged;
    std::unordered_map<const Control*, Item> itemInfo;
};

}  // namespace gui
