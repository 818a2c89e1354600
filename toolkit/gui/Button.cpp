/*
 * Gives a control pictures for its default, pressed and disabled states and shows the one that
 * fits. setImage fills the img map, changeState records the new state and animates the group's
 * scale, and updateState picks the visible picture. The touch test measures a widened box against
 * the group's current scale, so it follows the press animation. Entries in img must not be null,
 * because the loops here use them unchecked.
 */
#include "toolkit/gui/Button.h"

#include <cassert>

#include "engine/Engine.h"
#include "toolkit/tools/Game.h"

namespace gui {

eng::Base baseDirOf(const Value& d) {
    return d.asString() == "documents" ? eng::Base::Documents : eng::Base::Resource;
}

// The box is in the group's local coordinates. With w 100, h 40, both scales 0.8 and the top-left
// row, left is -20 - 3 = -23, top is -8 - 3 = -11, right is 103 / 0.8 = 128.75 and bottom is 43 /
// 0.8 = 53.75.
HitBox buttonBox(eng::RefPoint ref, bool topLeftRow, float w, float h, float sx, float sy) {
    using R = eng::RefPoint;
    const float left0 = w * (sx - 1), top0 = h * (sy - 1);
    HitBox b{left0, w, top0, h};
    if (!topLeftRow) switch (ref) {
            case R::Center: b = {-w / 2, w / 2, -h / 2, h / 2}; break;
            case R::TopCenter: b = {-w / 2, w / 2, top0, h}; break;
            case R::TopRight: b = {-w, 0, top0, h}; break;
            case R::CenterRight: b = {-w, 0, -h / 2, h / 2}; break;
            case R::BottomRight: b = {-w, 0, -h, 0}; break;
            case R::BottomCenter: b = {-w / 2, w / 2, -h, 0}; break;
            case R::BottomLeft: b = {0, w, -h, 0}; break;
            case R::CenterLeft: b = {left0, w, -h / 2, h / 2}; break;
            default: break;
        }
    b.left -= 3;
    b.top -= 3;
    b.right = (b.right + 3) / sx;
    b.bottom = (b.bottom + 3) / sy;
    return b;
}

void Button::initialize(const Value& description) {
    Control::initialize(description);
    const Value d = description.isTable() ? description : Value::table();
    params = d;
    state = prevState = ButtonState::Default;
    inputAccept = true;
    flip = d["flip"].asString();
    // Without a function in the description an empty one is stored, so onPressed holds something
    // callable until dispose.
    onPressed = d["onPressed"].isFunction() ? d["onPressed"] : Value([](Control&) {});
    img.clear();
    // setImage looks files up under base_dir, so this has to be set before the first picture.
    base_dir = baseDirOf(d["base_dir"]);
    const std::string image = d["image"].asString();
    // The search starts at the second character, so "a.png" counts as a picture, while an empty
    // name or a bare "png" does not.
    const bool hasImage = image.find("png", 1) != std::string::npos;
    assert((hasImage || d["image_pressed"].isString()) && "a button needs image or image_pressed");
    if (hasImage) setImage(image, ButtonState::Default);
    if (d["image_pressed"].isString()) setImage(d["image_pressed"].asString(), ButtonState::Pressed);
    if (d["image_disabled"].isString()) setImage(d["image_disabled"].asString(), ButtonState::Disabled);
    proceed_hold_touch = d["proceed_hold_touch"].isTrue();
    changeState(ButtonState::Default);
}

void Button::setImage(const std::string& file, ButtonState s) {
    assert((s == ButtonState::Default || s == ButtonState::Pressed || s == ButtonState::Disabled) &&
           "setImage takes one of the three states");
    // img[s] creates a null entry when the state has no picture yet. The erase below removes it
    // again, so an early return leaves no null behind.
    if (auto old = img[s]) old->removeSelf();
    img.erase(s);
    if (!display_group) return;
    std::string path = file;
    if (!eng::engine().files().exists(base_dir, path)) {
        path = tools::Game::guiPath().NO_IMAGE;
        base_dir = eng::Base::Resource;
    }
    const float w = float(params["width"].asNumber(width)), h = float(params["height"].asNumber(height));
    auto pic = eng::display::newImageRect(display_group.get(), path, w, h, base_dir);
    if (!pic) return;
    if (flip.find("horizontal") != std::string::npos) pic->xScale = -1;
    if (flip.find("vertical") != std::string::npos) pic->yScale = -1;
    placeByRef(*pic, 0, 0);
    display_group->insert(0, pic);
    // A picture for a state other than the current one starts hidden. The setSize call below then
    // brings the pictures to the control's size and runs updateState.
    pic->isVisible = s == state;
    img[s] = pic;
    setSize(width, height);
}

void Button::setScale(float sx, float sy) {
    for (auto& [s, pic] : img) {
        pic->xScale = sx;
        pic->yScale = sy;
    }
    updateState();
}

void Button::setSize(float w, float h) {
    Control::setSize(w, h);
    for (auto& [s, pic] : img) pic->setSize(width, height);
    updateState();
}

void Button::updateState() {
    for (auto& [s, pic] : img) pic->isVisible = false;
    auto it = img.find(state);
    // A state without its own picture falls back to the default one. If that is missing too,
    // nothing is shown.
    if (it == img.end()) it = img.find(ButtonState::Default);
    if (it != img.end()) it->second->isVisible = true;
}

void Button::changeState(ButtonState s) {
    prevState = state;
    state = s;
    updateState();
    if (!display_group) return;
    // The reference point moves to the middle of the group's bounds, so the button shrinks towards
    // its centre and not towards a corner.
    pinReference(*display_group, eng::RefPoint::Center);
    eng::TweenParams p;
    p.time = 20;
    // Pressing shrinks to 0.8 and release returns to 1. A repeated Pressed finds prevState already
    // Pressed and starts no second tween, and a change to Disabled swaps the picture without a
    // tween.
    if (prevState == ButtonState::Pressed && s == ButtonState::Default) {
        p.xScale = p.yScale = 1.0f;
        trans = eng::engine().tweens().to(display_group, p);
    } else if ((prevState == ButtonState::Default || prevState == ButtonState::None) && s == ButtonState::Pressed) {
        p.xScale = p.yScale = 0.8f;
        trans = eng::engine().tweens().to(display_group, p);
    }
}

bool Button::isHit(float sx, float sy) const {
    if (!display_group) return false;
    const bool scaleOpen = openTrans && openTrans->type == "scale";
    return hitsBox(buttonBox(referencePoint, scaleOpen, width, height, display_group->xScale, display_group->yScale),
                   sx, sy);
}

void Button::dispose(Function callback) {
    // The pictures leave the display at once, while the group stays until Control::removal takes
    // it away.
    for (auto& [s, pic] : img) pic->removeSelf();
    img.clear();
    onPressed = Value();
    (void)callback;  // the base closes without a callback
    Control::dispose();
}

}  // namespace gui
