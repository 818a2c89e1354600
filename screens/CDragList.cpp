/*
 * Moves a group's y with the finger and finishes the motion with tweens. A touch-down fixes the
 * reference points, moves shift the offset by the step since the last applied one, and the release
 * reports a tap or starts a glide whose end may start a spring-back. Moves and releases without an
 * accepted touch-down are ignored. Both tween handles are kept so that a new touch can cancel
 * them.
 */
#include "screens/CDragList.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"

bool TouchInRect(float x, float y, const TouchRect& r) {
    return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2;
}

CDragList::CDragList(eng::GroupPtr list, TouchRect area) : list_(std::move(list)), area_(area) {}

void CDragList::SetLimits(float upLimit, float downLimit) {
    scrollUpLimit_ = upLimit;
    scrollDownLimit_ = downLimit > upLimit ? upLimit : downLimit;
}

void CDragList::setOffset(float y) const {
    if (list_) list_->y = y;
}

void CDragList::cancelTweens() {
    if (!eng::Engine::exists()) return;
    auto& tweens = eng::engine().tweens();
    if (handleTrans_) tweens.cancel(*handleTrans_);
    if (handleSpring_) tweens.cancel(*handleSpring_);
    handleTrans_.reset();
    handleSpring_.reset();
}

void CDragList::Reset(float offset) {
    cancelTweens();
    started_ = false;
    isMoved_ = false;
    speed_ = 0;
    setOffset(offset);
}

bool CDragList::onTouch(const eng::TouchEvent& e) {
    // The finger takes the list: neither a glide nor a spring-back may move it from under it.
    cancelTweens();
    if (!TouchInRect(e.x, e.y, area_)) return false;
    started_ = true;
    firstx_ = startx_ = e.x;
    firsty_ = starty_ = e.y;
    speedy_ = e.y;
    speedtime_ = e.time;
    speed_ = 0;
    return true;
}

void CDragList::testMoved(const eng::TouchEvent& e) {
    // Measured from the touch-down point, not the last move, so slow drags count too: steps of 4
    // points pass the slop of 10 on the third, at 12. Once set, the flag stays until the release
    // or a reset, even if the finger returns.
    if (std::fabs(e.x - firstx_) > kMoveSlop || std::fabs(e.y - firsty_) > kMoveSlop) isMoved_ = true;
}

void CDragList::onMove(const eng::TouchEvent& e) {
    if (!started_) return;
    testMoved(e);
    const float d = e.y - starty_;
    const float y = offset();
    // Past a limit by more than the overscroll the list stops while the finger goes on; it
    // follows again, without a jump, as soon as the finger turns back.
    if ((y > scrollUpLimit_ + kOverscroll && d > 0) || (y < scrollDownLimit_ - kOverscroll && d < 0)) return;
    setOffset(y + d);
    if (e.time > speedtime_ + kSpeedDelayMs) speed_ = speedy_ - e.y;
    startx_ = e.x;
    starty_ = e.y;
}

CDragList::Release CDragList::onEnded(const eng::TouchEvent& e) {
    if (!started_) return Release::Ignored;
    // The release point counts as well, in case no move event came before it.
    testMoved(e);
    const bool drag = isMoved_;
    isMoved_ = false;
    started_ = false;
    if (!drag) return Release::Tap;

    cancelTweens();
    if (list_ && eng::Engine::exists()) {
        eng::TweenParams p;
        // `speed_` is the distance from the touch-down to the last applied move later than 50 ms,
        // positive upwards. From 300 to 220 it is 80, so a list at -40 glides to -60.
        p.y = offset() - speed_ / 4;
        p.time = kFlingMs;
        p.transition = eng::easing::outQuad;
        p.onComplete = life_.guard([this] {
            // Cleared first, so the finished glide no longer counts as running when the
            // spring-back is decided.
            handleTrans_.reset();
            afterTrans();
        });
        handleTrans_ = eng::engine().tweens().to(list_, std::move(p));
    }
    return Release::Drag;
}

void CDragList::afterTrans() {
    if (!list_ || !eng::Engine::exists()) return;
    const float y = offset();
    std::optional<float> target;
    if (y > scrollUpLimit_) target = scrollUpLimit_;
    else if (y < scrollDownLimit_) target = scrollDownLimit_;
    if (!target) return;
    eng::TweenParams p;
    p.y = *target;
    p.time = kSpringMs;
    p.transition = eng::easing::outQuad;
    p.onComplete = life_.guard([this] { handleSpring_.reset(); });
    if (handleSpring_) eng::engine().tweens().cancel(*handleSpring_);
    handleSpring_ = eng::engine().tweens().to(list_, std::move(p));
}
