#pragma once
// The toolkit's push button: one picture per state, a short shrink while pressed, a hit box
// widened by 3 points, and an optional repeat while held. It takes the touch focus when a
// touch begins on it and keeps every later phase of that touch; a release inside calls the
// description's onPressed(button) with the host's click sound.
#include <map>
#include <memory>
#include <string>

#include "engine/Files.h"
#include "toolkit/gui/PressableControl.h"

namespace gui {

class Button : public PressableControl {
public:
    using PressableControl::PressableControl;
    using Control::dispose;

    void initialize(const Value& description) override;
    virtual void setScale(float sx, float sy);
    bool isHit(float sx, float sy) const override;
    void setSize(float w, float h) override;
    void changeState(ButtonState s) override;
    void updateState();
    void setImage(const std::string& file, ButtonState s);
    void dispose(Function callback = {}) override;

    ButtonState state = ButtonState::Default;
    ButtonState prevState = ButtonState::Default;
    std::map<ButtonState, std::shared_ptr<eng::Image>> img;
    eng::Base base_dir = eng::Base::Resource;
    std::string flip;

protected:
    bool isDisabled() const override { return state == ButtonState::Disabled; }
};

// The widened box of the buttons: the margin of 3 points, right and bottom divided by the
// scale. `topLeftRow` gives every reference point the top-left row (new buttons, and
// buttons with a "scale" open).
HitBox buttonBox(eng::RefPoint ref, bool scaleOpen, float w, float h, float sx, float sy);

// A file name from a description's base_dir: "documents" is the documents folder.
eng::Base baseDirOf(const Value& d);

}  // namespace gui
