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
    if (entry["count"].asNumber(0) > 0) {
        picture = placeSprite(sg_def.get(), "HelpPopups/" + entry["spriteName"].asString(), kCardW, kCardH,
                              x + kCardLeft, y + kCardTop - lift);
        btnNext = makeButton(*sg_def, 327, 28 - lift, "MenuCommon/close_pressed.png", 38, 38, "MenuCommon/close.png",
                             38, 38, life_, [this] { nextPressed(); });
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
