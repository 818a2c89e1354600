#pragma once
// What the level needs of its weapons (CWeaponManager). A test may set `make` to put a
// stand-in in its place.
#include <functional>
#include <memory>
#include <string>

#include "engine/Events.h"
#include "gameplay/TapEvent.h"

class CGameLevel;
class CGuiWeapon;

class IWeaponManager {
public:
    virtual ~IWeaponManager() = default;
    virtual void Update(double dt) = 0;
    // True when the weapons took the tap; an armed thumb strike widens `e` instead.
    virtual bool onTouch(const eng::TouchEvent& touch, TapEvent& e) = 0;
    virtual void onEnded(const eng::TouchEvent& touch) = 0;
    // Arms the weapon of that name (the shield is spent at once instead).
    virtual void ActivateWeapon(const std::string& name) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void dispose() = 0;
    virtual void refreshButtons() = 0;

    static inline std::function<std::shared_ptr<IWeaponManager>(CGameLevel&)> make;
};

// A manager that fills the weapon selector (CGuiWeapon) with its weapons' buttons. The level's
// manager shows its own column of buttons and has none of this; the selector then stays empty.
class IWeaponGuiSource {
public:
    virtual ~IWeaponGuiSource() = default;
    virtual void InitGui(CGuiWeapon& gui) = 0;
};
