#pragma once
// Base of every control of the toolkit. A control is a node of a tree of controls; it owns
// one display group, which sits inside its parent's group, and it is built from a description
// table merged into its fields. Children of an opened control pop open one after another
// (two at a time at most, the next one when the one before is half-way); a hidden or disposed
// subtree closes one control at a time, children before their parent. Touches are routed from
// the front-most child back; one touch focus is shared by the whole toolkit.
//
// Controls are made through create<T>(description), never with new: building runs the
// virtual initialize of the class, so the derived steps and overrides take part in it.
// Controls do not listen for touches or frames: the host feeds a root's onTouch and update.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Tweens.h"
#include "frame/Object.h"
#include "frame/Value.h"

namespace gui {

using Function = Value::Function;
using Touch = eng::TouchEvent;

class Control;
using ControlPtr = std::shared_ptr<Control>;

// The box of a control of w x h in its group's coordinates, by its reference point.
struct HitBox {
    float left, right, top, bottom;
    // Strictly inside: a point on an edge is outside.
    bool contains(eng::Point p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
};

class Control : public ::Object, public std::enable_shared_from_this<Control> {
protected:
    struct Token {};

public:
    explicit Control(Token) {}
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const char* className() const override { return "Control"; }
    std::string objectName() const override { return name; }

    template <class T = Control>
    static std::shared_ptr<T> create(const Value& description = Value::table()) {
        auto c = std::make_shared<T>(Token{});
        c->initialize(description);
        return c;
    }
    // Builds a root control on the host's "gui" layer; its children open from the start and
    // the callback runs at the first update after the whole tree has passed half its open.
    template <class T = Control>
    static std::shared_ptr<T> loadControl(Function onOpened = {}) {
        auto c = create<T>(Value::table());
        c->becomeRoot(std::move(onOpened));
        return c;
    }

    // An open or close animation, as described by openTrans / closeTrans.
    struct Trans {
        double time = 0;
        std::string type;
        std::optional<double> x, y;
        double delay = 0;
    };

    virtual void initialize(const Value& description);
    virtual void setNeedOpen(bool flag);
    virtual void openNextChild();
    virtual void open();
    virtual void closeNextChild();
    virtual void close();
    virtual void setBgColor(const Value& color);
    std::pair<float, float> getSize() const { return {width, height}; }
    virtual void setSize(float w, float h);
    virtual bool getVisible() const;
    virtual void setVisible(bool flag);
    eng::Point getPos() const;
    virtual void setPos(float px, float py);
    virtual bool isOpening() const;
    virtual bool update(double dt);
    virtual bool onUpdate(double dt);
    virtual void dispose(Function callback = {});
    virtual bool isHit(float sx, float sy) const;
    void setInputAccept(bool flag) { inputAccept = flag; }
    bool isInputAccept() const { return inputAccept; }
    void captureFocus();
    void releaseFocus();
    bool isFocused() const;
    static ControlPtr focusedControl();
    void toFront();
    void toBack();
    virtual bool onTouch(const Touch& e);
    virtual bool proceedTouch(const Touch& e);
    virtual void add(const ControlPtr& child, bool noOpen = false);
    virtual void removeAllChildren();
    virtual bool remove(const ControlPtr& control);
    ControlPtr getChildById(int position) const;
    size_t getChildrenNum() const { return children.size(); }
    ControlPtr findByName(const std::string& needle) const;
    bool _removeChild(const ControlPtr& control);
    void _toFront(const ControlPtr& child);
    void _toBack(const ControlPtr& child);
    // A callable that calls the function without arguments, whatever it is called with.
    template <class F>
    static auto wrap_call(F f) {
        return [f = std::move(f)](auto&&...) { f(); };
    }
    // Deep merge: tables are merged key by key (made when missing), every other value
    // (controls and handlers included) is assigned.
    static void initParams(const Value& source, const Value& target);

    // A described field of the control (every description key lands here), e.g. a child
    // adopted from the description under its key.
    Value field(const Key& key) const { return fields.get(key); }
    ControlPtr parentControl() const { return parent.lock(); }
    const eng::GroupPtr& group() const { return display_group; }

    int id = 0;
    std::string name;
    float width = 10, height = 10;
    float x = 0, y = 0;  // resting place of the group in the parent's group
    std::vector<ControlPtr> children;
    eng::GroupPtr display_group;
    eng::RefPoint referencePoint = eng::RefPoint::TopLeft;
    bool isVisible = true;
    float alpha = 1;
    bool inputAccept = false;
    float angle = 0;
    Value params;  // the description itself
    Value fields;  // the description merged into the defaults
    std::optional<Trans> openTrans, closeTrans;
    std::shared_ptr<eng::Rect> rect;
    eng::GroupPtr mask_dp;
    std::shared_ptr<eng::Image> top_img;
    std::weak_ptr<Control> parent;
    bool is_root = false;
    // Unset while building: the first setVisible then only brings the group in line.
    std::optional<bool> need_open;
    bool is_opening = false;
    bool openingInvisible = false;
    int opening_child = 0;
    int closing_child = 0;
    Function openAllCallback;
    Function closeAllCallback;
    eng::TweenId trans = 0;

protected:
    // The described callback under the key, called with this control.
    void callHook(const char* key);
    // Plays tween steps one after another on the group; the done callback after the last.
    void runSteps(std::vector<eng::TweenParams> steps, Function done);
    // Places an object of the group by the control's reference point at (px, py).
    void placeByRef(eng::DisplayObject& obj, float px, float py) const;
    // Whether the screen point lies in the box, taken in the group's own coordinates.
    bool hitsBox(const HitBox& box, float sx, float sy) const;
    std::weak_ptr<Control> weakSelf() { return weak_from_this(); }

private:
    void becomeRoot(Function onOpened);
    void finishOpen();
    void endClose();
    void removal(Function callback);
    static std::optional<Trans> readTrans(const Value& d, double defaultTime);
};

HitBox boxByRef(eng::RefPoint ref, float w, float h);

// A colour table of the descriptions, components 0 to 255: {r, g, b, a} or the list
// {red, green, blue, alpha}. A missing component counts as 0, a missing alpha as
// `alphaDefault`.
eng::Color colorOf(const Value& c, double alphaDefault = 255);

// Moves a group's reference point to the named point of its box as it is now, and keeps it
// there when the content changes later (the engine's named points follow the box).
void pinReference(eng::DisplayObject& obj, eng::RefPoint where);

}  // namespace gui
