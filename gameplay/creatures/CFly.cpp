/*
 * Runs the fly's loop of flying and striking on top of the shared striker code. The appearance
 * hands over to normal flight, update asks attackDue whether a strike starts, and onEAttack ends
 * it and draws the next wait.
 */
#include "gameplay/creatures/CFly.h"

#include "frame/BaseLib.h"
#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "gameplay/IBulletMng.h"

CFly::CFly(const EnemyArgs& a) : CStriker(a) {}

void CFly::init() {
    CEnemy::init();
    drawAttackTime();
    attackTimer = 0;
    // A fly keeps to its own wide band and never escapes, not even as a split copy.
    if (moveCtrl) moveCtrl->dispose();
    const Value border = Value::table({{"top", 10}, {"bottom", 10}, {"left", 10}, {"right", 10}});
    // Replaces whatever controller CEnemy::init left; the margins here are 10 on each side.
    moveCtrl = std::make_unique<CCurve>(this, border, speed, 0);
    moveCtrl->buildCurve();
    moveCtrl->RecalcBorder();

    shadow = newImageRectx2fullParam(sg_shadows.get(), spritesPath + "fly_shadow.png", eng::Base::Resource, 40, 14);
    if (shadow) {
        shadow->x = float(posX);
        shadow->y = float(posY + kShadowDrop);
        shadow->xScale = shadow->yScale = float(depthScale());
    }

    beginAppearance();
}

void CFly::update(double dt) {
    if (isDisposed()) return;
    if (attackDue(dt)) {
        removeEventListeners();
        // Any state but kNormal also makes attackDue return false, so no second strike can begin
        // during this one.
        state = kAppear;  // striking; it flies on meanwhile
        setAnim("AttacksMallet");
        onPassEndOf<CFly>(&CFly::onEAttack);
    }
    CEnemy::update(dt);
}

void CFly::onEAttack() {
    removeEventListeners();
    state = kNormal;
    setAnim(defaultAnimation);
    drawAttackTime();
    // The crack lands where the fly is when the animation ends, not where the strike began.
    if (bullet_fact) bullet_fact->addCrack(float(posX), float(posY), nameOfClass);
}
