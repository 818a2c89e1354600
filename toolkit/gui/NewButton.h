#pragma once
// A button drawn from background slices in a named colour, with an icon and a translated
// label. With checkbox.status true it also acts as a check box: each release swaps icon and
// label between the plain and the checked look.
#include <map>
#include <memory>
#include <string>

#include "toolkit/gui/Button.h"

namespace gui {

class NewButton : public PressableControl {
public:
    using PressableControl::PressableControl;
    using Control::dispose;

    void initialize(const Value& description) override;
    bool isHit(float sx, float sy) const override;
    void setIcon(const Value& icon);
    void setText(const std::string& text);
    void setChecked(bool flag);
    bool isChecked() const { return checked; }
    void setScale(float sx, float sy);
    void setSize(float w, float h) override;
    void changeState(ButtonState s) override;
    void dispose(Function callback = {}) override;

    bool checked = false;
    std::string img_color;
    Value label, icon, checkbox, background;
    std::map<std::string, std::shared_ptr<eng::Image>> images;
    std::shared_ptr<eng::Text> text;
    eng::TweenId press_trans = 0;
    ButtonState state = ButtonState::None;
    ButtonState prevState = ButtonState::None;

protected:
    bool isDisabled() const override { return state == ButtonState::Disabled; }
    void onReleased() override;

private:
    // The label, icon, check-box look and background slices of the button's size and colour.
    void describeDefaults();
    void makeBackground();
    void makeLabel();
};

}  // namespace gui
