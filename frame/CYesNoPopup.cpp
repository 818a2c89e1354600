/*
 * Builds a question out of pictures and buttons in sg_def and turns a button press into one
 * callback call. Touches enter through onTouch and onEnded, go to the buttons in turn, and a
 * button that fires comes back through a weak reference to YesPressed, NoPressed or MiddlePressed,
 * which all end in answer(). The `pressed` flag, cleared at the start of each touch and set by
 * answer(), tells the forwarding loop to stop.
 */
#include "frame/CYesNoPopup.h"

#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/Pictures.h"

std::shared_ptr<CYesNoPopup> CYesNoPopup::create(const Params& params) {
    auto p = std::make_shared<CYesNoPopup>();
    // init() runs after make_shared because weak_from_this() is empty until a shared_ptr owns the
    // object; called from a constructor, it would leave the buttons with nothing to lock.
    p->init(params);
    return p;
}

CYesNoPopup::~CYesNoPopup() { dispose(); }

void CYesNoPopup::init(const Params& p) {
    handle = p.handle;
    // expired() is true both for an owner that is gone and for one never given, so this flag keeps
    // the two apart for answer().
    hasHandle = HasOwner(p.handle);
    callback = p.callback;
    disposed_ = false;
    eng::Group* group = sg_def.get();
    bg = placeImage(group, p.background, p.backgroundW, p.backgroundH, p.x, p.y);
    text = placeImage(group, p.text, p.textW, p.textH, p.x + p.textX, p.y + p.textY);

    // The buttons reach the popup through a weak reference: it may be gone by the time they fire.
    std::weak_ptr<CYesNoPopup> weak = weak_from_this();
    auto button = [&](const std::string& file, float x, float y, float w, float h,
                      void (CYesNoPopup::*answerFn)()) -> CButtonPtr {
        CButton::Params bp;
        bp.imgFileName1 = file;
        bp.img1w = w;
        bp.img1h = h;
        bp.x = p.x + x;
        bp.y = p.y + y;
        bp.displayGroup = group;
        bp.callback = [weak, answerFn](CButton&, const Value&) {
            if (auto self = weak.lock()) ((*self).*answerFn)();
        };
        return CButton::create(bp);
    };
    if (!p.yes.empty()) btnYes = button(p.yes + "Disabled.png", p.YesX, p.YesY, p.YesW, p.YesH, &CYesNoPopup::YesPressed);
    if (!p.no.empty()) btnNo = button(p.no + "Disabled.png", p.NoX, p.NoY, p.NoW, p.NoH, &CYesNoPopup::NoPressed);
    if (!p.middle.empty())
        btnMiddle = button(p.middle + ".png", p.middleX, p.middleY, p.middleW, p.middleH, &CYesNoPopup::MiddlePressed);
}

void CYesNoPopup::dispose() {
    // The destructor calls this again after an explicit dispose, so the second call must do
    // nothing.
    if (disposed_) return;
    disposed_ = true;
    if (bg) bg->removeSelf();
    if (text) text->removeSelf();
    for (CButtonPtr* b : {&btnMiddle, &btnYes, &btnNo})
        if (*b) (*b)->dispose();
    bg.reset();
    text.reset();
}

void CYesNoPopup::onTouch(const eng::TouchEvent& e) {
    auto self = weak_from_this().lock();
    pressed = false;
    // Local copies keep the buttons alive through the calls, whatever a callback does to the
    // members.
    CButtonPtr yes = btnYes, no = btnNo, middle = btnMiddle;
    if (yes) yes->onTouch(e);
    if (!pressed && no) no->onTouch(e);
    if (!pressed && middle) middle->onTouch(e);
}

void CYesNoPopup::onEnded(const eng::TouchEvent& e) {
    // An answer usually disposes the popup (and may drop it) from inside the callback.
    auto self = weak_from_this().lock();
    pressed = false;
    CButtonPtr yes = btnYes, no = btnNo, middle = btnMiddle;
    if (yes) yes->onEnded(e);
    // A yes answer may have disposed the popup inside the call above, so both flags are checked
    // before the next button sees the event.
    if (!pressed && !disposed_ && no) no->onEnded(e);
    if (!pressed && !disposed_ && middle) middle->onEnded(e);
}

void CYesNoPopup::YesPressed() { answer(true); }
void CYesNoPopup::NoPressed() { answer(false); }

void CYesNoPopup::MiddlePressed() {
    print(2);
    answer(2);
}

void CYesNoPopup::answer(const Value& v) {
    // Set before the early return, so a press with no callback or a vanished owner still ends the
    // forwarding.
    pressed = true;
    if (!callback || (hasHandle && handle.expired())) return;
    auto self = weak_from_this().lock();
    // Calling a copy keeps the running function alive even if it replaces the popup's own
    // callback.
    Callback cb = callback;
    cb(*this, v);
}
