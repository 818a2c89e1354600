/*
 * Runs a tree of on-screen controls, each with a display group nested in its parent's group.
 * initialize merges a description over defaults and adopts the controls found in it. becomeRoot
 * then starts the opening: openNextChild launches children in list order, and each one calls back
 * to its parent as it progresses. Hiding runs the other way, with closeNextChild finishing a
 * control's children before the control itself, and dispose is such a close with removal as its
 * callback. Touches and updates walk the same child lists, and one weak pointer shared by all
 * controls records the focus.
 */
#include "toolkit/gui/Control.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/UnorderedArray.h"
#include "toolkit/tools/tools.h"

namespace gui {

namespace {

int g_nextControlId = 1;
// Being weak, this does not keep a control alive. Once the focused control is freed, the focus is
// empty.
std::weak_ptr<Control> g_focused;

}  // namespace

// Components run from 0 to 255, and a named one wins over a positional one. The list {255, 0, 51}
// with alphaDefault 255 becomes 1, 0, 0.2 and alpha 1. Missing red, green or blue counts as 0.
eng::Color colorOf(const Value& c, double alphaDefault) {
    auto component = [&](const char* name, int position, double def) {
        const Value v = c.has(name) ? c[name] : c[position];
        return float(v.asNumber(def) / 255.0);
    };
    return {component("r", 1, 0), component("g", 2, 0), component("b", 3, 0), component("a", 4, alphaDefault)};
}

// The box is relative to the reference point as origin. For a size of 100 by 40, Center gives -50
// to 50 and -20 to 20, while BottomRight gives -100 to 0 and -40 to 0.
HitBox boxByRef(eng::RefPoint ref, float w, float h) {
    using R = eng::RefPoint;
    switch (ref) {
        case R::Center: return {-w / 2, w / 2, -h / 2, h / 2};
        case R::TopCenter: return {-w / 2, w / 2, 0, h};
        case R::TopRight: return {-w, 0, 0, h};
        case R::CenterRight: return {-w, 0, -h / 2, h / 2};
        case R::BottomRight: return {-w, 0, -h, 0};
        case R::BottomCenter: return {-w / 2, w / 2, -h, 0};
        case R::BottomLeft: return {0, w, -h, 0};
        case R::CenterLeft: return {0, w, -h / 2, h / 2};
        default: return {0, w, 0, h};
    }
}

void pinReference(eng::DisplayObject& obj, eng::RefPoint where) {
    const eng::Bounds b = obj.localBounds();
    // This relies on the RefPoint values running row by row, three to a row, from 0 at the top
    // left. Value 5 gives column 2 and row 1, the middle of the right edge.
    const int col = int(where) % 3, row = int(where) / 3;
    const float px = col == 0 ? b.xMin : col == 1 ? (b.xMin + b.xMax) / 2 : b.xMax;
    const float py = row == 0 ? b.yMin : row == 1 ? (b.yMin + b.yMax) / 2 : b.yMax;
    obj.setReferencePoint(px, py);
}

Control::~Control() = default;

// An empty result means no animation. x and y stay unset unless they are numbers, and open and
// close treat an unset axis differently from a zero.
std::optional<Control::Trans> Control::readTrans(const Value& d, double defaultTime) {
    if (!d.isTable()) return std::nullopt;
    // Missing values are filled into the description too, as the fields it became.
    if (!d.has("time")) d.set("time", defaultTime);
    if (!d.has("type")) d.set("type", "scale");
    Trans t;
    t.time = d["time"].asNumber(defaultTime);
    t.type = d["type"].asString("scale");
    if (d["x"].isNumber()) t.x = d["x"].asNumber();
    if (d["y"].isNumber()) t.y = d["y"].asNumber();
    t.delay = d["delay"].asNumber(0);
    return t;
}

// Merges source into target key by key, and keys found only in target survive. Merging {a: {p: 1}}
// into {a: {p: 5, q: 2}} leaves {a: {p: 1, q: 2}}. Nested tables are filled into the target's own
// tables, so later writes to the target's tables do not reach the source's.
void Control::initParams(const Value& source, const Value& target) {
    if (!source.isTable() || !target.isTable()) return;
    for (const auto& [key, value] : source.items()) {
        if (value.isTable()) {
            Value into = target.get(key);
            if (!into.isTable()) {
                into = Value::table();
                target.set(key, into);
            }
            initParams(value, into);
        } else {
            target.set(key, value);
        }
    }
}

// The control must already be owned by a shared_ptr, because add hands weak_from_this to the
// children as their parent.
void Control::initialize(const Value& description) {
    id = g_nextControlId++;
    const Value d = description.isTable() ? description : Value::table();
    name = d["name"].isString() ? d["name"].asString() : "control_" + std::to_string(id);

    fields = Value::table({{"name", name},
                            {"width", 10},
                            {"height", 10},
                            {"x", 0},
                            {"y", 0},
                            {"isVisible", true},
                            {"alpha", 1},
                            {"inputAccept", false},
                            {"angle", 0},
                            {"referencePoint", eng::RefPoint::TopLeft}});
    children.clear();
    // Not on the stage: the group lives in its parent's group (or the host's layer) only.
    display_group = std::make_shared<eng::Group>();
    initParams(d, fields);

    name = fields["name"].asString(name);
    width = float(fields["width"].asNumber(10));
    height = float(fields["height"].asNumber(10));
    x = float(fields["x"].asNumber(0));
    y = float(fields["y"].asNumber(0));
    isVisible = fields["isVisible"].asBool(true);
    alpha = float(fields["alpha"].asNumber(1));
    inputAccept = fields["inputAccept"].asBool(false);
    angle = float(fields["angle"].asNumber(0));
    referencePoint = fields["referencePoint"].asRefPoint();

    openTrans = readTrans(fields["openTrans"], 250);
    // A control with an opening animation stays hidden until open runs, so it does not flash up at
    // its final place first.
    if (openTrans) openingInvisible = true;
    closeTrans = readTrans(fields["closeTrans"], 75);

    if (fields["bg_color"].isTable()) {
        rect = eng::display::newRect(display_group.get(), 0, 0, width, height);
        rect->setFillColor(colorOf(fields["bg_color"]));
        placeByRef(*rect, 0, 0);
    }
    const Value mask = fields["mask"];
    if (mask.isTable()) {
        mask_dp = eng::display::newGroup(display_group.get());
        // The mask picture is laid over the control's box; its opaque part clips.
        const float sx = width / float(mask["width"].asNumber(width)) * float(mask["xScale"].asNumber(1));
        const float sy = height / float(mask["height"].asNumber(height));
        const std::string file = mask["name"].asString();
        const std::optional<eng::Bounds> opaque = eng::engine().textures().opaqueBounds(file);
        if (opaque)
            mask_dp->setMask({width / 2 + opaque->xMin * sx, height / 2 + opaque->yMin * sy,
                              width / 2 + opaque->xMax * sx, height / 2 + opaque->yMax * sy});
        // The background moves into the masked group so that it is clipped too. Child controls go
        // into display_group and are not clipped.
        if (rect) mask_dp->insert(rect);
    }
    if (fields["top_image"].isString()) {
        // Without a mask there is no inner group: the picture goes into the control's group.
        eng::Group* into = mask_dp ? mask_dp.get() : display_group.get();
        top_img = eng::display::newImageRect(into, fields["top_image"].asString(), width, height);
        if (top_img) {
            top_img->x = width / 2;
            top_img->y = height / 2;
            top_img->rotation = float(fields["top_image_rotation"].asNumber(0));
        }
    }
    params = d;

    // Children are taken from the description in its own order, which also sets their opening
    // order. They are added without opening, since this control is not open yet.
    for (const auto& [key, value] : d.items())
        if (auto child = value.as<Control>()) add(child, true);

    // Passing the current value is neither a show nor a hide, so no opening or closing starts
    // here.
    setVisible(isVisible);
    setPos(x, y);
    display_group->alpha = alpha;
    opening_child = 0;
    need_open = true;
}

// Starts the opening of the whole tree. need_open has to be cleared first, because openNextChild
// does nothing while it is true. onOpened is not called from here: update runs it once isOpening
// reports false.
void Control::becomeRoot(Function onOpened) {
    if (auto* host = tools::Game::inst()) host->addOnLayer("gui", display_group);
    need_open = false;
    is_root = true;
    openAllCallback = std::move(onOpened);
    openNextChild();
}

void Control::placeByRef(eng::DisplayObject& obj, float px, float py) const {
    obj.setReferencePoint(referencePoint);
    obj.x = px;
    obj.y = py;
}

void Control::callHook(const char* key) { fields[key].call(*this); }

// With no steps or no group this returns without calling done, so a caller that depends on done
// must check both first, as open and close do.
void Control::runSteps(std::vector<eng::TweenParams> steps, Function done) {
    if (steps.empty() || !display_group) return;
    std::vector<tools::TweenStep> chain;
    for (auto& p : steps) {
        tools::TweenStep step;
        static_cast<eng::TweenParams&>(step) = std::move(p);
        chain.push_back(std::move(step));
    }
    tools::transitionsQueue(shared_from_this(), std::move(chain), [done](const eng::DisplayPtr&) {
        if (done) done();
    });
}

// Marks a subtree as waiting to open again, and hides the controls that have an opening animation.
// A root is exempt, and the walk stops there.
void Control::setNeedOpen(bool flag) {
    if (is_root) return;
    need_open = flag;
    if (openTrans) {
        openingInvisible = true;
        if (display_group) display_group->isVisible = false;
    }
    for (auto& c : children) c->setNeedOpen(flag);
}

void Control::openNextChild() {
    if (need_open == true) return;
    // opening_child counts from 1 and is raised before open is called, because a child that opens
    // without animation calls straight back into this method and must find the next position.
    opening_child = std::max(opening_child, 0) + 1;
    int openingNow = 0;
    for (auto& c : children)
        if (c->is_opening) ++openingNow;
    const int n = int(children.size());
    // When the last child has finished, the children's own children get their turn. The copy keeps
    // the loop valid if a callback changes the list.
    if (opening_child > n && openingNow == 0) {
        const auto copy = children;
        for (auto& c : copy) c->openNextChild();
        opening_child = 0;
        return;
    }
    // Fewer than two children may be opening for another to start. Otherwise the count is taken
    // back, and the same child is tried again when one of them finishes.
    if (openingNow < 2 && opening_child <= n) {
        auto child = children[size_t(opening_child - 1)];
        child->open();
    } else {
        --opening_child;
    }
}

void Control::open() {
    auto p = parent.lock();
    if (!p || p->need_open == true || is_opening) return;
    if (getVisible()) callHook("beforeOpenCallback");
    openingInvisible = false;
    if (display_group) display_group->isVisible = getVisible();
    is_opening = true;
    // A control that is not waiting, has no animation or is not visible still goes through
    // finishOpen, so the parent's sequence does not stop at it.
    if (need_open == false || !openTrans || !getVisible() || !display_group) {
        finishOpen();
        return;
    }
    const Trans& t = *openTrans;
    // The first step overshoots and the second settles. A time of 250 splits into about 179 and
    // 71.
    std::vector<eng::TweenParams> steps(2);
    steps[0].time = t.time * 5 / 7;
    steps[1].time = t.time * 2 / 7;
    steps[0].delay = steps[1].delay = t.delay;
    if (t.type == "move") {
        const double sx = t.x.value_or(x), sy = t.y.value_or(y);
        display_group->x = float(std::round(sx));
        display_group->y = float(std::round(sy));
        display_group->xScale = display_group->yScale = 1;
        // The overshoot passes the target by 40 percent of the distance. From 0 to 100 the first
        // step ends at 140, and from 300 to 100 it ends at 20.
        const double dirX = x < sx ? -1 : 1, dirY = y < sy ? -1 : 1;
        if (t.x) steps[0].x = float(sx + std::abs(x - sx) * dirX * 1.4);
        if (t.y) steps[0].y = float(sy + std::abs(y - sy) * dirY * 1.4);
        steps[1].x = x;
        steps[1].y = y;
    } else {
        display_group->setReferencePoint(width / 2, height / 2);
        display_group->xScale = display_group->yScale = 0.005f;
        steps[0].xScale = steps[0].yScale = 1.4f;
        steps[1].xScale = steps[1].yScale = 1.0f;
    }
    auto self = weakSelf();
    runSteps(std::move(steps), [self] {
        if (auto me = self.lock()) me->finishOpen();
    });
    // Halfway through its time this control lets the parent start the next child, so neighbouring
    // animations overlap. is_opening stays true until finishOpen, so this one still counts towards
    // the limit of two.
    eng::engine().timers().performWithDelay(t.time / 2, [self] {
        auto me = self.lock();
        if (!me) return;
        me->need_open = false;
        if (auto pp = me->parent.lock()) pp->openNextChild();
    });
}

void Control::finishOpen() {
    need_open = false;
    if (getVisible()) callHook("afterOpenCallback");
    // The flag is cleared before the parent is called, because openNextChild counts it when
    // deciding whether there is room for another child.
    is_opening = false;
    if (auto p = parent.lock()) p->openNextChild();
}

// Each call advances by one child, and a child's endClose calls back here for the next. After the
// last child the control closes itself. A control that is still visible ignores the call, so a
// child that closes alone does not close its parent.
void Control::closeNextChild() {
    if (getVisible()) return;
    ++closing_child;
    if (closing_child <= int(children.size())) {
        auto child = children[size_t(closing_child - 1)];
        child->closeNextChild();
        return;
    }
    auto proceed = [self = weakSelf()] {
        auto me = self.lock();
        if (!me) return;
        me->close();
        me->closing_child = 0;
        if (me->closeAllCallback) {
            // The call goes through a copy because removal clears closeAllCallback while it is
            // running.
            auto cb = me->closeAllCallback;
            cb();
        }
    };
    if (closeAllCallback)
        eng::engine().timers().performWithDelay(50, proceed);
    else
        proceed();
}

void Control::close() {
    need_open = false;
    callHook("beforeCloseCallback");
    if (!closeTrans || !display_group) {
        endClose();
        return;
    }
    const Trans& t = *closeTrans;
    eng::TweenParams step;
    // Closing takes half the configured time: 75 becomes 37 after rounding down.
    step.time = std::floor(t.time / 2);
    step.delay = t.delay;
    if (t.type == "move") {
        display_group->xScale = display_group->yScale = 1;
        step.transition = eng::easing::inExpo;
        if (t.x) step.x = float(*t.x);
        if (t.y) step.y = float(*t.y);
    } else {
        display_group->setReferencePoint(width / 2, height / 2);
        display_group->xScale = display_group->yScale = 1;
        step.transition = eng::easing::inQuad;
        step.xScale = step.yScale = 0.05f;
    }
    auto self = weakSelf();
    runSteps({step}, [self] {
        if (auto me = self.lock()) me->endClose();
    });
}

void Control::endClose() {
    if (openTrans) {
        // The next showing then starts hidden again and open can reveal it.
        openingInvisible = true;
        if (display_group) display_group->isVisible = false;
    }
    // setVisible left the group on display so the closing could be seen, and it goes dark here. A
    // child closed along with its parent keeps its own isVisible flag, so it comes back when the
    // parent does.
    if (!isVisible && display_group) display_group->isVisible = false;
    if (auto p = parent.lock()) p->closeNextChild();
    callHook("afterCloseCallback");
}

void Control::setBgColor(const Value& color) {
    // Alpha defaults to 0 here, so a colour given without an alpha makes the background fully
    // transparent.
    if (rect) rect->setFillColor(colorOf(color, 0));
}

void Control::setSize(float w, float h) {
    width = std::round(w);
    height = std::round(h);
}

// This reads the flags of the control and its ancestors, not the group's visibility. A control
// whose closing animation is still running therefore counts as hidden and gets no touches or
// updates.
bool Control::getVisible() const {
    if (!display_group || !isVisible) return false;
    auto p = parent.lock();
    return !p || p->getVisible();
}

void Control::setVisible(bool flag) {
    if (need_open == false && flag == isVisible) return;
    const bool showing = !isVisible && flag;
    const bool hiding = isVisible && !flag;
    isVisible = flag;
    if (display_group) display_group->isVisible = flag && !openingInvisible;
    if (hiding) {
        // The line above has just hidden the group. It is shown again for the closing animation,
        // and endClose hides it at the end.
        if (display_group) display_group->isVisible = true;
        closeNextChild();
    }
    if (showing) {
        // The subtree must be marked as waiting first, since open skips the animation when
        // need_open is false.
        setNeedOpen(true);
        open();
    }
}

eng::Point Control::getPos() const {
    return display_group ? eng::Point{display_group->x, display_group->y} : eng::Point{};
}

// Moves the group and leaves x and y alone, so a later move opening still ends at the stored
// position.
void Control::setPos(float px, float py) {
    if (!display_group) return;
    display_group->x = std::round(px);
    display_group->y = std::round(py);
}

bool Control::isOpening() const {
    // need_open drops halfway through an opening animation, so this can turn false while the last
    // control is still settling.
    if (need_open == true && isVisible) return true;
    for (auto& c : children)
        if (c->isOpening()) return true;
    return false;
}

bool Control::update(double dt) {
    if (openAllCallback && !isOpening()) {
        // The callback is moved out and the member cleared before the call, so it runs once even
        // if it leads back into update.
        auto cb = std::move(openAllCallback);
        openAllCallback = nullptr;
        cb();
    }
    if (!getVisible()) return false;
    const auto copy = children;
    for (auto& c : copy)
        if (c->getVisible()) c->update(dt);
    return onUpdate(dt);
}

bool Control::onUpdate(double) { return false; }

void Control::dispose(Function callback) {
    closeAllCallback = [self = weakSelf(), callback] {
        if (auto me = self.lock()) me->removal(callback);
    };
    // The flag is set directly because closeNextChild refuses a visible control, while setVisible
    // would start no close for one that is already hidden.
    isVisible = false;
    closeNextChild();
}

// Gives up the focus, takes the group off the display, cancels its tweens while the pointer is
// still held, and runs the callback last. On a second call the group part is skipped.
void Control::removal(Function callback) {
    releaseFocus();
    if (display_group) {
        // An ancestor whose group is gone took this group off the display already.
        bool ancestorGone = false;
        for (auto p = parent.lock(); p; p = p->parent.lock())
            if (!p->display_group) {
                ancestorGone = true;
                break;
            }
        if (!ancestorGone) display_group->removeSelf();
        eng::engine().tweens().cancelAll(display_group.get());
        display_group.reset();
        parent.reset();
    }
    closeAllCallback = nullptr;
    if (callback) callback();
}

bool Control::hitsBox(const HitBox& box, float sx, float sy) const {
    return display_group && box.contains(display_group->contentToLocal(sx, sy));
}

bool Control::isHit(float sx, float sy) const {
    if (!display_group) return false;
    HitBox b{0, width, 0, height};
    // With a scale opening, or none at all, the rule differs: the scale type is measured from the
    // top left whatever the referencePoint, and the rest use boxByRef. At a group scale of 0.8, a
    // right edge of 100 becomes 125.
    if (!openTrans || openTrans->type != "scale") b = boxByRef(referencePoint, width, height);
    b.right /= display_group->xScale;
    b.bottom /= display_group->yScale;
    return hitsBox(b, sx, sy);
}

// Replaces the previous holder without telling it. releaseFocus clears the entry only for the
// control that holds it, so a late release cannot take the focus from another.
void Control::captureFocus() { g_focused = weak_from_this(); }

void Control::releaseFocus() {
    if (isFocused()) g_focused.reset();
}

bool Control::isFocused() const { return g_focused.lock().get() == this; }

ControlPtr Control::focusedControl() { return g_focused.lock(); }

void Control::toFront() {
    auto p = parent.lock();
    if (p && display_group) p->_toFront(shared_from_this());
}

void Control::toBack() {
    if (auto p = parent.lock()) p->_toBack(shared_from_this());
}

bool Control::onTouch(const Touch& e) {
    if (!getVisible()) return false;
    const auto copy = children;
    // Later children lie in front, so they are asked first, and the first to return true ends the
    // search. The control itself comes after its children, and its inputAccept does not affect
    // them.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if ((*it)->onTouch(e)) return true;
    return inputAccept ? proceedTouch(e) : false;
}

// By default a touch in any phase inside the box is claimed, which keeps it from controls behind
// this one.
bool Control::proceedTouch(const Touch& e) { return isHit(e.x, e.y); }

void Control::add(const ControlPtr& child, bool noOpen) {
    assert(child && "Control::add takes a control");
    if (!child) return;
    // Leaving the old parent first keeps a control in one list at a time. Adding a child again to
    // its present parent moves it to the end.
    if (auto old = child->parent.lock()) old->_removeChild(child);
    children.push_back(child);
    if (display_group && child->display_group) display_group->insert(child->display_group);
    child->parent = weak_from_this();
    if (!noOpen) openNextChild();
}

void Control::removeAllChildren() {
    const auto copy = children;
    for (auto& c : copy) c->dispose();
    children.clear();
}

// Looks one level below the children first, then among the children themselves. Anything deeper is
// not found and gives false.
bool Control::remove(const ControlPtr& control) {
    assert(control && "Control::remove takes a control");
    if (!control) return false;
    bool found = false;
    const auto copy = children;
    for (auto& c : copy)
        if (c->_removeChild(control)) {
            found = true;
            break;
        }
    if (!found) found = _removeChild(control);
    if (found) control->dispose();
    return found;
}

// position is the place in the list, counted from 1, and not the control's id. Out of range gives
// null.
ControlPtr Control::getChildById(int position) const {
    if (position < 1 || position > int(children.size())) return nullptr;
    return children[size_t(position - 1)];
}

ControlPtr Control::findByName(const std::string& needle) const {
    for (auto& c : children) {
        // Descendants are searched before their parent is compared, so a nested control wins over
        // an enclosing one of the same name. The control the search starts from is not compared.
        if (auto deeper = c->findByName(needle)) return deeper;
        if (c->name == needle) return c;
    }
    return nullptr;
}

// Detaches the control from the list and clears its parent, but leaves its group where it is on
// the display.
bool Control::_removeChild(const ControlPtr& control) {
    assert(control && "Control::_removeChild takes a control");
    auto it = std::find(children.begin(), children.end(), control);
    if (it == children.end()) return false;
    tools::removeUnordered(children, size_t(it - children.begin()));
    control->parent.reset();
    return true;
}

// child must not refer to an element of children itself, because erase would change it before
// push_back. Moving to the end also makes the control the first to be asked about touches.
void Control::_toFront(const ControlPtr& child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    children.erase(it);
    children.push_back(child);
    if (child->display_group) child->display_group->toFront();
}

void Control::_toBack(const ControlPtr& child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    children.erase(it);
    // The first place in the list is asked last about touches and opened first, in step with the
    // group lying at the back.
    children.insert(children.begin(), child);
    if (child->display_group) child->display_group->toBack();
}

}  // namespace gui
