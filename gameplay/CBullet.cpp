/*
 * Starts a flight as a transition and lets the sprite sequence, not the transition, decide when it
 * lands. Landing and being tapped away both set isDead, which blocks the other outcome and tells
 * the manager to drop the object at its next update.
 */
#include "gameplay/CBullet.h"

#include "anim/CAnimFactory.h"
#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "gameplay/CBulletMng.h"

CBullet::CBullet(float x, float y, float toX, float toY, CBulletMng* manager)
    : CAnimObject("aoAttack", g_af.get(), x, y, kAnimSpeed, Value(true)), endX(toX), endY(toY), bm(manager) {}

std::shared_ptr<CBullet> CBullet::create(float x, float y, float endX, float endY, CBulletMng* bm) {
    auto b = std::make_shared<CBullet>(x, y, endX, endY, bm);
    if (bm) b->kills = bm->kills;
    b->launch();
    return b;
}

void CBullet::launch() {
    if (!sprite) {
        // The set has no art at this picture scale: nothing to see, so nothing to land.
        isDead = true;
        return;
    }
    setScale(kStartScale);
    setAnim(endX > posX ? "MoveRight" : "MoveLeft");
    rotCount = 1;
    const double flight = (bm ? bm->rotTime : CBulletMng::kRotTime) * rotCount;
    // The target scale is divided by the global picture scale: with g_scale 2 the flight ends at
    // 0.25.
    const double s = kEndScale / (g_scale == 0 ? 1 : g_scale);
    trans = newTransition(sprite, {.x = endX,
                                   .y = endY,
                                   .xScale = s * -spriteDir,
                                   .yScale = s,
                                   .time = flight});
    // The listener must not own the bullet, or the sprite would keep its own owner alive.
    std::weak_ptr<CAnimObject> w = weak_from_this();
    addSpriteListener([w](const eng::SpriteEvent& e) {
        if (e.phase != eng::SpriteEvent::Phase::Loop) return;
        if (auto self = w.lock()) static_cast<CBullet&>(*self).onLoop();
    });
}

void CBullet::onLoop() {
    if (isDead) return;
    // With rotCount 1 the test is 0 < 0, so the first loop already lands.
    if (rotatedCount < rotCount - 1) {
        ++rotatedCount;
        return;
    }
    removeSpriteListeners();
    if (sprite) sprite->isVisible = false;
    isDead = true;
    // The crack goes to the stored target, wherever the sprite is at that moment.
    if (bm) bm->addCrack(float(endX), float(endY), "Mallet");
}

bool CBullet::isTouched(float x, float y) const {
    return sprite && isSpriteCollided(x, y, *sprite, kTouchMargin, kTouchMargin);
}

void CBullet::onTouch(TapEvent& e) {
    if (isDead) return;
    if ((ObjectWasClicked && !e.PierceShot) || !isTouched(e.x, e.y)) return;
    // The flight stops first, so a mallet that was tapped away does not travel on.
    cancelTransition(trans);
    if (bm) bm->addLightning(e.x, e.y);
    removeSpriteListeners();
    // Marks the tap as taken, so the manager's loop offers a plain tap to no further mallet.
    ObjectWasClicked = true;
    isDead = true;
    reportKill(kills, {KillKind::named(className()), ""});
}

void CBullet::dispose() {
    cancelTransition(trans);
    trans.reset();
    if (sprite) sprite->pause();
    removeSpriteListeners();
    CAnimObject::dispose();
}
