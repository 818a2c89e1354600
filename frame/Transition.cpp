/*
 * Moves an object's display properties along an easing curve, counting only the clock time that
 * passes while the tween is not paused. newTransition stores the start values, turns targets into
 * changes and schedules onDelayEnd, which hooks onFrame to the engine's frame tick. Each unpaused
 * frame then computes the values afresh from start, change and elapsed time. The timer and the
 * tick hold the tween strongly, while the tween holds its object weakly and looks it up again at
 * each step.
 */
#include "frame/Transition.h"

#include "engine/Engine.h"

namespace {

// With t = 250, d = 1000, b = 100 and c = 200 this gives 150: c is the change, not the target.
double linear(double t, double d, double b, double c) { return b + c * t / d; }

double read(const eng::DisplayObject& o, TweenProp p) {
    switch (p) {
        case TweenProp::X: return o.x;
        case TweenProp::Y: return o.y;
        case TweenProp::XScale: return o.xScale;
        case TweenProp::YScale: return o.yScale;
        case TweenProp::Rotation: return o.rotation;
        case TweenProp::Alpha: return o.alpha;
    }
    return 0;
}

void write(eng::DisplayObject& o, TweenProp p, double v) {
    const float f = float(v);
    switch (p) {
        case TweenProp::X: o.x = f; break;
        case TweenProp::Y: o.y = f; break;
        case TweenProp::XScale: o.xScale = f; break;
        case TweenProp::YScale: o.yScale = f; break;
        case TweenProp::Rotation: o.rotation = f; break;
        case TweenProp::Alpha: o.alpha = f; break;
    }
}

// Returns a reference, so getTweenTable can turn a target into a change in place and apply later
// reads that same slot.
std::optional<double>& field(TransitionParams& p, TweenProp which) {
    switch (which) {
        case TweenProp::X: return p.x;
        case TweenProp::Y: return p.y;
        case TweenProp::XScale: return p.xScale;
        case TweenProp::YScale: return p.yScale;
        case TweenProp::Rotation: return p.rotation;
        case TweenProp::Alpha: break;
    }
    return p.alpha;
}

}  // namespace

// A plain function wins over a listener. The locked pointer keeps the listener alive until its
// method returns.
void TransitionCallback::call(Slot which, const TransitionEvent& e) const {
    if (fn_) {
        fn_(e);
        return;
    }
    if (!isListener_) return;
    auto l = listener_.lock();
    if (!l) return;
    switch (which) {
        case Slot::Start: l->onStart(e); break;
        case Slot::EnterFrame: l->onEnterFrame(e); break;
        case Slot::Complete: l->onComplete(e); break;
    }
}

TransitionPtr newTransition(const std::shared_ptr<eng::DisplayObject>& object, TransitionParams params) {
    if (!object || params.time == 0) return nullptr;
    if (!params.transition) params.transition = linear;

    TransitionPtr t(new Transition());
    t->object_ = object;
    t->params = std::move(params);
    t->getTweenTable();
    t->isPaused = true;

    // The timer keeps the tween alive until it starts; a cancel before then empties it.
    t->engine_ = &eng::engine();
    t->delayTimer_ = t->engine_->timers().performWithDelay(t->params.delay, [t] { t->onDelayEnd(); });
    return t;
}

Transition::~Transition() = default;

void Transition::getTweenTable() {
    auto obj = object_.lock();
    for (int i = 0; i < kTweenPropCount; ++i) {
        auto p = TweenProp(i);
        auto& target = field(params, p);
        // An unset property leaves tween[i] empty as well, which is how apply knows to leave it
        // alone.
        if (!target) continue;
        const double start = read(*obj, p);
        tween[i] = start;
        // For x at 100 with target 300, the start is 100 and params.x becomes 200. With delta, the
        // caller's value already is the change.
        if (!params.delta) *target -= start;
    }
}

std::shared_ptr<eng::DisplayObject> Transition::liveObject() const {
    auto obj = object_.lock();
    return obj && !obj->isRemoved() ? obj : nullptr;
}

void Transition::onDelayEnd() {
    delayTimer_ = 0;
    if (cancelled_) return;
    auto obj = liveObject();
    if (!obj) {
        Cancel();
        return;
    }
    TransitionEvent e{obj.get(), this};
    params.onStart.call(TransitionCallback::Slot::Start, e);
    if (cancelled_) return;  // onStart may cancel

    accumulateTime = 0;
    lastTime = engine_->runMs();
    // The frame tick holds the tween while it runs; the handler drops it at the end.
    frameListener_ = engine_->addFrameListener([self = shared_from_this()](const eng::FrameEvent& fe) {
        self->onFrame(fe.time);
    });
    // Started even when paused during the delay.
    isPaused = false;
}

// Works from the stored start, not the present value, so rounding to float does not add up over
// the frames.
void Transition::apply(eng::DisplayObject& obj) {
    for (int i = 0; i < kTweenPropCount; ++i) {
        if (!tween[i]) continue;
        auto p = TweenProp(i);
        write(obj, p, params.transition(accumulateTime, params.time, *tween[i], *field(params, p)));
    }
}

void Transition::onFrame(double nowMs) {
    if (cancelled_ || finished_) return;
    auto obj = liveObject();
    if (!obj) {
        Cancel();
        return;
    }
    if (!isPaused) {
        accumulateTime += nowMs - lastTime;
        // At 990 of 1000 ms, a 16 ms frame gives 1006, cut to 1000, so the last write gets exactly
        // the full duration.
        if (accumulateTime > params.time) accumulateTime = params.time;
        apply(*obj);
        TransitionEvent e{obj.get(), this};
        if (accumulateTime < params.time) {
            params.onEnterFrame.call(TransitionCallback::Slot::EnterFrame, e);
        } else {
            isPaused = true;
            // Set before onComplete, so the callback already sees the tween as finished and no
            // longer running.
            finished_ = true;
            // Keep this tween alive through the callback even though the handler goes.
            auto keep = shared_from_this();
            stopFrameHandler();
            params.onComplete.call(TransitionCallback::Slot::Complete, e);
        }
    }
    // Also kept up to date while paused: after a pause from 1000 to 1500, a frame at 1516 adds 16
    // ms, not 516.
    lastTime = nowMs;
}

// Tests make a fresh engine per case; a tween must not reach into a later one.
bool Transition::sameEngine() const { return eng::Engine::exists() && &eng::Engine::current() == engine_; }

void Transition::stopFrameHandler() {
    if (frameListener_ != 0 && sameEngine()) engine_->removeListener(frameListener_);
    frameListener_ = 0;
}

void Transition::Cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    isPaused = true;
    // Dropping the timer or the frame handler may release the last other reference, and members
    // are still written below.
    auto keep = shared_from_this();
    if (delayTimer_ != 0 && sameEngine()) engine_->timers().cancel(delayTimer_);
    delayTimer_ = 0;
    stopFrameHandler();
}
