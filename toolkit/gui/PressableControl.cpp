/*
 * Turns touches and held time into presses: proceedTouch tracks the focus and the last point, and
 * update feeds that point to the repeat timer, which fires through the same firePressed as a
 * release.
 */
#include "toolkit/gui/PressableControl.h"

#include "toolkit/tools/Game.h"

namespace gui {

void PressableControl::firePressed() {
    if (!onPressed.isFunction()) return;
    auto keep = shared_from_this();  // the handler may dispose the control
    tools::Game::clickSound();
    onPressed.call(*this);
}

bool PressableControl::proceedTouch(const Touch& e) {
    if (isDisabled()) return false;
    last_pressed_point = {e.x, e.y};
    const bool hit = isHit(e.x, e.y);
    if (e.phase == Touch::Phase::Began && hit) {
        captureFocus();
        changeState(ButtonState::Pressed);
    }
    if (!isFocused()) return false;
    if (e.phase == Touch::Phase::Ended || e.phase == Touch::Phase::Cancelled) {
        auto keep = shared_from_this();
        onReleased();
        changeState(ButtonState::Default);
        // hit was measured before onReleased and changeState ran, so a look changed by them cannot
        // alter the outcome of this touch.
        if (hit) firePressed();
        releaseFocus();
    }
    return true;
}

bool PressableControl::update(double dt) {
    const bool r = Control::update(dt);
    if (proceed_hold_touch && isFocused()) {
        if (hold.step(dt, isHit(last_pressed_point.x, last_pressed_point.y) && onPressed.isFunction())) firePressed();
    } else {
        hold.reset();
    }
    return r;
}

}  // namespace gui
