/*
 * Turns one description table into a tree of controls and hands that tree to the holder. build
 * computes default part tables from the box size, merges the caller's description over them, and
 * only then lets buildTree create controls from the result. Afterwards the remaining methods act
 * on the finished tree through popup and lbl. Without a holder these pointers stay empty and the
 * methods do nothing.
 */
#include "toolkit/gui/Popup.h"

#include <cmath>

#include "frame/Log.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/Image.h"
#include "toolkit/gui/Label.h"
#include "toolkit/gui/NewButton.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/tools.h"

namespace gui {

namespace {

// One level of overlay: the entry's values replace the prototype's.
Value overlay(const Value& base, const Value& entry) {
    // Nested tables of the prototype are copied, so a button that changes its own table leaves
    // base alone. A nested table in entry replaces the prototype's whole, without merging keys.
    Value out = Value::table();
    // Named in the capture: clang before 16 cannot capture a structured binding.
    for (const auto& [k, v] : base.items()) out.set(k, v.isTable() ? [&v = v] {
        Value copy = Value::table();
        Control::initParams(v, copy);
        return copy;
    }() : v);
    for (const auto& [k, v] : entry.items()) out.set(k, v);
    return out;
}

}  // namespace

Value Popup::prototypes() {
    return Value::table({{"button", Value::table({{"newButton", true},
                                                    {"show", true},
                                                    {"x", 0},
                                                    {"y", 0},
                                                    {"width", 32},
                                                    {"height", 26},
                                                    {"referencePoint", eng::RefPoint::Center}})}});
}

std::shared_ptr<Popup> Popup::create(const Value& description, const ControlPtr& holder) {
    // The shared_ptr must exist before build runs: describeButtons calls weak_from_this, which
    // gives an empty pointer for an object that no shared_ptr owns yet.
    auto p = std::shared_ptr<Popup>(new Popup());
    if (!holder) {
        print(Value("POPUP ERROR Need GUI object"), PrintTypes::error);
        return p;
    }
    p->build(description, holder);
    return p;
}

void Popup::build(const Value& description, const ControlPtr& holder) {
    const Value d = description.isTable() ? description : Value::table();
    width = float(d["width"].asNumber(300));
    height = float(d["height"].asNumber(200));
    shiftX = float(d["x"].asNumber(0));
    shiftY = float(d["y"].asNumber(0));
    // bg_name is fixed before the merge, and setContent searches by it; a description that gives
    // background_out another name makes that search fail.
    name = "popup_" + std::to_string(tools::random(1, 111111));
    bg_name = name + "_bg";
    const bool black = !d["without_black"].isTrue();

    // The parts' descriptions come from the size first; the popup's description then
    // replaces single values of them.
    parts = Value::table();
    describeFrame(black);
    describeTexts(black);
    describeButtons();
    Control::initParams(d, parts);

    gui = holder;
    buildTree();
    // Built whole before it joins the holder: the holder's cascade opens all of it.
    holder->add(popup);
}

namespace {

// A fresh description of the box's mask (each part merges its own copy).
Value maskDescription() {
    return Value::table({{"name", tools::Game::guiPath().MASKS + "mask2.png"}, {"width", 904}, {"height", 528}});
}

}  // namespace

void Popup::describeFrame(bool black) {
    const double w = width, h = height;
    const std::string maskIn = tools::Game::guiPath().MASKS + "mask_in.png";
    // With without_black set, the backdrop stays as the root of the tree, but its alpha drops from
    // 200 to 0 and inputAccept becomes false.
    parts.set("wrap", Value::table({{"name", name},
                                     {"x", 0},
                                     {"y", 0},
                                     {"width", 480},
                                     {"height", 320},
                                     {"isVisible", true},
                                     {"inputAccept", black},
                                     {"bg_color", Value::rgba(0, 0, 0, black ? 200 : 0)}}));
    // The box is centred in the 480 by 320 backdrop before the shift is added: 300 by 200 gives x
    // = 240 - 150 = 90 and y = (320 - 200) / 2 = 60.
    parts.set("background_out", Value::table({{"name", bg_name + "_bg_out"},
                                               {"x", 240 - w / 2 + shiftX},
                                               {"y", (320 - h) / 2 + shiftY},
                                               {"width", w},
                                               {"height", h},
                                               {"openTrans", Value::table()},
                                               {"closeTrans", Value::table()}}));
    parts.set("background", Value::table({{"name", bg_name},
                                           {"x", 0},
                                           {"y", 0},
                                           {"width", w},
                                           {"height", h},
                                           {"bg_color", Value::rgba(35, 102, 126)},
                                           {"mask", maskDescription()},
                                           {"top_image", maskIn}}));
    parts.set("background_in", Value::table({{"x", 10},
                                              {"y", 10},
                                              {"width", w - 20},
                                              {"height", h - 20},
                                              {"bg_color", Value::rgba(255, 255, 255)},
                                              {"mask", maskDescription()},
                                              {"top_image", maskIn}}));
}

void Popup::describeTexts(bool black) {
    const double w = width, h = height;
    // There is no text by default, so buildTree leaves the message out; setLabelText then has no
    // label to write to and does nothing.
    parts.set("label", Value::table({{"x", w / 2},
                                      {"y", h / 2 - 40},
                                      {"font_size", 15},
                                      {"color", Value::rgba(53, 66, 66)},
                                      {"referencePoint", eng::RefPoint::TopCenter}}));
    // The ribbon sits slightly higher on low boxes: height 200 gives 380 / 200 = 1.9, rounded up
    // to 2, so y = -5, while height 400 gives -4. The height is a divisor here and must not be
    // zero.
    parts.set("header", Value::table({{"name", name},
                                       {"src", tools::Game::guiPath().PICS + "red_ribbon_popup.png"},
                                       {"x", w / 2 + 10},
                                       {"y", -(3 + std::ceil(380 / h))},
                                       {"width", w - w / 4},
                                       {"height", 42},
                                       {"isVisible", true},
                                       {"inputAccept", black},
                                       {"referencePoint", eng::RefPoint::TopCenter}}));
    parts.set("title", Value::table({{"x", -4},
                                      {"y", -1.5},
                                      {"font_size", 26},
                                      {"color", Value::rgba(255, 255, 255)},
                                      {"referencePoint", eng::RefPoint::TopCenter},
                                      {"text", ""}}));
}

void Popup::describeButtons() {
    const double w = width, h = height;
    const tools::GuiPaths& paths = tools::Game::guiPath();
    // A strong pointer in the handler would form a cycle, as the popup owns the tree that holds
    // the button. Once the Popup object is gone, lock fails and the close button does nothing, so
    // the caller must keep what create returned.
    std::weak_ptr<Popup> self = weak_from_this();
    auto closeHandler = [self](Control& button) {
        auto me = self.lock();
        if (!me) return;
        me->close();
        if (button.field("should_unpause").isTrue())
            if (auto* host = tools::Game::inst()) host->resumePlay();
    };
    // YES and NO appear only when the description sets show to true, and neither has a default
    // onPressed. For width 300 their x is 150 + 75 = 225 and 150 - 75 = 75, with y 15 past the
    // box's height.
    auto answer = [&](const char* key, double x, const char* colour, const char* icon, const char* text) {
        return Value::table({{"name", key},
                             {"show", false},
                             {"x", x},
                             {"y", h + 15},
                             {"width", 90},
                             {"img_color", colour},
                             {"icon", Value::table({{"image", paths.NEW_BUTTONS + icon}})},
                             {"label", Value::table({{"text", text}, {"font_size", 14}})}});
    };
    // An onPressed in the description's close entry replaces closeHandler, and then has to hide
    // the popup itself.
    parts.set("buttons", Value::table({{"close", Value::table({{"newButton", false},
                                                                {"show", true},
                                                                {"should_unpause", false},
                                                                {"x", w - 5},
                                                                {"y", 13},
                                                                {"width", 32},
                                                                {"height", 26},
                                                                {"image", paths.PICS + "close_button.png"},
                                                                {"onPressed", closeHandler}})},
                                       {"ok", answer("ok", w / 2 + w / 4, "green", "icons/use.png", "YES")},
                                       {"no", answer("no", w / 2 - w / 4, "red", "icons/close.png", "NO")}}));
}

void Popup::buildTree() {
    popup = Control::create(parts["wrap"]);
    auto box = Control::create(parts["background_out"]);
    auto frame = Control::create<Image>(parts["background"]);
    frame->add(Control::create<Image>(parts["background_in"]));
    box->add(frame);
    popup->add(box);
    if (parts["label"]["text"].truthy()) {
        lbl = Control::create<Label>(parts["label"]);
        frame->add(lbl);
    }
    const Value title = parts["title"];
    // A header that is not a table, such as false, drops the ribbon and the title with it.
    if (!title["text"].isNil() && title["text"].asString() != "" && parts["header"].isTable()) {
        // The ribbon joins the box and not the masked frame, since its negative y puts it above
        // the frame's top edge.
        auto ribbon = Control::create<Image>(parts["header"]);
        ribbon->add(Control::create<Label>(title));
        box->add(ribbon);
    }
    const Value proto = prototypes()["button"];
    for (const auto& [key, entry] : parts["buttons"].items()) {
        // A plain value such as false in place of an entry removes that button. Only an explicit
        // false in show hides one: an entry without show passes and takes true from the prototype.
        if (!entry.isTable() || entry["show"].isFalse()) continue;
        const Value bd = overlay(proto, entry);
        if (bd["newButton"].isTrue()) box->add(Control::create<NewButton>(bd));
        else box->add(Control::create<Button>(bd));
    }
}

// Adds to the box and removes nothing, so a second call leaves the earlier content in place.
void Popup::setContent(const ControlPtr& control) {
    if (!popup) return;
    auto box = popup->findByName(bg_name + "_bg_out");
    if (!box) {
        print(Value("POPUP No BG Element"), PrintTypes::error);
        return;
    }
    box->add(control);
}

void Popup::setLabelText(const std::string& text) {
    if (lbl) lbl->setText(text);
}

void Popup::show() {
    if (popup) popup->setVisible(true);
}

void Popup::hide() {
    if (popup) popup->setVisible(false);
}

// Closing only hides: the tree stays built and show can bring it back. Disposing of it takes a
// separate call to dispose.
void Popup::close() { hide(); }

void Popup::dispose() {
    if (popup) popup->dispose();
}

}  // namespace gui
