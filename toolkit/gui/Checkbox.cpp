/*
 * Builds a two-state toggle on the plain control, with its own picture map and touch handling.
 * proceedTouch takes the focus, flips the state through setChecked when the touch ends and then
 * reports to onPressed. changeState shows the picture that matches.
 */
#include "toolkit/gui/Checkbox.h"

#include <cassert>

#include "engine/Engine.h"
#include "toolkit/tools/Game.h"

namespace gui {

void Checkbox::initialize(const Value& description) {
    Control::initialize(description);
    const Value d = params;
    assert(d["image"].isString() && "a check box needs its image");
    // Control::onTouch passes a touch to proceedTouch only when this is set, so it overrides
    // whatever the description says.
    inputAccept = true;
    state = prevState = ButtonState::Default;
    onPressed = d["onPressed"].isFunction() ? d["onPressed"] : Value([](Control&) {});
    if (d["image"].isString()) setImage(d["image"].asString(), ButtonState::Default);
    if (d["image_pressed"].isString()) setImage(d["image_pressed"].asString(), ButtonState::Pressed);
    if (d["image_disabled"].isString()) setImage(d["image_disabled"].asString(), ButtonState::Disabled);
    changeState(ButtonState::Default);
}

void Checkbox::setImage(const std::string& file, ButtonState s) {
    assert((s == ButtonState::Default || s == ButtonState::Pressed || s == ButtonState::Disabled) &&
           "setImage takes one of the three states");
    if (auto old = img[s]) old->removeSelf();
    img.erase(s);
    if (!display_group) return;
    auto pic = eng::display::newImageRect(display_group.get(), file, width, height);
    if (!pic) return;
    pic->setReferencePoint(eng::RefPoint::TopLeft);
    pic->x = pic->y = 0;
    display_group->insert(0, pic);
    // The picture starts hidden, even for the current state, until changeState runs. initialize
    // therefore calls changeState after the last setImage.
    pic->isVisible = false;
    img[s] = pic;
}

void Checkbox::changeState(ButtonState s) {
    prevState = state;
    state = s;
    for (auto& [k, pic] : img) pic->isVisible = false;
    auto it = img.find(s);
    // A state without a picture shows the default one, so a box given just one image looks the
    // same checked and unchecked.
    if (it == img.end()) it = img.find(ButtonState::Default);
    if (it != img.end()) it->second->isVisible = true;
}

void Checkbox::setChecked(bool flag) { changeState(flag ? ButtonState::Pressed : ButtonState::Default); }

bool Checkbox::proceedTouch(const Touch& e) {
    if (e.phase == Touch::Phase::Began && isHit(e.x, e.y)) captureFocus();
    // A touch that began elsewhere is declined here, which lets Control::onTouch offer it to other
    // controls.
    if (!isFocused()) return false;
    if (e.phase == Touch::Phase::Ended || e.phase == Touch::Phase::Cancelled) {
        // onPressed may drop the last outside reference to this control, so one is held until the
        // block ends.
        auto keep = shared_from_this();
        tools::Game::clickSound();
        releaseFocus();
        // The state flips before the callback, so onPressed reads the new value from isChecked.
        setChecked(!isChecked());
        onPressed.call(*this);
    }
    return true;
}

void Checkbox::dispose(Function) {
    for (auto& [s, pic] : img) pic->removeSelf();
    img.clear();
    Control::dispose();
}

}  // namespace gui
