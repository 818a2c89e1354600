/*
 * Runs an enemy through appearing, moving and striking. init plays "Spawn", onESpawn turns it
 * loose, update counts up to the next strike, and onEAttack adds the crack and returns it to
 * moving with a newly drawn wait. Each change of state removes the old sprite listeners before
 * setting the next sequence.
 */
#include "gameplay/CMeenScrew.h"

#include "frame/SoundData.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/IBulletMng.h"
#include "gameplay/MathRandom.h"

CMeenScrew::CMeenScrew(const EnemyArgs& a) : CEnemy(a), facesLeft_(a.flip.isBool() && a.flip.asBool()) {}

void CMeenScrew::drawAttackTime() {
    const Value t = params["Attack"];
    attackTime = mathRandom(t["minTime"].asNumber(1000), t["maxTime"].asNumber(3000));
}

void CMeenScrew::init() {
    CEnemy::init();
    drawAttackTime();
    attackTimer = 0;
    soundDeath = SoundData["WormDie"];
    defaultAnimation = "Move";
    // It stays put until onESpawn, which also builds the curve it will follow.
    canMove = false;
    spriteDir = facesLeft_ ? -1 : 1;
    setAnim("Spawn");
    state = kAppear;
    onPassEndOf<CMeenScrew>(&CMeenScrew::onESpawn);
    initLifeBar();
}

void CMeenScrew::onESpawn() {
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

void CMeenScrew::update(double dt) {
    if (isDisposed()) return;
    if (state == kNormal && (!worm_fact || worm_fact->DoesEnemiesCanAttack(float(posX), float(posY)))) {
        // The strike starts on the update after the wait is reached. With attackTime 1000 and dt
        // 16 the timer reads 1008 after 63 updates, and the 64th strikes. Where attacking is not
        // allowed the timer stands still and keeps its value.
        if (attackTimer < attackTime) {
            attackTimer += dt;
        } else {
            attackTimer = 0;
            removeEventListeners();
            state = kAttack;
            canMove = false;  // it stands still to strike
            setAnim("Attack1");
            std::weak_ptr<CAnimObject> w = weak_from_this();
            addSpriteListener([w](const eng::SpriteEvent& ev) {
                auto self = std::static_pointer_cast<CMeenScrew>(w.lock());
                if (self && !self->isDisposed()) self->onEAttack(ev);
            });
        }
    }
    CEnemy::update(dt);
}

void CMeenScrew::onEAttack(const eng::SpriteEvent& ev) {
    // Frame steps arrive as Next, and only kBlowFrame makes a crack; any other phase ends the
    // strike.
    if (ev.phase == eng::SpriteEvent::Phase::Next) {
        if (ev.frame == kBlowFrame && bullet_fact) bullet_fact->addCrack(float(posX), float(posY), nameOfClass);
        return;
    }
    removeEventListeners();
    state = kNormal;
    setAnim(defaultAnimation);
    canMove = true;
    drawAttackTime();
}
