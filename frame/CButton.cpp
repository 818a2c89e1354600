/*
 * Builds a button from one or two pictures and carries a press from touch to callback. A hit in
 * onTouch sets isTouched and shows the pressed picture; onEnded undoes both, then calls the
 * virtual onPress, which here fires the callback with the button's id. makeButton wraps this for
 * screens whose callback takes no arguments.
 */
#include "frame/CButton.h"

#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"
#include "frame/SoundData.h"

bool HasOwner(const std::weak_ptr<void>& w) {
    // An empty weak pointer orders equal to a default one; one made from an owner does not.
    std::weak_ptr<void> none;
    // Ownership order still tells the two apart after the owner is gone; expired() is true in both
    // cases.
    return w.owner_before(none) || none.owner_before(w);
}

std::shared_ptr<CButton> CButton::create(const Params& params) {
    // Shared ownership is what makes weak_from_this work, which onEnded and fire lock to keep the
    // button alive.
    auto b = std::make_shared<CButton>();
    b->init(params);
    return b;
}

CButton::~CButton() { dispose(); }

void CButton::init(const Params& p) {
    displayGroup = p.displayGroup ? p.displayGroup : sg_def.get();
    img1 = placeImage(displayGroup, p.imgFileName1, p.img1w, p.img1h, p.x, p.y);
    if (!p.imgFileName2.empty()) {
        img2 = placeImage(displayGroup, p.imgFileName2, p.img2w, p.img2h, p.x, p.y);
        if (img2) img2->isVisible = false;
    }
    handle = p.handle;
    // An owner given and later gone silences the callback; none given always calls.
    hasHandle = HasOwner(p.handle);
    callback = p.callback;
    id = p.id;
    soundName = p.soundName;
    dialogName = p.dialogName;
    debugName = p.imgFileName1;
    isVisible = true;
    enabled = !(p.enabled.isString() && p.enabled.asString() == "false");
    isTouched = false;
}

void CButton::SetImage(const std::string& file, bool pressed) {
    std::shared_ptr<eng::Image>& slot = pressed ? img2 : img1;
    // An empty slot gets a 10 by 10 picture at (0, 0); otherwise the new one takes over the old
    // one's place and size.
    float x = 0, y = 0, w = 10, h = 10;
    if (slot) {
        x = slot->x;
        y = slot->y;
        w = slot->width();
        h = slot->height();
        slot->removeSelf();
        slot.reset();
    }
    slot = placeImage(displayGroup, file, w, h, x, y);
}

void CButton::SetClicableArea(float x1, float y1, float x2, float y2) { clicableArea = HitRect{{x1, y1}, {x2, y2}}; }

bool CButton::onTouch(const eng::TouchEvent& e) {
    // A press begun before the button was hidden or disabled is still reported, and onEnded still
    // releases it.
    if (!isVisible || !enabled) return isTouched;
    // A set area replaces the picture's bounds altogether, so it works even without a normal
    // picture.
    bool hit = clicableArea ? isPointInRectangle(e.x, e.y, *clicableArea) : (img1 && isSpriteCollided(e.x, e.y, *img1));
    if (hit) {
        if (g_AudioManager) g_AudioManager->playSound(SoundData["MenuClick"]);
        isTouched = true;
        if (img2) {
            if (img1) img1->isVisible = false;
            img2->isVisible = true;
        }
    }
    return isTouched;
}

void CButton::onEnded(const eng::TouchEvent&) {
    if (!isTouched) return;
    // The owner may drop the button from inside the callback.
    auto self = weak_from_this().lock();
    // State and pictures are put back before the callback, which may hide or dispose the button
    // and must find it released.
    isTouched = false;
    if (img2) {
        img2->isVisible = false;
        // A button hidden while pressed stays hidden.
        if (img1) img1->isVisible = isVisible;
    }
    onPress();
}

void CButton::Show() {
    if (img1) img1->isVisible = true;
    if (img2) img2->isVisible = false;
    isVisible = true;
}

void CButton::Hide() {
    if (img1) img1->isVisible = false;
    if (img2) img2->isVisible = false;
    isVisible = false;
}

void CButton::SetXY(float x, float y) {
    for (auto* img : {img1.get(), img2.get()})
        if (img) {
            img->x = x;
            img->y = y;
        }
}

void CButton::onPress() { fire(id); }

void CButton::fire(const Value& arg) {
    if (!callback) return;
    if (hasHandle && handle.expired()) return;
    // Locked here as well, since onPress is public and can be called without onEnded.
    auto self = weak_from_this().lock();
    Callback cb = callback;  // the callback may replace or clear its own slot
    cb(*this, arg);
}

// May run twice, from an owner and then from the destructor: the first call empties the slots.
void CButton::dispose() {
    if (img1) img1->removeSelf();
    if (img2) img2->removeSelf();
    img1.reset();
    img2.reset();
}

CButtonPtr makeButton(eng::Group& group, float x, float y, const std::string& normal, float w, float h,
                      const std::string& pressed, float pw, float ph, const eng::Lifetime& owner,
                      std::function<void()> onPress) {
    CButton::Params p;
    p.imgFileName1 = spritesPath + normal;
    p.img1w = w;
    p.img1h = h;
    if (!pressed.empty()) {
        p.imgFileName2 = spritesPath + pressed;
        p.img2w = pw;
        p.img2h = ph;
    }
    p.x = x;
    p.y = y;
    p.displayGroup = &group;
    // This weak handle is what silences onPress once the owner has gone.
    p.handle = owner.weak();
    p.callback = [fn = std::move(onPress)](CButton&, const Value&) {
        if (fn) fn();
    };
    return CButton::create(p);
}
