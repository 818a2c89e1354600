/*
 * Alternates between walking and standing still to strike. Leaving kNormal stops attackDue from
 * starting another strike until onEAttack restores it.
 */
#include "gameplay/creatures/CMeenScrew.h"

#include "gameplay/IBulletMng.h"

CMeenScrew::CMeenScrew(const EnemyArgs& a) : CStriker(a) {}

void CMeenScrew::init() {
    CEnemy::init();
    drawAttackTime();
    attackTimer = 0;
    beginAppearance();
}

void CMeenScrew::update(double dt) {
    if (isDisposed()) return;
    if (attackDue(dt)) {
        removeEventListeners();
        state = kAttack;
        canMove = false;  // it stands still to strike
        setAnim("Attack1");
        // The listener holds the creature weakly, so a pending animation event neither keeps it
        // alive nor reaches it once disposed.
        std::weak_ptr<CAnimObject> w = weak_from_this();
        addSpriteListener([w](const eng::SpriteEvent& ev) {
            auto self = std::static_pointer_cast<CMeenScrew>(w.lock());
            if (self && !self->isDisposed()) self->onEAttack(ev);
        });
    }
    CEnemy::update(dt);
}

void CMeenScrew::onEAttack(const eng::SpriteEvent& ev) {
    // Frame steps leave the strike running; any other phase ends it and lets the creature walk
    // again.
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
