#pragma once
// What the fly and the biter share: they appear, then move on, and strike the glass once
// their drawn attack time has passed while striking is allowed where they are.
#include "gameplay/CEnemy.h"

class CStriker : public CEnemy {
public:
    explicit CStriker(const EnemyArgs& a);

    double attackTime = 0;
    double attackTimer = 0;
    bool spawned = false;

protected:
    // Draws the next wait from the entry's "Attack" span.
    void drawAttackTime();
    // The end of construction: the appearance plays, then onESpawn starts the move.
    void beginAppearance();
    // Counts the wait while the creature moves and may strike here; true when a strike
    // starts now (the wait begins again from 0).
    bool attackDue(double dt);

private:
    void onESpawn();
};
