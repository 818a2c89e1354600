/*
 * Passes each sequence on to the parts before playing it on the object itself, and sorts taps into
 * body and part hits for onTouchEvent. The parts are held weakly, so each use first checks that
 * the part still exists and is not disposed.
 */
#include "gameplay/CBackGroundObjectSet.h"

#include "frame/BaseLib.h"
#include "gameplay/CEnemyFactory.h"

CBackGroundObjectSet::CBackGroundObjectSet(const EnemyArgs& a) : CBackGroundObj(a) {}

void CBackGroundObjectSet::init() {
    // The spawner names the parts it built; they are already in its list.
    if (worm_fact && objects.isTable())
        for (size_t i = 1; i <= objects.length(); ++i)
            if (CEnemyPtr part = worm_fact->findByName(objects[int(i)].asString())) parts.push_back(part);
    // The parts are collected first: a sequence that the base class starts through setAnim reaches
    // only the parts already listed.
    CBackGroundObj::init();
}

void CBackGroundObjectSet::setAnim(const std::string& s) {
    for (const auto& w : parts)
        if (auto part = w.lock(); part && !part->isDisposed()) part->setAnim(s);
    CBackGroundObj::setAnim(s);
}

int CBackGroundObjectSet::touchedPart(const TapEvent& e) const {
    // The body is tested first, so a point inside both widened boxes gives kBody.
    if (sprite && isSpriteCollided(e.x, e.y, *sprite, kTouchMargin, kTouchMargin)) return kBody;
    for (const auto& w : parts) {
        auto part = w.lock();
        if (part && !part->isDisposed() && part->sprite &&
            isSpriteCollided(e.x, e.y, *part->sprite, kTouchMargin, kTouchMargin))
            return kPart;
    }
    return kNone;
}

void CBackGroundObjectSet::onTouch(TapEvent& e) {
    if (isDisposed() || state == kDying) return;
    if (ObjectWasClicked && !e.PierceShot) return;
    if (const int kind = touchedPart(e); kind != kNone) onTouchEvent(kind);
}

void CBackGroundObjectSet::onTouchEvent(int kind) {
    (void)kind;
    ObjectWasClicked = true;
}
