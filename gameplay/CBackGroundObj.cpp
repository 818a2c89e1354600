/*
 * Runs a piece of scenery that plays animations by an idle timer, by taps or by both, as
 * backObjType selects. update starts a timed action or opens a window for tapping, and onTouch
 * leads to doAction, which plays the next finish animation and reports to the factory. The
 * handlers set with onPassEndOf bring the object back to idle or on to its final state. They
 * decide by state, so state and the pending handlers must change together.
 */
#include "gameplay/CBackGroundObj.h"

#include <algorithm>

#include "frame/CAudioManager.h"
#include "gameplay/CEnemyFactory.h"

CBackGroundObj::CBackGroundObj(const EnemyArgs& a) : CEnemy(a) {
    const Value& e = a.entry;
    idleTime = e["idleTime"].asNumber(0);
    backObjType = e["backObjType"].asInt(0);
    startAnimation = e["startAnimation"].isString() ? e["startAnimation"].asString() : "";
    const Value list = e["finishAnimation"];
    // The list counts from 1 and the vector from 0. Reading stops at the first missing number.
    if (list.isTable())
        for (size_t i = 1; i <= list.length(); ++i) finishAnimation.push_back(list[int(i)].asString());
    actionSound = e["actionSound"];
    moving = e["moving"].isTable() ? e["moving"] : Value::table();
    objects = e["objects"];
    lower = e["lower"];
    bottomY = e["bottomY"];
}

void CBackGroundObj::init() {
    // Scenery keeps its drawn size: no depth scale, no life bar, no path.
    speed = 0;
    CEnemy::init();
    state = kIdle;
    if (worm_fact && !callback) {
        // The callback holds the factory by plain pointer, so the factory must outlive any call of
        // it.
        CEnemyFactory* f = worm_fact;
        callback = [f](const std::string& message) { f->finishedBGObjAnimation(message); };
    }
}

// Moves are looked up by the bare suffix, the animation by name plus suffix. A move without a time
// gets 0, for which newTransition returns null, so the sprite stays put.
void CBackGroundObj::setAnim(const std::string& s) {
    if (!sprite) return;
    const Value move = moving[s];
    if (move.isTable()) {
        // A new move takes over from one still running, so two never pull at the sprite.
        cancelTransition(trans);
        TransitionParams p;
        p.time = move["time"].asNumber(0);
        if (move["x"].isNumber()) p.x = move["x"].asNumber();
        if (move["y"].isNumber()) p.y = move["y"].asNumber();
        // Without a rotation the object keeps the one it has.
        if (move["rotation"].isNumber()) p.rotation = move["rotation"].asNumber();
        trans = newTransition(sprite, std::move(p));
    }
    CEnemy::setAnim(name + s);
}

void CBackGroundObj::dispose() {
    // The engine keeps a started tween alive, so resetting the pointer alone would not stop it.
    cancelTransition(trans);
    trans.reset();
    CEnemy::dispose();
}

std::string CBackGroundObj::nextAction() const {
    // Also protects the clamp below, which needs an upper bound of at least 1.
    if (finishAnimation.empty()) return "Action";
    // A list shorter than the actions asked of it repeats its last entry.
    const size_t i = size_t(std::clamp(animatioNum, 1, int(finishAnimation.size())));
    return finishAnimation[i - 1];
}

// Time past the limit is dropped: with idleTime 1000, a timer at 990 plus 30 restarts at 0, not
// 20.
bool CBackGroundObj::tick(double dt) {
    idleTimer += dt;
    if (idleTimer < idleTime) return false;
    idleTimer = 0;
    return true;
}

void CBackGroundObj::update(double dt) {
    // An idleTime of 0 or less turns off everything timed, so types 3 and 4 then never open their
    // window.
    if (isDisposed() || idleTime <= 0) return;
    switch (backObjType) {
        case 1:
            // tick comes second, so the idle time advances only in the waiting state.
            if (state == kIdle && tick(dt)) {
                setAnim(nextAction());
                state = kAction;
                onPassEndOf<CBackGroundObj>(&CBackGroundObj::onEIdle);
            }
            break;
        case 3:
        case 4:
            if (state == kIdle && tick(dt)) {
                setAnim(startAnimation);
                state = kWindow;
                onPassEndOf<CBackGroundObj>(&CBackGroundObj::onEIdle);
            } else if (backObjType == 4 && state == kFinal && tick(dt)) {
                setAnim(defaultAnimation);
                state = kIdle;
                animatioNum = 1;
            }
            break;
        default:
            break;
    }
}

void CBackGroundObj::onTouch(TapEvent& e) {
    if (isDisposed() || state == kDying) return;
    const bool open = (backObjType == 2 && state == kIdle) ||
                      ((backObjType == 3 || backObjType == 4) && state == kWindow);
    // ObjectWasClicked, set by doAction, keeps further objects from opening unless the shot
    // pierces.
    if (open && (!ObjectWasClicked || e.PierceShot) && isTouched(e)) doAction();
}

void CBackGroundObj::doAction() {
    // The window's end no longer counts.
    removeEventListeners();
    if (g_AudioManager && !actionSound.isNil() && !(actionSound.isNumber() && actionSound.asNumber() == 0))
        g_AudioManager->playSound(actionSound);
    setAnim(nextAction());
    state = kAction;
    onPassEndOf<CBackGroundObj>(&CBackGroundObj::onEAction);
    ObjectWasClicked = true;
    // Keep this object through the report: the level may end at once.
    auto self = shared_from_this();
    if (worm_fact) worm_fact->preRemoveEnemy(KillKind::named(className()), "");
}

void CBackGroundObj::afterAction() {
    if (!finishAnimation.empty()) {
        ++animatioNum;
        // With three entries and the counter at 1, two actions play entries 1 and 2; the counter
        // then reaches 3 and entry 3 stays as the final look. With a single entry the counter goes
        // from 1 to 2 and misses the size, so that entry repeats.
        if (animatioNum == int(finishAnimation.size())) {
            state = kFinal;
            setAnim(finishAnimation.back());
            return;
        }
    }
    state = kIdle;
    setAnim(defaultAnimation);
}

void CBackGroundObj::onEIdle() {
    removeEventListeners();
    // Type 1 ends its timed action through this handler too, so the state tells an action from a
    // window.
    if (state == kAction) {
        afterAction();
        return;
    }
    // A window that passed untapped.
    state = kIdle;
    setAnim(defaultAnimation);
}

void CBackGroundObj::onEAction() {
    removeEventListeners();
    afterAction();
}
