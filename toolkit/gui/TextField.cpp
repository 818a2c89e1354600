/*
 * Keeps the field's text in one of two places: value_ while the widget exists, text_params
 * otherwise. setVisible moves it to text_params when the widget goes, and a subclass's _createText
 * makes the widget through makeWidget and puts the text back, as Textarea does. A single weak
 * pointer records which field holds the keyboard, without keeping that field alive.
 */
#include "toolkit/gui/TextField.h"

#include "engine/Engine.h"

namespace gui {

namespace {
std::weak_ptr<TextField> g_keyboard;
}

void TextField::initialize(const Value& description) {
    text_params = description.isTable() ? description : Value::table();
    Control::initialize(text_params);
}

void TextField::setVisible(bool flag) {
    // Neither the cascades nor the group: only the widget follows, 10 ms later.
    eng::engine().timers().performWithDelay(10, [self = weakSelf(), flag] {
        auto me = std::static_pointer_cast<TextField>(self.lock());
        // The timer holds only a weak reference, so a control destroyed within the 10 ms is
        // skipped.
        if (!me) return;
        me->isVisible = flag;
        if (flag && !me->text) me->_createText();
        if (!flag && me->text) {
            // Saving must come before the widget goes, since getText reads text_params from then
            // on.
            me->text_params.set("text", me->value_);
            me->text->removeSelf();
            me->text.reset();
        }
    });
}

void TextField::setPos(float px, float py) { Control::setPos(px, py); }

bool TextField::makeWidget(float size) {
    if (!display_group) return false;
    fontSize = size;
    text = eng::display::newText(nullptr, "", 0, 0, eng::display::nativeSystemFont(), size);
    display_group->insert(0, text);
    text->setReferencePoint(eng::RefPoint::TopLeft);
    const bool ios = eng::engine().device().isIOS();
    text->x = ios ? float(text_params["x_iphone"].asNumber(0)) : 0;
    text->y = ios ? float(text_params["y_iphone"].asNumber(0)) : 0;
    // The new widget starts empty, so a caller sets the text after this returns true.
    value_.clear();
    return true;
}

void TextField::showText() {
    if (!text) return;
    // value_ keeps the real text; a secure field draws "abc" as "***".
    text->setText(isSecure ? std::string(value_.size(), '*') : value_);
}

void TextField::dispose(Function) {
    // The widget goes at once, without saving its text.
    if (text) text->removeSelf();
    text.reset();
    if (keyboardFocus().get() == this) g_keyboard.reset();
    Control::dispose();
}

void TextField::setText(const std::string& t) {
    if (text) {
        value_ = t;
        showText();
    } else {
        text_params.set("text", t);
    }
}

std::string TextField::getText() const { return text ? value_ : text_params["text"].asString(); }

void TextField::typeText(const std::string& t) {
    // Typing is ignored in a field that isn't editable, while setText still works there.
    if (!text || !isEditable) return;
    value_ = t;
    showText();
}

void TextField::focusKeyboard() {
    if (text) g_keyboard = std::static_pointer_cast<TextField>(shared_from_this());
}

void TextField::onKeyboard(const std::string& phase) {
    if (phase == "ended" || phase == "submitted") g_keyboard.reset();
}

std::shared_ptr<TextField> TextField::keyboardFocus() { return g_keyboard.lock(); }

}  // namespace gui
