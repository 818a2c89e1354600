#pragma once
// A list that lays its children out in one column (or one row) and lets the player drag
// them, with a fling after release and an elastic pull back inside its bounds; a tap (under
// 4 points of travel) is passed on to the child under the finger as a began and an ended
// touch. The speeds and the pull are per update, not per millisecond.
#include "toolkit/gui/Control.h"

namespace gui {

enum class ScrollType { horisontal = 1, vertical = 2 };
enum class ScrollState { idle = 1, scrolling = 2, relocating = 3 };

class Scroll : public Control {
public:
    using Control::Control;

    void initialize(const Value& description) override;
    virtual void updateLayout();
    void add(const ControlPtr& child, bool noOpen = false) override;
    bool remove(const ControlPtr& child) override;
    bool onTouch(const Touch& e) override;
    bool onUpdate(double step) override;
    // The child whose box holds the screen point, the last child first.
    ControlPtr getHitChild(float sx, float sy) const;
    bool proceedTouch(const Touch& e) override;

    ScrollType scroll_type = ScrollType::vertical;
    float xOffset = 0, yOffset = 0;
    float lastTouchX = 0, lastTouchY = 0;
    ScrollState state = ScrollState::idle;
    float slideX = 0, slideY = 0;
    float slideSpeedKoeff = 1.02f;

protected:
    // Passes a tap on to a child: began, and ended when it took the began.
    static void tapChild(const ControlPtr& child, const Touch& e);
    void readScrollFields(const Value& d);
};

}  // namespace gui
