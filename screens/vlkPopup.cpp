/*
 * Shows a promotion picture with two buttons and reports a single yes or no to its owner. Releases
 * go to the buttons first and then to the picture's middle, and the pressed flag, set by answer,
 * stops the later ones once one has fired. Since a callback may drop the last outside reference,
 * the touch and answer paths hold the popup until they return.
 */
#include "screens/vlkPopup.h"

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/BuildSettings.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"

namespace {
// The area in the middle of the picture that acts as the get-it button (edges outside).
const HitRect kPictureArea{{117, 53}, {375, 223}};
}  // namespace

std::shared_ptr<vlkPopup> vlkPopup::create(Params params) {
    // The constructor is private, which rules out make_shared. The popup must be owned by a
    // shared_ptr, because the touch handlers call shared_from_this.
    std::shared_ptr<vlkPopup> p(new vlkPopup(std::move(params)));
    p->init();
    return p;
}

// hasHandle records whether there was an owner at the start; later an expired handle alone could
// not tell a lost owner from one never given.
vlkPopup::vlkPopup(Params params)
    : handle(params.handle),
      hasHandle(!params.handle.expired()),
      yesCallback(std::move(params.yesCallback)),
      noCallback(std::move(params.noCallback)) {}

vlkPopup::~vlkPopup() { dispose(); }

void vlkPopup::init() {
    auto& group = *sg_popup;
    // The picture goes in before the buttons, so they are drawn on top of it.
    picture = placeSprite(&group, "GS_MainMenu2/vlk_plank.png", 434, 358, 23, -12);
    btnGetIt = makeButton(group, 201, 224, "GS_MainMenu2/vlk_get_it.png", 88, 38, "GS_MainMenu2/vlk_get_it_press.png",
                          88, 38, life_, [this] { YesPressed(); });
    btnClose = makeButton(group, 410, 5, "MenuCommon/close_pressed.png", 38, 38, "MenuCommon/close.png", 38, 38,
                          life_, [this] { NoPressed(); });
}

// The destructor runs this too, so it must not call shared_from_this, which would throw by then.
void vlkPopup::dispose() {
    removeDisplay(picture);
    disposeHeld(btnGetIt);
    disposeHeld(btnClose);
}

void vlkPopup::onTouch(const eng::TouchEvent& e) {
    auto keep = shared_from_this();
    pressed = false;
    if (auto b = btnGetIt) b->onTouch(e);
    if (auto b = btnClose) b->onTouch(e);
}

void vlkPopup::onEnded(const eng::TouchEvent& e) {
    auto keep = shared_from_this();
    pressed = false;
    if (auto b = btnGetIt) b->onEnded(e);
    if (!pressed)
        if (auto b = btnClose) b->onEnded(e);
    // Only a release that no button took gets here, so one touch cannot answer twice.
    if (!pressed && isPointInRectangle(e.x, e.y, kPictureArea)) YesPressed();
}

void vlkPopup::answer(const Callback& cb, bool v) {
    // Set before the owner check, so the touch counts as used even when nobody is left to be told.
    pressed = true;
    if (hasHandle && handle.expired()) return;
    // The callback may dispose this popup and drop its owner's reference.
    auto keep = shared_from_this();
    if (cb) cb(v);
}

void vlkPopup::YesPressed() { answer(yesCallback, true); }
void vlkPopup::NoPressed() { answer(noCallback, false); }

void vlkPopup::OpenStorePage() {
    if (!eng::Engine::exists()) return;
    const bool android = eng::engine().device().isAndroid();
    const std::string url = BuildSetting(android ? "crossPromoUrlAndroid" : "crossPromoUrlOther");
    // An empty setting for the platform means there is no page, and nothing is opened.
    if (!url.empty()) eng::engine().openURL(url);
}
