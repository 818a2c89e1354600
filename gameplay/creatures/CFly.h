#pragma once
// The fly: flies its own curves over nearly the whole screen with a shadow on the ground
// below it, and at intervals strikes the glass without stopping.
#include "gameplay/creatures/CStriker.h"

class CFly : public CStriker {
public:
    explicit CFly(const EnemyArgs& a);
    const char* className() const override { return "CFly"; }

    void init() override;
    void update(double dt) override;

private:
    void onEAttack();
};
