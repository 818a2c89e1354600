/*
 * Toggles the level between running and paused, with one picture for each look. The level's
 * GameIsPaused decides which way a press goes, so the button keeps no state of its own that could
 * disagree. The two CButtons serve only as pictures here: touches are tested against clicableArea
 * and not passed on to them.
 */
#include "gameplay/CGuiMenuBtn.h"

#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "frame/SoundData.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/TapEvent.h"

CGuiMenuBtn::CGuiMenuBtn(float x, float y, CGameLevel* lvl, const Value& snd) : level(lvl), sound(snd) {
    CButton::Params p;
    p.imgFileName1 = spritesPath + "Gui/pause.png";
    p.img1w = 31;
    p.img1h = 31;
    p.x = x;
    p.y = y;
    p.displayGroup = sg_gui.get();
    btnShowMenu = CButton::create(p);
    // The paused look is smaller: centred on the running look, its play sign sits in the ring.
    p.imgFileName1 = spritesPath + "Gui/pause2.png";
    p.img1w = 26;
    p.img1h = 25;
    p.x = x + (31 - 26) / 2.0f;
    p.y = y + (31 - 25) / 2.0f;
    btnHideMenu = CButton::create(p);
    btnHideMenu->Hide();
    // From the picture's left edge, 50 wide, from the top of the screen, 50 high.
    clicableArea = HitRect{{x, 0}, {x + 50, 50}};
}

CGuiMenuBtn::~CGuiMenuBtn() { dispose(); }

bool CGuiMenuBtn::onTouch(const eng::TouchEvent& e) {
    if (!isPointInRectangle(e.x, e.y, clicableArea)) return false;
    MenuBtnPressed();
    return true;
}

void CGuiMenuBtn::MenuBtnPressed() {
    if (g_AudioManager) g_AudioManager->playSound(sound.isNil() ? SoundData["MenuClick"] : sound);
    ObjectWasClicked = true;
    if (!level) return;
    if (level->GameIsPaused) {
        ShowRunningLook();
        level->HideMenu();
        level->ResumeApp();
    } else {
        // btnShowMenu stays visible: the smaller paused picture is laid over it, which is why
        // going back only needs this one hidden.
        if (btnHideMenu) btnHideMenu->Show();
        level->ShowMenu();
        level->PauseApp();
    }
}

void CGuiMenuBtn::ShowRunningLook() {
    if (btnShowMenu) btnShowMenu->Show();
    if (btnHideMenu) btnHideMenu->Hide();
}

void CGuiMenuBtn::dispose() {
    if (btnShowMenu) btnShowMenu->dispose();
    if (btnHideMenu) btnHideMenu->dispose();
    btnShowMenu.reset();
    btnHideMenu.reset();
}
