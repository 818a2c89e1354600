/*
 * Drives the fly through three phases chained by animation pass ends. init replaces the base
 * class's movement with its own curve and plays the spawn, onESpawn frees the fly to move, and
 * update counts attackTimer up to attackTime before starting a strike. onEAttack ends the strike,
 * draws the next interval and leaves a crack at the fly's position. Spawn and strike share
 * kAppear, so the attack timer stands still during both.
 */
#include "gameplay/CFly.h"

#include "frame/BaseLib.h"
#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "frame/SoundData.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/IBulletMng.h"
#include "gameplay/MathRandom.h"

CFly::CFly(const EnemyArgs& a) : CEnemy(a), facesLeft_(a.flip.isBool() && a.flip.asBool()) {}

// Milliseconds until the next strike, drawn between minTime and maxTime; a missing number falls
// back to 1000 or 3000.
void CFly::drawAttackTime() {
    const Value t = params["Attack"];
    attackTime = mathRandom(t["minTime"].asNumber(1000), t["maxTime"].asNumber(3000));
}

void CFly::init() {
    CEnemy::init();
    drawAttackTime();
    attackTimer = 0;
    soundDeath = SoundData["FlyDie"];
    // A fly keeps to its own wide band and never escapes, not even as a split copy.
    if (moveCtrl) moveCtrl->dispose();
    const Value border = Value::table({{"top", 10}, {"bottom", 10}, {"left", 10}, {"right", 10}});
    moveCtrl = std::make_unique<CCurve>(this, border, speed, 0);
    moveCtrl->buildCurve();
    moveCtrl->RecalcBorder();

    shadow = newImageRectx2fullParam(sg_shadows.get(), spritesPath + "fly_shadow.png", eng::Base::Resource, 40, 14);
    if (shadow) {
        shadow->x = float(posX);
        shadow->y = float(posY + kShadowDrop);
        shadow->xScale = shadow->yScale = float(depthScale());
    }

    defaultAnimation = "Move";
    canMove = false;
    spriteDir = facesLeft_ ? -1 : 1;
    setAnim("Spawn");
    state = kAppear;
    onPassEndOf<CFly>(&CFly::onESpawn);
    initLifeBar();
}

void CFly::onESpawn() {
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

void CFly::update(double dt) {
    if (isDisposed()) return;
    // Where the spawner forbids attacks the timer holds its value, so the count goes on from there
    // once the fly is back in range.
    if (state == kNormal && (!worm_fact || worm_fact->DoesEnemiesCanAttack(float(posX), float(posY)))) {
        if (attackTimer < attackTime) {
            attackTimer += dt;
        } else {
            attackTimer = 0;
            // The old pass-end handler goes before the strike's own is set.
            removeEventListeners();
            state = kAppear;  // striking; it flies on meanwhile
            setAnim("AttacksMallet");
            onPassEndOf<CFly>(&CFly::onEAttack);
        }
    }
    CEnemy::update(dt);
}

void CFly::onEAttack() {
    removeEventListeners();
    state = kNormal;
    setAnim(defaultAnimation);
    drawAttackTime();
    if (bullet_fact) bullet_fact->addCrack(float(posX), float(posY), nameOfClass);
}
