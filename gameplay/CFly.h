#pragma once
// The fly: flies its own curves over nearly the whole screen with a shadow on the ground
// below it, and at intervals strikes the glass without stopping.
#include "gameplay/CEnemy.h"

class CFly : public CEnemy {
public:
    static constexpr float kShadowDrop = 70;  // points below the fly at scale 1

    explicit CFly(const EnemyArgs& a);
    const char* className() const override { return "CFly"; }

    void init() override;
    void update(double dt) override;

    double attackTime = 0;
    double attackTimer = 0;
    bool spawned = false;

private:
    void onESpawn();
    void onEAttack();
    void drawAttackTime();

    bool facesLeft_;
};
