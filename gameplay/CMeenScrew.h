#pragma once
// The biter, in any of its four looks: walks curves in the level's band and at intervals
// stops to strike the glass; the crack comes with the blow, the ninth frame of "Attack1".
#include "gameplay/CEnemy.h"

class CMeenScrew : public CEnemy {
public:
    static constexpr int kBlowFrame = 9;

    explicit CMeenScrew(const EnemyArgs& a);
    const char* className() const override { return "CMeenScrew"; }

    void init() override;
    void update(double dt) override;

    double attackTime = 0;
    double attackTimer = 0;
    bool spawned = false;

private:
    void onESpawn();
    void onEAttack(const eng::SpriteEvent& ev);
    void drawAttackTime();

    bool facesLeft_;
};
