/*
 * Builds a button from background slices, an icon and a text, and animates its press by scaling
 * the whole group. Defaults are computed from the size and colour, the description is merged over
 * them, and the drawing methods read the merged tables. images holds the slices and the icon by
 * key, while text is kept apart. The checked state swaps icon and text through the same setIcon
 * and setText.
 */
#include "toolkit/gui/NewButton.h"

#include "engine/Engine.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/Language.h"
#include "toolkit/tools/tools.h"

namespace gui {

void NewButton::initialize(const Value& description) {
    Control::initialize(description);
    const Value d = params;
    width = float(d["width"].asNumber(150));
    height = float(d["height"].asNumber(32));
    checked = false;
    inputAccept = true;
    images.clear();
    img_color = d["img_color"].asString("green");
    // Needs width, height and img_color, which is why those are read from the description first.
    describeDefaults();
    // Described nested values replace the defaults one by one.
    initParams(d, fields);
    label = fields["label"];
    icon = fields["icon"];
    checkbox = fields["checkbox"];
    background = fields["background"];
    onPressed = d["onPressed"];
    proceed_hold_touch = d["proceed_hold_touch"].isTrue();

    makeBackground();
    if (display_group) pinReference(*display_group, referencePoint);
    // Pinning changes the point the group is positioned by, so the position is set again.
    setPos(x, y);
    // The icon comes before the label, because makeLabel moves its centre when images has an icon.
    if (icon.isTable()) setIcon(icon);
    if (label.isTable() && display_group) makeLabel();
}

void NewButton::describeDefaults() {
    const std::string NEW_BUTTONS = tools::Game::guiPath().NEW_BUTTONS;
    const double h = height;
    // Sizes follow the button: at height 32 the icon is about 54.9 wide and 36.6 high.
    Value defIcon = Value::table({{"image", NEW_BUTTONS + "icons/close.png"},
                                    {"width", h * 12 / 7},
                                    {"height", h * 32 / 28},
                                    {"position", Value::list({"right", "center"})},
                                    {"padding", Value::list({2, 0})}});
    fields.set("width", width);
    fields.set("height", height);
    fields.set("img_color", img_color);
    fields.set("label", Value::table({{"text", "sample text"},
                                       {"font_size", 16},
                                       {"color", Value::list({255, 255, 255})},
                                       {"padding", Value::list({0, 0})},
                                       {"font_name", "Sierra Madre"}}));
    // The checkbox gets its own copy of the icon table; with a shared one, a description merged
    // into either icon would change both.
    fields.set("checkbox",
               Value::table(
                   {{"status", false}, {"icon", tools::deepcopy(defIcon)}, {"label", Value::table({{"text", ""}})}}));
    fields.set("icon", defIcon);
    const std::string bg = NEW_BUTTONS + "bg/" + img_color;
    auto slice = [&](const char* side, double w, const char* position) {
        return Value::table({{"image", bg + "_" + side + ".png"},
                             {"width", w},
                             {"height", h - 3},
                             {"position", Value::list({position, "center"})}});
    };
    fields.set("background",
               Value::table({{"images", Value::table({{"left", slice("left", 13, "left")},
                                                        {"center", slice("center", 1, "center")}})}}));
}

void NewButton::makeBackground() {
    if (!display_group) return;
    const Value slices = background["images"];
    // Read ahead of the loop, so the centre slice does not depend on the order of the entries.
    const float leftW = float(slices["left"]["width"].asNumber(0));
    for (const auto& [key, entry] : slices.items()) {
        if (!entry.isTable()) continue;
        const std::string k = key.isNumber() ? key.toString() : key.text();
        float w = float(entry["width"].asNumber(width)), sliceH = float(entry["height"].asNumber(height)), px = 0;
        if (k == "right") px = width;
        if (k == "center") {
            px = leftW;
            // The centre ignores its described width and fills the rest: with width 150 and a left
            // slice of 13 it starts at 13 and is 137 wide.
            w = width - leftW;
        }
        auto pic = eng::display::newImageRect(display_group.get(), entry["image"].asString(), w, sliceH);
        if (!pic) continue;
        pic->setReferencePoint(eng::RefPoint::TopLeft);
        pic->x = px;
        pic->y = 0;
        images[k] = pic;
    }
}

void NewButton::makeLabel() {
    // Centred left of the icon, on the middle of the untranslated size.
    float cx = width / 2;
    // With width 150 and the default icon the centre moves from 75 to about 56.7.
    if (images.count("icon")) cx -= float(icon["width"].asNumber(0)) / 3;
    const float fontSize = float(label["font_size"].asNumber(15));
    const float cy = (height - fontSize / 2) / 2;
    std::string shown = label["text"].asString();
    std::string font = label["font_name"].asString(eng::display::nativeSystemFont());
    float size = fontSize;
    if (auto t = tools::lang.lookup(shown)) {
        shown = t->value;
        // A translation brings its own font and size; where it names none, the system font and 15
        // apply, not the label's values.
        font = t->fontName.value_or(eng::display::nativeSystemFont());
        size = t->fontSize.value_or(15);
    }
    text = eng::display::newText(display_group.get(), shown, 0, 0, font, size);
    text->setTextColor(colorOf(label["color"]));
    text->setReferencePoint(eng::RefPoint::Center);
    text->x = cx + float(label["padding"][1].asNumber(0));
    text->y = cy + float(label["padding"][2].asNumber(0));
}

void NewButton::setIcon(const Value& ic) {
    if (auto old = images["icon"]) old->removeSelf();
    // The lookup above adds an empty entry when there was no icon. Erasing it keeps images free of
    // null pictures, which dispose would call, and lets makeLabel trust the count.
    images.erase("icon");
    if (!display_group || !ic.isTable()) return;
    const float w = float(ic["width"].asNumber(0)), h = float(ic["height"].asNumber(0));
    auto pic = eng::display::newImageRect(display_group.get(), ic["image"].asString(), w, h);
    if (!pic) return;
    pic->setReferencePoint(eng::RefPoint::TopLeft);
    const Value pos = ic["position"];
    // Padding is added after alignment: the default icon on a 150 x 32 button lands at x = 150 -
    // 54.9 + 2, about 97.1. It is higher than the button, so y is about -2.3.
    pic->x = (pos[1].asString() == "right" ? width - w : 0) + float(ic["padding"][1].asNumber(0));
    pic->y = (pos[2].asString() == "center" ? (height - h) / 2 : 0) + float(ic["padding"][2].asNumber(0));
    images["icon"] = pic;
}

void NewButton::setText(const std::string& t) {
    if (!text) return;
    auto found = tools::lang.lookup(t);
    // Only the wording changes; font and size stay as makeLabel chose them.
    text->setText(found ? found->value : t);
}

void NewButton::setChecked(bool flag) {
    checked = flag;
    // The flag is stored for every button, but the look follows it only when the checkbox status
    // is true.
    if (!checkbox["status"].isTrue()) return;
    if (checked) {
        if (checkbox["icon"].isTable()) setIcon(checkbox["icon"]);
        const std::string t = checkbox["label"]["text"].asString();
        // An empty checkbox text leaves the current label standing.
        if (!t.empty()) setText(t);
    } else {
        setIcon(icon);
        setText(label["text"].asString());
    }
}

// Slices and icon keep their drawn size; scale and size act on the whole group.
void NewButton::setScale(float sx, float sy) {
    if (!display_group) return;
    display_group->xScale = sx;
    display_group->yScale = sy;
}

void NewButton::setSize(float w, float h) { Control::setSize(w, h); }

// Only two changes are animated: Default or None to Pressed shrinks the group to 0.8, and Pressed
// to Default brings it back to 1. Any other change, such as to Disabled, just records the state.
void NewButton::changeState(ButtonState s) {
    prevState = state;
    state = s;
    if (!display_group) return;
    eng::TweenParams p;
    p.time = 20;
    if (prevState == ButtonState::Pressed && s == ButtonState::Default) {
        p.xScale = p.yScale = 1.0f;
        // The weak pointer keeps the tween from holding the button alive, and the group may be
        // gone by the time it ends. The described reference point returns only here, so that
        // growing back still runs about the centre.
        p.onComplete = [self = weakSelf()] {
            auto me = std::static_pointer_cast<NewButton>(self.lock());
            if (me && me->display_group) pinReference(*me->display_group, me->referencePoint);
        };
        press_trans = eng::engine().tweens().to(display_group, p);
    } else if ((prevState == ButtonState::Default || prevState == ButtonState::None) && s == ButtonState::Pressed) {
        // Pinned before the tween starts, so the button shrinks towards its middle and not towards
        // a corner.
        pinReference(*display_group, eng::RefPoint::Center);
        p.xScale = p.yScale = 0.8f;
        press_trans = eng::engine().tweens().to(display_group, p);
    }
}

bool NewButton::isHit(float sx, float sy) const {
    if (!display_group) return false;
    // Takes the group's scale at the moment of the test, which differs while the button is held
    // down.
    return hitsBox(buttonBox(referencePoint, true, width, height, display_group->xScale, display_group->yScale), sx,
                   sy);
}

void NewButton::dispose(Function) {
    for (auto& [k, pic] : images) pic->removeSelf();
    images.clear();
    // Only the handle is dropped, the text object is not removed here; setText does nothing from
    // now on.
    text.reset();
    onPressed = Value();
    Control::dispose();
}

// Each call flips the flag, and with it the look if the checkbox is on.
void NewButton::onReleased() { setChecked(!isChecked()); }

}  // namespace gui
