/*
 * Moves properties of display objects from a begin value to a target over time, once per update.
 * Both to and from go through add, which records the properties given; update then eases each one
 * and writes it to the object. Entries hold the object weakly, and cancelling only marks an entry,
 * so the list shrinks only at the end of update.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace easing {
double linear(double t, double d, double b, double c) { return c * t / d + b; }
double inQuad(double t, double d, double b, double c) {
    t /= d;
    return c * t * t + b;
}
double outQuad(double t, double d, double b, double c) {
    t /= d;
    return -c * t * (t - 2) + b;
}
// Two half curves joined at the middle. With d 500, b 0 and c 100, t 125 scales to 0.5 and gives
// 12.5, while t 375 scales to 1.5 and gives 87.5.
double inOutQuad(double t, double d, double b, double c) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}
double inExpo(double t, double d, double b, double c) {
    // The power is 2^-10 at t = 0, not zero, so the start value is returned exactly instead of
    // being off by c / 1024.
    return t == 0 ? b : c * std::pow(2.0, 10 * (t / d - 1)) + b;
}
double outExpo(double t, double d, double b, double c) {
    // The mirror case: the curve falls c / 1024 short at t = d, so the end is returned exactly.
    return t == d ? b + c : c * (-std::pow(2.0, -10 * t / d) + 1) + b;
}
double inOutExpo(double t, double d, double b, double c) {
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0, 10 * (t - 1)) + b;
    return c / 2 * (-std::pow(2.0, -10 * (t - 1)) + 2) + b;
}
double inCubic(double t, double d, double b, double c) {
    t /= d;
    return c * t * t * t + b;
}
double outCubic(double t, double d, double b, double c) {
    // Shifted to run from -1 to 0, so the cube flattens towards the end: halfway gives -0.125 + 1,
    // or 0.875 of the change.
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}
}  // namespace easing

namespace {
// PCOUNT sizes the arrays in Entry and must stay last. A new property needs a case in both field
// and member, whose defaults mean alpha.
enum Prop { PX, PY, PXS, PYS, PROT, PALPHA, PCOUNT };

float& field(DisplayObject& o, int p) {
    switch (p) {
        case PX: return o.x;
        case PY: return o.y;
        case PXS: return o.xScale;
        case PYS: return o.yScale;
        case PROT: return o.rotation;
        default: return o.alpha;
    }
}

// Returns a pointer to a member, so add can walk the optional parameters with the same index as
// field.
std::optional<float> TweenParams::*member(int p) {
    switch (p) {
        case PX: return &TweenParams::x;
        case PY: return &TweenParams::y;
        case PXS: return &TweenParams::xScale;
        case PYS: return &TweenParams::yScale;
        case PROT: return &TweenParams::rotation;
        default: return &TweenParams::alpha;
    }
}
}  // namespace

struct Tweens::Entry {
    TweenId id;
    std::weak_ptr<DisplayObject> obj;
    // Only compared by cancelAll, never dereferenced, so it may outlive the object.
    const DisplayObject* raw;
    TweenParams p;
    double startMs;  // when the delay ends
    bool started = false;
    bool live = true;
    bool fromMode = false;
    float begin[PCOUNT] = {};
    float target[PCOUNT] = {};
    bool has[PCOUNT] = {};
};

TweenId Tweens::to(const DisplayPtr& obj, TweenParams params) { return add(obj, std::move(params), false); }

TweenId Tweens::from(const DisplayPtr& obj, TweenParams params) { return add(obj, std::move(params), true); }

TweenId Tweens::add(const DisplayPtr& obj, TweenParams params, bool fromMode) {
    // Ids start at 1, so 0 names no tween and cancelling it does nothing.
    if (!obj) return 0;
    auto e = std::make_shared<Entry>();
    e->id = next_++;
    e->obj = obj;
    e->raw = obj.get();
    // Counted from the last update or setNow; a negative delay acts as none.
    e->startMs = now_ + std::max(params.delay, 0.0);
    e->fromMode = fromMode;
    for (int p = 0; p < PCOUNT; ++p) {
        const auto& v = params.*member(p);
        if (!v) continue;
        e->has[p] = true;
        if (fromMode) {
            // The current value must be read before the line below overwrites it, or the tween
            // would end where it starts.
            e->target[p] = field(*obj, p);
            e->begin[p] = *v;
            field(*obj, p) = *v;  // shown at the given values from the start
        } else {
            e->target[p] = *v;
        }
    }
    // A "from" tween has its begin values already; a "to" tween takes them when its delay ends.
    e->started = fromMode;
    e->p = std::move(params);
    entries_.push_back(e);
    return e->id;
}

// Marking instead of erasing lets an onComplete cancel tweens while update walks the list.
void Tweens::cancel(TweenId id) {
    for (auto& e : entries_)
        if (e->id == id) e->live = false;
}

void Tweens::cancelAll(const DisplayObject* obj) {
    for (auto& e : entries_)
        if (e->raw == obj) e->live = false;
}

void Tweens::update(double nowMs) {
    now_ = nowMs;
    // onComplete may start or cancel tweens: those it starts wait for the next frame, and
    // the list may grow meanwhile, so walk it by index; entries leave it only at the end.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // Entries are on the heap, so this pointer holds even when onComplete adds a tween and the
        // vector reallocates.
        Entry* e = entries_[i].get();
        if (!e->live) continue;
        auto obj = e->obj.lock();
        if (!obj || obj->isRemoved()) {
            e->live = false;
            continue;
        }
        if (nowMs < e->startMs) continue;
        if (!e->started) {
            for (int p = 0; p < PCOUNT; ++p)
                if (e->has[p]) e->begin[p] = field(*obj, p);
            e->started = true;
        }
        const double d = e->p.time;
        const double t = nowMs - e->startMs;
        // A duration of zero or less finishes at once, which also keeps the easing functions from
        // dividing by zero.
        const bool done = d <= 0 || t >= d;
        const Easing ease = e->p.transition ? e->p.transition : easing::linear;
        for (int p = 0; p < PCOUNT; ++p) {
            if (!e->has[p]) continue;
            const double b = e->begin[p], c = e->target[p] - e->begin[p];
            // From 10 to 50 over 500 ms, linear easing at t 125 gives 20. The last step writes the
            // target itself, so no rounding remains.
            field(*obj, p) = done ? e->target[p] : static_cast<float>(ease(t, d, b, c));
        }
        if (done) {
            // Cleared before the callback, so active() called from there no longer counts this
            // tween.
            e->live = false;
            if (e->p.onComplete) {
                auto fn = std::move(e->p.onComplete);
                fn();
            }
        }
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->live; });
}

size_t Tweens::active() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const std::shared_ptr<Entry>& e) { return e->live; }));
}

}  // namespace eng

