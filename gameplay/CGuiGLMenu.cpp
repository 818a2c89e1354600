/*
 * Puts three buttons and a panel in one group, hidden at first, and turns presses into a change of
 * game state or a resumed level. Show and Hide only switch the group's visibility; pausing is left
 * to whoever opens the menu. While the exit question exists it takes the touches alone, otherwise
 * they are offered to the buttons in turn.
 */
#include "gameplay/CGuiGLMenu.h"

#include "engine/Engine.h"
#include "frame/CGameStateManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/CGuiMenuBtn.h"

CGuiGLMenu::CGuiGLMenu(float x, float y, eng::Group* displayGroup, CGameLevel* lvl) : level(lvl) {
    (void)x;
    (void)y;
    group = eng::display::newGroup(displayGroup);
    group->isVisible = false;
    eng::Group* g = group.get();
    panel = placeSprite(g, "Gui/Pop-up-in-game.png", 413, 245, 33.5f, 37.5f);
    btnMainMenu = makeButton(*g, 172, 105, "Gui/main_menu.png", 136, 30, "Gui/main_menu.png", 122, 27, life_,
                             [this] { MainMenuBtnPressed(); });
    btnReplay = makeButton(*g, 163, 155, "Gui/restart.png", 154, 32, "Gui/restart.png", 139, 29, life_,
                           [this] { ReplayBtnPressed(); });
    btnContinue = makeButton(*g, 189, 205, "Gui/Continue.png", 102, 31, "Gui/Continue_press.png", 92, 28, life_,
                             [this] { ContinueBtnPressed(); });
}

CGuiGLMenu::~CGuiGLMenu() { dispose(); }

void CGuiGLMenu::Show() {
    if (group) group->isVisible = true;
}

void CGuiGLMenu::Hide() {
    if (group) group->isVisible = false;
}

void CGuiGLMenu::onTouch(const eng::TouchEvent& e) {
    if (exitPopup) {
        exitPopup->onTouch(e);
        return;
    }
    // dispose resets these members, so the copy keeps a button alive until its own call returns,
    // even if the press leads there.
    for (auto* b : {&btnMainMenu, &btnReplay, &btnContinue})
        if (auto keep = *b) keep->onTouch(e);
}

void CGuiGLMenu::onEnded(const eng::TouchEvent& e) {
    // ExitPopup resets the member, so the copy keeps the popup alive if the answer arrives during
    // this call.
    if (auto popup = exitPopup) {
        popup->onEnded(e);
        return;
    }
    for (auto* b : {&btnMainMenu, &btnReplay, &btnContinue})
        if (auto keep = *b) keep->onEnded(e);
}

void CGuiGLMenu::MainMenuBtnPressed() {
    Hide();
    if (gsMgr) gsMgr->SetState("MainMenu");
}

void CGuiGLMenu::ReplayBtnPressed() {
    Hide();
    if (gsMgr) gsMgr->SetState("Gameplay", Value::table({{"action", "current"}}));
}

void CGuiGLMenu::ContinueBtnPressed() {
    Hide();
    if (!level) return;
    level->ResumeApp();
    // The pause button was not the one pressed here, so its look has to be put back separately.
    if (level->GuiMenuBtn) level->GuiMenuBtn->ShowRunningLook();
}

void CGuiGLMenu::QuitBtnPressed() {
    CYesNoPopup::Params p;
    p.x = 30;
    p.y = 0;
    p.background = spritesPath + "GS_MainMenu/PopUpExit_Background.png";
    p.backgroundW = 405;
    p.backgroundH = 307;
    p.text = spritesPath + "GS_MainMenu/PopUpExit_Text.png";
    p.textX = 70;
    p.textY = 60;
    p.textW = 262;
    p.textH = 110;
    p.yes = spritesPath + "GS_MainMenu/PopUpExit_yes";
    p.YesX = 60;
    p.YesY = 170;
    p.YesW = 132;
    p.YesH = 72;
    p.no = spritesPath + "GS_MainMenu/PopUpExit_no";
    p.NoX = 210;
    p.NoY = 170;
    p.NoW = 132;
    p.NoH = 72;
    p.handle = life_.weak();
    // Bound to life_, which dispose resets before it disposes the popup.
    p.callback = life_.guard([this](CYesNoPopup&, const Value& answer) { ExitPopup(answer); });
    exitPopup = CYesNoPopup::create(p);
}

void CGuiGLMenu::ExitPopup(const Value& answer) {
    if (exitPopup) {
        exitPopup->dispose();
        exitPopup.reset();
    }
    // The question is closed whatever the answer was, but only a boolean true quits: nil, false or
    // a value of another type just returns to the menu.
    if (answer.isBool() && answer.asBool()) {
        if (g_rateMgr) g_rateMgr->CorrectExit();
        eng::engine().quit();
    }
}

void CGuiGLMenu::dispose() {
    life_.reset();
    if (exitPopup) exitPopup->dispose();
    exitPopup.reset();
    for (auto* b : {&btnMainMenu, &btnReplay, &btnContinue}) {
        if (*b) (*b)->dispose();
        b->reset();
    }
    removeDisplay(panel);
    // The group goes last because it is the parent of the panel and the buttons.
    removeDisplay(group);
}
