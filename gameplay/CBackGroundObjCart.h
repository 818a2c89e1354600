#pragma once
// The cart: a composite (body and wheels) that rolls between two places, one roll per tap
// on its body. Creatures cannot strike through it.
//
// Sequences, each under the body's and the wheels' own names: "Start" at first, then tap
// after tap "Idle1" (rolling to the second place), "Start2", "Idle2" (rolling back),
// "Start1", ... The level's `moving` entries of "Idle1" and "Idle2" do the rolling.
#include "gameplay/CBackGroundObjectSet.h"

class CBackGroundObjCart : public CBackGroundObjectSet {
public:
    static constexpr double kRollMs = 500;  // from a tap to the standing look at the other place

    explicit CBackGroundObjCart(const EnemyArgs& a);
    const char* className() const override { return "CBackGroundObjCart"; }

    void onTouchEvent(int kind) override;
    bool blocksAttackAt(float x, float y) const override;
    void StopMovingAnimation();

    int curPosition = 0;    // 0: the first place, 1: the second
    bool blockAttack = true;
};
