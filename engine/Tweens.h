#pragma once
// Platform tweens ("transitions") of display properties, and the easing functions.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Display.h"

namespace eng {

// (t, d, b, c): time so far, duration, start value, change. Returns the value.
using Easing = double (*)(double t, double d, double b, double c);

namespace easing {
double linear(double t, double d, double b, double c);
double inQuad(double t, double d, double b, double c);
double outQuad(double t, double d, double b, double c);
double inOutQuad(double t, double d, double b, double c);
double inExpo(double t, double d, double b, double c);
double outExpo(double t, double d, double b, double c);
double inOutExpo(double t, double d, double b, double c);
double inCubic(double t, double d, double b, double c);
double outCubic(double t, double d, double b, double c);
}  // namespace easing

struct TweenParams {
    std::optional<float> x, y, xScale, yScale, rotation, alpha;
    double time = 500;
    double delay = 0;
    Easing transition = easing::linear;
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

class Tweens {
public:
    // Start values are read when the delay has passed. A tween whose object was removed
    // or freed stops by itself and calls nothing.
    TweenId to(const DisplayPtr& obj, TweenParams params);
    TweenId from(const DisplayPtr& obj, TweenParams params);  // from the given values to the current
    void cancel(TweenId id);
    void cancelAll(const DisplayObject* obj);
    void update(double nowMs);
    size_t active() const;
    // The time new tweens count from; the engine sets it at the start of every frame.
    void setNow(double nowMs) { now_ = nowMs; }

private:
    struct Entry;
    TweenId add(const DisplayPtr& obj, TweenParams params, bool fromMode);
    std::vector<std::shared_ptr<Entry>> entries_;
    TweenId next_ = 1;
    double now_ = 0;
};

}  // namespace eng
