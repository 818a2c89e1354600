#pragma once
// The pause menu: main menu, restart and continue, over a panel. It also has an exit
// question that none of its buttons opens.
#include <memory>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CYesNoPopup.h"

class CGameLevel;

class CGuiGLMenu {
public:
    CGuiGLMenu(float x, float y, eng::Group* displayGroup, CGameLevel* level);
    ~CGuiGLMenu();

    void Show();
    void Hide();
    void onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    void MainMenuBtnPressed();
    void ReplayBtnPressed();
    void ContinueBtnPressed();
    void QuitBtnPressed();
    void ExitPopup(const Value& answer);
    void dispose();

    eng::GroupPtr group;
    std::shared_ptr<eng::Image> panel;
    CButtonPtr btnMainMenu, btnReplay, btnContinue;
    CYesNoPopupPtr exitPopup;
    CGameLevel* level;

private:
    eng::Lifetime life_;
};
