#pragma once
// The pause button. It reacts to the touch-down alone, in an area wider than its picture.
#include <string>

#include "engine/Events.h"
#include "frame/CButton.h"
#include "frame/Value.h"

class CGameLevel;

class CGuiMenuBtn {
public:
    CGuiMenuBtn(float x, float y, CGameLevel* level, const Value& sound = Value());
    ~CGuiMenuBtn();

    // True when the touch was in its area (the button then acted).
    bool onTouch(const eng::TouchEvent& e);
    void MenuBtnPressed();
    // The running look again (after Continue in the pause menu).
    void ShowRunningLook();
    void dispose();

    CButtonPtr btnShowMenu, btnHideMenu;
    HitRect clicableArea;
    CGameLevel* level;
    Value sound;
};
