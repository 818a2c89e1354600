#pragma once
// A button that latches: a second tap that begins less than 500 ms after the last release
// inside leaves it pressed until the next tap on it. onDown, onUp and onPressed are called
// with the button, without the click sound.
#include <optional>

#include "toolkit/gui/Button.h"

namespace gui {

class DblClickButton : public Button {
public:
    using Button::Button;

    void initialize(const Value& description) override;
    bool proceedTouch(const Touch& e) override;

    Value onDown, onUp;
    std::optional<Touch::Phase> prev_phase;
    bool sticks_click = false;
    bool upress_click = false;
    std::optional<double> last_click_time;
};

}  // namespace gui
