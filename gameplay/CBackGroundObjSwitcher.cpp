/*
 * Runs a lamp through idle, tap window and final look. idleTimer counts only in the idle and final
 * states; the window itself ends with a tap or with the end of its sequence.
 */
#include "gameplay/CBackGroundObjSwitcher.h"

CBackGroundObjSwitcher::CBackGroundObjSwitcher(const EnemyArgs& a) : CBackGroundObj(a) {}

void CBackGroundObjSwitcher::update(double dt) {
    if (isDisposed() || idleTime <= 0) return;
    if (state == kIdle && tick(dt)) {
        setAnim(startAnimation);
        state = kWindow;
        onPassEndOf<CBackGroundObjSwitcher>(&CBackGroundObjSwitcher::onEIdle);
    } else if (state == kFinal && tick(dt)) {
        setAnim(defaultAnimation);
        state = kIdle;
        animatioNum = 1;
        if (callback) callback("switcherOn");
    }
}

void CBackGroundObjSwitcher::onTouch(TapEvent& e) {
    if (isDisposed() || state == kDying) return;
    // A tap that something else has taken counts here only if it pierces.
    if (state == kWindow && (!ObjectWasClicked || e.PierceShot) && isTouched(e)) doAction();
}

void CBackGroundObjSwitcher::onEIdle() {
    // The window's listener goes before "Finish" plays, so that sequence cannot end the window a
    // second time.
    removeEventListeners();
    // The window passed untapped: the light goes out.
    if (callback) callback("switcherOff");
    state = kFinal;
    setAnim("Finish");
}
