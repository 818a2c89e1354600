#pragma once
// A placed bomb: its fuse burns for two seconds on the run clock, then it swells into the
// "boom" sequence and, 200 ms into it, blasts every object of the spawner within 100 points
// for 5 life points each. The blast goes straight to the spawner: it is not a tap of the
// player, so it reaches no thrown object and books no missed tap.
#include <memory>
#include <string>

#include "anim/CAnimObject.h"

class CWeaponManager;

class CBomb : public CAnimObject {
public:
    enum Mode { kFuse = 1, kExploding = 2, kDone = 3 };
    static constexpr double kFuseMs = 2000;
    static constexpr double kBlastDelayMs = 200;
    static constexpr float kBlastRadius = 100;
    static constexpr double kBlastDamage = 5;

    // Lit at once; the caller puts the sprite into its display group.
    static std::shared_ptr<CBomb> create(float x, float y, CWeaponManager* weaponFactory);
    CBomb(float x, float y, CWeaponManager* weaponFactory);
    const char* className() const override { return "CBomb"; }

    void Update(double dt);
    void MakeDamage();
    void removeEventListeners() { removeSpriteListeners(); }
    void dispose() override;

    int mode = kFuse;
    double startTime = 0;
    double timeDelay = kFuseMs;
    std::string name;
    CWeaponManager* weaponFactory = nullptr;

private:
    void light();
    void onBoomEnd();
};

using CBombPtr = std::shared_ptr<CBomb>;
