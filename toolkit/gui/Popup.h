#pragma once
// Builds a modal message box on a control the caller gives: a dimmed full-screen backdrop
// that takes every touch the box does not, a framed and masked box that pops open, an
// optional ribbon with a title, an optional message, a close button and optional YES and NO
// buttons. The popup is not itself a control: it keeps the tree it built and forwards
// showing, hiding and disposing to it.
//
//   auto p = gui::Popup::create(gui::Value::table({{"title", gui::Value::table({{"text", "Hi"}})},
//       {"buttons", gui::Value::table({{"ok", gui::Value::table({{"show", true}, {"onPressed", ...}})}})}}), holder);
#include <memory>
#include <string>

#include "toolkit/gui/Control.h"

namespace gui {

class Label;

class Popup : public std::enable_shared_from_this<Popup> {
public:
    // A holder that is not a control gives an empty popup (and a logged error line).
    static std::shared_ptr<Popup> create(const Value& description, const ControlPtr& holder);
    // The starting point of every button description.
    static Value prototypes();

    void setContent(const ControlPtr& control);
    void setLabelText(const std::string& text);
    void show();
    void hide();
    void close();
    void dispose();

    float width = 300, height = 200;
    float shiftX = 0, shiftY = 0;
    std::string name, bg_name;
    // The part descriptions (wrap, background_out, background, background_in, header, title,
    // label, buttons) with the popup's description merged in.
    Value parts;
    std::weak_ptr<Control> gui;
    ControlPtr popup;  // the backdrop, root of the built tree
    std::shared_ptr<Label> lbl;

private:
    void build(const Value& description, const ControlPtr& holder);
    // The default descriptions of the parts, from the box's size.
    void describeFrame(bool black);
    void describeTexts(bool black);
    void describeButtons();
    // The backdrop holding the box, the box's frame, message, ribbon and buttons.
    void buildTree();
};

}  // namespace gui
