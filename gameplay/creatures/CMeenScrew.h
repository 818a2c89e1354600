#pragma once
// The biter, in any of its four looks: walks curves in the level's band and at intervals
// stops to strike the glass; the crack comes with the blow, the ninth frame of "Attack1".
#include "gameplay/creatures/CStriker.h"

class CMeenScrew : public CStriker {
public:
    static constexpr int kBlowFrame = 9;

    explicit CMeenScrew(const EnemyArgs& a);
    const char* className() const override { return "CMeenScrew"; }

    void init() override;
    void update(double dt) override;

private:
    void onEAttack(const eng::SpriteEvent& ev);
};
