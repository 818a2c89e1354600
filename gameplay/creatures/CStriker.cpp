/*
 * Holds the appearance and the strike timer that the fly and the biter share.
 */
#include "gameplay/creatures/CStriker.h"

#include "gameplay/CEnemyFactory.h"
#include "gameplay/MathRandom.h"

CStriker::CStriker(const EnemyArgs& a) : CEnemy(a) {}

void CStriker::drawAttackTime() {
    const Value t = params["Attack"];
    attackTime = mathRandom(t["minTime"].asNumber(1000), t["maxTime"].asNumber(3000));
}

void CStriker::beginAppearance() {
    defaultAnimation = "Move";
    canMove = false;
    faceAsMade();
    setAnim("Spawn");
    state = kAppear;
    onPassEndOf<CStriker>(&CStriker::onESpawn);
    initLifeBar();
}

void CStriker::onESpawn() {
    // A second end of the appearance must not restart the path or reset a strike's state.
    if (spawned) return;
    removeEventListeners();
    state = kNormal;
    setAnim(defaultAnimation);
    canMove = true;
    if (moveCtrl) {
        moveCtrl->buildCurve();
        moveCtrl->RecalcBorder();
    }
    spawned = true;
}

bool CStriker::attackDue(double dt) {
    // Where striking is not allowed the wait pauses and keeps its count.
    if (state != kNormal || (worm_fact && !worm_fact->DoesEnemiesCanAttack(float(posX), float(posY)))) return false;
    // With a wait of 1000 and steps of 400 the timer reaches 1200 on the third call, and the
    // fourth returns true.
    if (attackTimer < attackTime) {
        attackTimer += dt;
        return false;
    }
    attackTimer = 0;
    return true;
}
