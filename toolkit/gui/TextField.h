#pragma once
// What the single-line and the multi-line text field share. The engine has no native text
// widgets, so the field's widget is a stand-in: an engine text in the control's group that
// the host feeds with what the player types (typeText) and with the keyboard's phases
// (onKeyboard). The widget exists only while the control is shown: it is made 10 ms after
// the control is shown and removed 10 ms after it is hidden; its text survives in between.
#include <memory>
#include <string>

#include "toolkit/gui/Control.h"

namespace gui {

class TextField : public Control {
public:
    using Control::Control;
    using Control::dispose;

    void initialize(const Value& description) override;
    void setVisible(bool flag) override;
    void setPos(float px, float py) override;
    void dispose(Function callback = {}) override;
    void setText(const std::string& t);
    std::string getText() const;
    // Makes the widget; false when the control has lost its group.
    virtual bool _createText() = 0;

    // Host side: the player typed into the widget (replacing its text), the widget got the
    // keyboard, or the keyboard reported a phase ("ended" or "submitted" give it up).
    void typeText(const std::string& t);
    void focusKeyboard();
    void onKeyboard(const std::string& phase);
    // The field that holds the keyboard, or none.
    static std::shared_ptr<TextField> keyboardFocus();

    Value text_params;                // the description; holds the text while no widget exists
    std::shared_ptr<eng::Text> text;   // the widget while it exists
    float fontSize = 0;
    bool isSecure = false;
    bool isEditable = true;
    std::string inputType;
    std::string alignment;

protected:
    // Makes the widget's text at the field's place inside the group.
    bool makeWidget(float size);

private:
    void showText();
    std::string value_;
};

}  // namespace gui
