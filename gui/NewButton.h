#pragma once
// A button drawn from background slices in a named colour, with an icon and a translated
// label. With checkbox.status true it also acts as a check box: each release swaps icon and
// label between the plain and the checked look.
#include <map>
#include <memory>
#include <string>

#include "gui/Button.h"

namespace gui {

class NewButton : public Control {
public:
    using Control::Control;
    using Control::dispose;

    void initialize(const TValue& description) override;
    bool isHit(float sx, float sy) const override;
    void setIcon(const TValue& icon);
    void setText(const std::string& text);
    void setChecked(bool flag);
    bool isChecked() const { return checked; }
    void setScale(float sx, float sy);
    void setSize(float w, float h) override;
    void changeState(ButtonState s);
    void dispose(Function callback = {}) override;
    bool update(double dt) override;
    bool proceedTouch(const Touch& e) override;

    bool checked = false;
    std::string img_color;
    TValue label, icon, checkbox, background;
    std::map<std::string, std::shared_ptr<eng::Image>> images;
    std::shared_ptr<eng::Text> text;
    eng::TweenId press_trans = 0;
    ButtonState state = ButtonState::None;
    ButtonState prevState = ButtonState::None;
    TValue onPressed;
    bool proceed_hold_touch = false;
    eng::Point last_pressed_point;
    HoldRepeat hold;

private:
    void firePressed();
};

}  // namespace gui
