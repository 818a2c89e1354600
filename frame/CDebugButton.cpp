/*
 * Builds a group of one rectangle and one label and drives it from a touch listener of its own.
 * create makes the parts and registers the listener; onTouchEvent turns a began touch into a press
 * and an ended or cancelled one into a release, with isUnder as the hit test and showLook for the
 * colours. dispose undoes what create set up, and the destructor calls it.
 */
#include "frame/CDebugButton.h"

#include "engine/Engine.h"

namespace {

constexpr float kLabelSize = 24;
constexpr float kOpacity = 190.0f / 255.0f;
const eng::Color kNormalFill{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, kOpacity};
const eng::Color kLitFill{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, kOpacity};
const eng::Color kNormalLabel{1, 1, 1, 1};
const eng::Color kLitLabel{1, 0, 0, 1};

}  // namespace

std::shared_ptr<CDebugButton> CDebugButton::create(eng::Group* parent, const std::string& text, float x, float y,
                                                   float w, float h, Callback callback, bool isToggle,
                                                   bool checked) {
    std::shared_ptr<CDebugButton> b(new CDebugButton());
    b->group = eng::display::newGroup(parent);
    b->group->x = x;
    b->group->y = y;
    b->group->name = "debug button " + text;
    // The group's origin is the button's centre: with w 100 and h 40 the rectangle runs from -50
    // to 50 across and from -20 to 20 down.
    b->rect = eng::display::newRect(b->group.get(), -w / 2, -h / 2, w, h);
    b->label = eng::display::newText(b->group.get(), text, 0, 0, eng::display::nativeSystemFont(), kLabelSize);
    b->label->x = 0;
    b->label->y = 0;
    b->text = text;
    b->isToggle = isToggle;
    b->checked = checked;
    b->callback_ = std::move(callback);
    b->showLook(checked);

    b->engine_ = &eng::engine();
    // A plain pointer, because a shared_ptr held by the listener would keep the button alive until
    // the listener is removed, and the destructor could not do that.
    CDebugButton* self = b.get();
    b->listenerId_ = b->engine_->addTouchListener(b->life_.guard([self](const eng::TouchEvent& e) {
        self->onTouchEvent(e);
        return false;  // the game sees the touch too
    }));
    return b;
}

CDebugButton::~CDebugButton() { dispose(); }

void CDebugButton::dispose() {
    // The engine may be a new one by now (tests boot many); an old id means nothing to it.
    if (listenerId_ && eng::Engine::exists() && &eng::engine() == engine_) engine_->removeListener(listenerId_);
    // The zeroed id and the emptied handles let dispose run twice, as it does when the destructor
    // follows an explicit call.
    listenerId_ = 0;
    life_.reset();
    if (group) {
        group->removeSelf();
        group.reset();
    }
    rect.reset();
    label.reset();
}

bool CDebugButton::isUnder(float x, float y) const {
    if (!group || !rect || !group->isOnStage()) return false;
    const eng::Bounds b = rect->contentBounds();
    return x >= b.xMin && x <= b.xMax && y >= b.yMin && y <= b.yMax;
}

void CDebugButton::showLook(bool lit) {
    if (rect) rect->setFillColor(lit ? kLitFill : kNormalFill);
    if (label) label->setTextColor(lit ? kLitLabel : kNormalLabel);
}

void CDebugButton::onTouchEvent(const eng::TouchEvent& e) {
    auto keep = shared_from_this();  // the callback may dispose the menu
    if (e.phase == eng::TouchEvent::Phase::Began) {
        if (!isUnder(e.x, e.y)) return;
        pressed = true;
        // A held toggle goes on showing its state; only a push button lights up under the finger.
        showLook(isToggle ? checked : true);
        return;
    }
    if (e.phase != eng::TouchEvent::Phase::Ended && e.phase != eng::TouchEvent::Phase::Cancelled) return;
    if (!pressed) return;
    // Released anywhere: the press ends, so the button never stays lit by a finger that slid off.
    pressed = false;
    // A cancelled touch ends the press without firing, even when it lies on the button.
    const bool fires = e.phase == eng::TouchEvent::Phase::Ended && isUnder(e.x, e.y);
    if (fires && isToggle) checked = !checked;
    showLook(isToggle ? checked : false);
    if (fires && callback_) callback_(e, *this);
}
