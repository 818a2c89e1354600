#pragma once
// The older weapon class: a named weapon with a charge count that tells its manager when the
// count changes and when it runs out. The game's weapons do not use it.
#include <memory>
#include <string>

#include "engine/Events.h"
#include "frame/CButton.h"
#include "frame/Value.h"

class CWeapon {
public:
    // What a weapon tells the manager that holds it.
    class Manager {
    public:
        virtual ~Manager() = default;
        virtual void removeWeapon(const std::string& name) = 0;
        virtual void WpnCountChanged(CWeapon& weapon) = 0;
    };

    // `arg`: the weapon's settings, whose `count` is its charges to start with; `wpnMgr` may
    // be null, and then nobody is told.
    CWeapon(std::string name, Manager* wpnMgr, Value arg);
    virtual ~CWeapon() = default;
    CWeapon(const CWeapon&) = delete;
    CWeapon& operator=(const CWeapon&) = delete;

    virtual const char* className() const { return "CWeapon"; }
    // Writes `class` (the class name) and `count` into t.
    void serialize(const Value& t) const;
    virtual void Update(double /*dt*/) {}
    virtual void onTouch(const eng::TouchEvent& /*e*/) {}
    // The count becomes n; at 0 the manager removes the weapon; then it is told of the count.
    void SetCount(double n);
    // The count drops by n; a drop below 0 stops at 0 and marks the weapon for deletion.
    void DecCount(double n = 1);
    void Activate() { isActive = true; }
    // Also empties the weapon, without telling the manager.
    void Deactivate();

    std::string name;
    double count = 0;  // a number as the settings keep it
    Manager* weaponFactory = nullptr;
    Value arg;
    int state = 1;
    bool isActive = false;
    bool canDelete = false;
    // Its button in the weapon selector (CGuiWeapon), which owns the button.
    std::weak_ptr<CButton> btn;
};
