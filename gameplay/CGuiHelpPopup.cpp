#include "gameplay/CGuiHelpPopup.h"

#include <algorithm>

#include "engine/Types.h"
#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"
#include "gameplay/CGameLevel.h"

namespace {
constexpr float kCardW = 250, kCardH = 289;
constexpr float kCardLeft = 130, kCardTop = 35;
}  // namespace

CGuiHelpPopup::CGuiHelpPopup(const Value& e, CGameLevel* o) : entry(e), owner(o) {
    const float x = float(entry["x"].asNumber()), y = float(entry["y"].asNumber());
    // The card is taller than the room below its usual top: it moves up just enough to end
    // at the bottom of the screen, and its close button moves with it.
    const float lift = std::max(0.0f, y + kCardTop + kCardH - eng::kScreenH);
    CButton::Params p;
    p.imgFileName1 = spritesPath + "MenuCommon/close_pressed.png";
    p.img1w = 38;
    p.img1h = 38;
    p.imgFileName2 = spritesPath + "MenuCommon/close.png";
    p.img2w = 38;
    p.img2h = 38;
    p.x = 327;
    p.y = 28 - lift;
    p.displayGroup = sg_def.get();
    p.handle = life_.weak();
    p.callback = life_.guard([this](CButton&, const Value&) { nextPressed(); });
    if (entry["count"].asNumber(0) > 0) {
        picture = placeSprite(sg_def.get(), "HelpPopups/" + entry["spriteName"].asString(), kCardW, kCardH,
                              x + kCardLeft, y + kCardTop - lift);
        btnNext = CButton::create(p);
        if (owner) owner->PauseApp();
        if (g_AudioManager) g_AudioManager->playSound(entry["sound"]);
    } else {
        if (entry["count"].isNil()) entry.set("count", 0);
        needDelete = true;
    }
}

CGuiHelpPopup::~CGuiHelpPopup() { dispose(); }

void CGuiHelpPopup::onTouch(const eng::TouchEvent& e) {
    if (auto b = btnNext) b->onTouch(e);
}

void CGuiHelpPopup::onEnded(const eng::TouchEvent& e) {
    if (auto b = btnNext) b->onEnded(e);
}

void CGuiHelpPopup::nextPressed() {
    // The owner disposes this popup from here.
    auto keep = shared_from_this();
    if (owner) owner->onHelpPopup(entry["nextPopup"]);
}

void CGuiHelpPopup::dispose() {
    if (disposed_) return;
    disposed_ = true;
    life_.reset();
    if (g_AudioManager && !entry.isNil()) g_AudioManager->playSound(entry["sound"]);
    if (btnNext) btnNext->dispose();
    btnNext.reset();
    removeDisplay(picture);
}
