/*
 * Keeps one menu slot and a list of further slots, and swaps two of them when a weapon is picked.
 * The owner feeds touches through onTouch and onEnded; a button's callback passes its id to
 * GuiWeaponBtnPressed, which opens or closes the list or calls SetActiveWeapon. An open list goes
 * with a paused level, so ShowMenu and HideMenu change both together. After dispose the entry
 * points return at once.
 */
#include "gameplay/CGuiWeapon.h"

#include <algorithm>

#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/CWeapon.h"
#include "gameplay/IWeaponManager.h"
#include "gameplay/TapEvent.h"

namespace {

// Either half of a slot may be missing: the empty menu slot has no count, and the first pick moves
// it into the list.
void setShown(CGuiWeapon::Slot& s, bool shown) {
    if (s.btn) {
        if (shown) s.btn->Show();
        else s.btn->Hide();
    }
    if (s.count) s.count->isVisible = shown;
}

}  // namespace

CGuiWeapon::CGuiWeapon(float atX, float atY, CGameLevel* lvl) : x(atX), y(atY), level(lvl) {
    menu.id = kEmptyId;
    menu.btn = button(kEmptyId, y);
    // Comes last because InitGui receives this object and may add buttons, which are placed
    // relative to the menu button.
    if (level && level->weapons)
        if (auto* source = dynamic_cast<IWeaponGuiSource*>(level->weapons.get())) source->InitGui(*this);
}

CGuiWeapon::~CGuiWeapon() { dispose(); }

CButtonPtr CGuiWeapon::button(const std::string& id, float at) {
    auto b = makeButton(*sg_gui, x, at, std::string(kFolder) + id + ".png", kButtonW, kButtonH, "", 0, 0, life_,
                        [this, id] { GuiWeaponBtnPressed(id); });
    b->id = id;
    return b;
}

void CGuiWeapon::AddBtn(CWeapon& weapon) {
    if (disposed_) return;
    // Places count from 1, the menu button being above them. With y = 10 the first listed button
    // stands at (10 + 20) * 1 + 11 = 41 and the second at 71.
    const float at = ButtonY(y, int(list.size()) + 1);
    Slot s;
    s.id = weapon.name;
    s.btn = button(weapon.name, at);
    s.btn->Hide();
    s.count = NewTextWScale(Value(weapon.count).toString(), x + kCountDx, at, g_font, kCountSize);
    if (sg_gui) sg_gui->insert(s.count);
    s.count->isVisible = false;
    weapon.btn = s.btn;
    list.push_back(std::move(s));
}

void CGuiWeapon::GuiWeaponBtnPressed(const std::string& id) {
    if (disposed_) return;
    ObjectWasClicked = true;
    // The role is looked up at the time of the press, since a swap may have put this button in the
    // menu or taken it out.
    if (id != menu.id) {
        SetActiveWeapon(id);
    } else if (isOpen) {
        HideMenu();
    } else {
        ShowMenu();
    }
}

void CGuiWeapon::SetActiveWeapon(const std::string& id) {
    if (disposed_) return;
    auto it = std::find_if(list.begin(), list.end(), [&](const Slot& s) { return s.id == id; });
    if (it == list.end()) return;
    // Whole slots swap, so a button keeps the id its callback captured and its own count. With A
    // in the menu and B, C listed, picking C gives C in the menu and B, A listed.
    std::swap(menu, *it);
    place(menu, y);
    place(*it, ButtonY(y, int(it - list.begin()) + 1));
    if (menu.btn) menu.btn->Show();
    if (menu.count) menu.count->isVisible = false;  // counts show in the list only
    setShown(*it, isOpen);
    // The release that chose it closes the list once every button has had it.
    chosen_ = menu.btn;
    if (level && level->weapons) level->weapons->ActivateWeapon(id);
}

void CGuiWeapon::RemoveBtn(const CButtonPtr& button) {
    if (disposed_ || !button) return;
    auto it = std::find_if(list.begin(), list.end(), [&](const Slot& s) { return s.btn == button; });
    if (it == list.end()) return;
    // Taken out before the erase, which would otherwise destroy the slot while its button still
    // has to be hidden and disposed.
    Slot gone = std::move(*it);
    list.erase(it);
    gone.btn->Hide();
    gone.btn->dispose();
    if (gone.count) gone.count->removeSelf();
    placeList();
    if (list.empty() && menu.btn) menu.btn->Hide();
}

void CGuiWeapon::place(Slot& slot, float at) const {
    if (slot.btn) slot.btn->SetXY(x, at);
    if (slot.count) {
        slot.count->x = x + kCountDx;
        slot.count->y = at;
    }
}

void CGuiWeapon::placeList() {
    for (size_t i = 0; i < list.size(); ++i) place(list[i], ButtonY(y, int(i) + 1));
}

void CGuiWeapon::showList(bool shown) {
    for (Slot& s : list) setShown(s, shown);
}

void CGuiWeapon::ShowMenu() {
    if (disposed_) return;
    showList(true);
    isOpen = true;
    if (level) level->PauseApp();
}

void CGuiWeapon::HideMenu() {
    if (disposed_) return;
    showList(false);
    isOpen = false;
    if (level) level->ResumeApp();
}

bool CGuiWeapon::onTouch(const eng::TouchEvent& e) {
    if (disposed_) return false;
    bool pressed = menu.btn && menu.btn->onTouch(e);
    // A closed list gets no touches. In an open one the loop goes on after a hit, so each listed
    // button sees the touch.
    if (isOpen)
        for (Slot& s : list)
            if (s.btn && s.btn->onTouch(e)) pressed = true;
    return pressed;
}

void CGuiWeapon::onEnded(const eng::TouchEvent& e) {
    if (disposed_) return;
    // The buttons that get the release are those of now: a release may open the list or move
    // buttons between the menu and the list.
    std::vector<CButtonPtr> targets{menu.btn};
    if (isOpen)
        for (const Slot& s : list) targets.push_back(s.btn);
    // A direct SetActiveWeapon call outside a release also sets chosen_; that older pick must not
    // close the list now.
    chosen_.reset();
    for (const CButtonPtr& b : targets) {
        // A callback may dispose the selector in mid-walk; the copied pointers keep the remaining
        // buttons alive until the loop leaves.
        if (disposed_) return;
        if (b) b->onEnded(e);
    }
    if (chosen_ && !disposed_) {
        chosen_.reset();
        HideMenu();
    }
}

void CGuiWeapon::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The menu slot joins the list so that one loop releases both; menu then starts over as an
    // empty slot.
    list.push_back(std::move(menu));
    for (Slot& s : list) {
        if (s.btn) s.btn->dispose();
        if (s.count) s.count->removeSelf();
    }
    list.clear();
    menu = Slot{};
    chosen_.reset();
}
