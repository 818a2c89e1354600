#pragma once
// The toolkit's two-picture toggle: checked whenever its state is not default. A touch that
// began on it toggles it on release, wherever the finger is then.
#include <map>
#include <memory>
#include <string>

#include "toolkit/gui/Button.h"

namespace gui {

class Checkbox : public Control {
public:
    using Control::Control;
    using Control::dispose;

    void initialize(const Value& description) override;
    void changeState(ButtonState s);
    void setImage(const std::string& file, ButtonState s);
    void dispose(Function callback = {}) override;
    void setChecked(bool flag);
    bool isChecked() const { return state != ButtonState::Default; }
    bool proceedTouch(const Touch& e) override;

    ButtonState state = ButtonState::Default;
    ButtonState prevState = ButtonState::Default;
    std::map<ButtonState, std::shared_ptr<eng::Image>> img;
    Value onPressed;
};

}  // namespace gui
