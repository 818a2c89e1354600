#pragma once
// The death overlay: a puff drawn above every layer over a dying object; when its pass ends
// the dying object is removed. Registered in the level's pool so that a level that goes
// first takes it down with itself.
#include <memory>
#include <string>

#include "anim/CAnimObject.h"

class CEnemy;
class CGameLevel;

class CDeathAnimObj : public CAnimObject {
public:
    static std::shared_ptr<CDeathAnimObj> create(const std::shared_ptr<CEnemy>& dying);

    CDeathAnimObj(const std::shared_ptr<CEnemy>& dying, double x, double y);
    const char* className() const override { return "CDeathAnimObj"; }

    void Update(double dt) { (void)dt; }
    void regInLvl(CGameLevel* level);
    void unregInLvl(CGameLevel* level);
    void removeEventListeners() { removeSpriteListeners(); }
    void dispose() override;

    std::weak_ptr<CEnemy> enemyPtr;
    std::string index;
    CGameLevel* lvl_handle = nullptr;

    // End of the puff: removes the dying object, then itself.
    void onDeath();
};
