/*
 * Keeps a weapon's charge count and reports changes to its manager through SetCount.
 */
#include "gameplay/CWeapon.h"

#include <utility>

// Members initialise in the order of their declaration, so count is read before settings is moved
// into arg.
CWeapon::CWeapon(std::string n, Manager* wpnMgr, Value settings)
    : name(std::move(n)), count(settings["count"].asNumber(0)), weaponFactory(wpnMgr), arg(std::move(settings)) {}

void CWeapon::serialize(const Value& t) const {
    t.set("class", className());
    t.set("count", count);
}

void CWeapon::SetCount(double n) {
    count = n;
    if (count == 0 && weaponFactory) weaponFactory->removeWeapon(name);
    if (weaponFactory) weaponFactory->WpnCountChanged(*this);
}

void CWeapon::DecCount(double n) {
    count -= n;
    // With 3 charges, taking 5 gives -2, which becomes 0 and sets canDelete; landing exactly on 0
    // leaves canDelete alone.
    if (count < 0) {
        count = 0;
        canDelete = true;
    }
    SetCount(count);
}

void CWeapon::Deactivate() {
    isActive = false;
    count = 0;
}
