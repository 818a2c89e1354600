#pragma once
// The weapon selector: a menu button showing the chosen weapon that opens a drop-down list of
// the other weapons' buttons, each with its charges beside it, and hands the one picked to the
// weapon manager. The level shows its weapons as a column of buttons of their own instead and
// never builds it. Like the level's other widgets it takes the touches its owner forwards.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"

class CGameLevel;
class CWeapon;

class CGuiWeapon {
public:
    static constexpr float kButtonW = 14, kButtonH = 22;
    static constexpr float kCountDx = 20;
    static constexpr float kCountSize = 20;
    static constexpr const char* kFolder = "Gui/Weapons/";
    static constexpr const char* kEmptyId = "Empty";

    // The menu button alone, closed, then whatever buttons the level's weapon manager adds
    // (nothing when it cannot fill a selector).
    CGuiWeapon(float x, float y, CGameLevel* level);
    ~CGuiWeapon();
    CGuiWeapon(const CGuiWeapon&) = delete;
    CGuiWeapon& operator=(const CGuiWeapon&) = delete;

    // A hidden button for the weapon at the end of the list, with its hidden count; the weapon
    // keeps a reference to the button.
    void AddBtn(CWeapon& weapon);
    // A release on a button: the menu button opens or closes the list, another one is chosen.
    void GuiWeaponBtnPressed(const std::string& id);
    // The listed button of that id and the menu button swap places and roles, and the manager
    // arms its weapon.
    void SetActiveWeapon(const std::string& id);
    // Takes a listed button out, the ones below it moving up; without any left the menu
    // button hides too. A button the list does not hold is left alone.
    void RemoveBtn(const CButtonPtr& button);
    // Shows or hides the list with its counts, pausing or resuming the level.
    void ShowMenu();
    void HideMenu();
    // True when the touch pressed one of its buttons.
    bool onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    void dispose();

    // Where the index-th listed button (from 1) stands, below a menu button at y.
    static float ButtonY(float y, int index) { return (y + 20) * float(index) + 11; }

    struct Slot {
        CButtonPtr btn;
        std::shared_ptr<eng::Text> count;  // none for the empty menu button
        std::string id;
    };
    Slot menu;
    std::vector<Slot> list;
    bool isOpen = false;
    float x = 0, y = 0;
    CGameLevel* level = nullptr;

private:
    // A button of this selector, in the interface group, at (x, at).
    CButtonPtr button(const std::string& id, float at);
    void place(Slot& slot, float at) const;
    void placeList();
    void showList(bool shown);
    CButtonPtr chosen_;  // picked by the release being handled
    bool disposed_ = false;
    eng::Lifetime life_;
};
