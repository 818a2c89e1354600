/*
 * Turns touches into presses of a button that a quick second tap leaves pressed. The Began phase
 * decides the outcome by setting sticks_click and upress_click; Ended or Cancelled acts on them,
 * so the two flags carry the decision across one tap. last_click_time links one tap to the next.
 */
#include "toolkit/gui/DblClickButton.h"

#include "engine/Engine.h"

namespace gui {

void DblClickButton::initialize(const Value& description) {
    Button::initialize(description);
    auto nothing = Value([](Control&) {});
    onDown = params["onDown"].isFunction() ? params["onDown"] : nothing;
    onUp = params["onUp"].isFunction() ? params["onUp"] : nothing;
    upress_click = false;
}

bool DblClickButton::proceedTouch(const Touch& e) {
    if (state == ButtonState::Disabled) return false;
    // A repeated phase (a second "moved" in a row) is passed over.
    if (prev_phase && *prev_phase == e.phase) return false;
    prev_phase = e.phase;
    last_pressed_point = {e.x, e.y};
    const bool hit = isHit(e.x, e.y);
    auto keep = shared_from_this();
    if (e.phase == Touch::Phase::Began) {
        sticks_click = false;
        if (hit) {
            if (state == ButtonState::Pressed) {
                upress_click = true;
            } else {
                upress_click = false;
                const double now = eng::engine().runMs();
                // After a release inside at 1000, a tap that begins at 1499 sticks and one at 1500
                // does not.
                sticks_click = last_click_time && now < *last_click_time + 500;
                onDown.call(*this);
            }
            captureFocus();
            changeState(ButtonState::Pressed);
        }
    }
    if (!isFocused()) return false;
    if (e.phase == Touch::Phase::Ended || e.phase == Touch::Phase::Cancelled) {
        if (!sticks_click) {
            changeState(ButtonState::Default);
            onUp.call(*this);
        }
        if (hit) {
            last_click_time = eng::engine().runMs();
            onPressed.call(*this);
        }
        // Must follow the assignment above: the tap that unlatches leaves no time behind, so the
        // next one cannot latch.
        if (upress_click) last_click_time.reset();
        releaseFocus();
    }
    return true;
}

}  // namespace gui
