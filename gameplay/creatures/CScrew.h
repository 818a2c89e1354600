#pragma once
// The worm: crawls out of a fruit (or appears on its own), walks random curves in the level's
// band and, once its change time has run while some target is free, turns into a fly or a
// biter through the spawner (the kinds whose records say worms turn into them).
#include <string>

#include "gameplay/CEnemy.h"

class CScrew : public CEnemy {
public:
    explicit CScrew(const EnemyArgs& a);
    const char* className() const override { return "CScrew"; }

    void init() override;
    void update(double dt) override;
    bool isTouched(const TapEvent& e) const override;

    double flyTime = 0;
    double flyTimer = 0;
    Value soundEnemySpawn;  // the targets' sounds as they appear, by target
    bool spawned = false;

private:
    void onESpawn();
    void onETransform1();
    // Out of the appearance and onto a fresh leg from the current spot.
    void startWalking();
    void startTransform();
};
