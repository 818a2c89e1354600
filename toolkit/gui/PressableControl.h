#pragma once
// What the push button and the new button share: a touch that begins on the control takes
// the focus and presses it; the end of that touch releases it and, when it ends on the
// control, calls the description's onPressed(control) with the host's click sound; while
// held, an optional repeat fires it again.
#include "toolkit/gui/Control.h"
#include "toolkit/gui/HoldRepeat.h"

namespace gui {

enum class ButtonState { None = 0, Default = 1, Pressed = 2, Disabled = 3 };

class PressableControl : public Control {
public:
    using Control::Control;

    virtual void changeState(ButtonState s) = 0;
    bool update(double dt) override;
    bool proceedTouch(const Touch& e) override;

    Value onPressed;
    bool proceed_hold_touch = false;
    eng::Point last_pressed_point;
    HoldRepeat hold;

protected:
    virtual bool isDisabled() const = 0;
    // Runs at the release, before the state goes back to its default look.
    virtual void onReleased() {}
    void firePressed();
};

}  // namespace gui
