/*
 * Rolls a two-place composite back and forth: a tap on the body plays the numbered "Idle" sequence
 * at once, and a timer then flips curPosition and plays the "Start" sequence of the place reached.
 */
#include "gameplay/CBackGroundObjCart.h"

#include <string>

#include "engine/Engine.h"

CBackGroundObjCart::CBackGroundObjCart(const EnemyArgs& a) : CBackGroundObjectSet(a) {}

void CBackGroundObjCart::onTouchEvent(int kind) {
    if (kind == kBody) {
        setAnim("Idle" + std::to_string(curPosition + 1));
        // Each tap schedules its own stop; the timer runs on through a pause.
        std::weak_ptr<CAnimObject> w = weak_from_this();
        // The timer holds only a weak pointer, so a cart that is gone or disposed by then is left
        // alone.
        eng::engine().timers().performWithDelay(kRollMs, [w] {
            auto self = std::static_pointer_cast<CBackGroundObjCart>(w.lock());
            if (self && !self->isDisposed()) self->StopMovingAnimation();
        });
    }
    ObjectWasClicked = true;
}

void CBackGroundObjCart::StopMovingAnimation() {
    // After "Idle1" curPosition goes from 0 to 1, which gives "Start2".
    curPosition = (curPosition + 1) % 2;
    setAnim("Start" + std::to_string(curPosition + 1));
}

bool CBackGroundObjCart::blocksAttackAt(float x, float y) const {
    if (!blockAttack || isDisposed()) return false;
    TapEvent at;
    at.x = x;
    at.y = y;
    return touchedPart(at) != kNone;
}
