#pragma once
// The pausable tween (`newTransition`): moves display properties from their values at
// creation to targets over a time, like the engine's tweens, but can be paused and continued
// so that moving things freeze exactly while the game is paused. Only the run-clock time that
// passes while the tween is running counts.
//
//     auto t = newTransition(sprite, {.x = 300, .time = 1000, .onComplete = done});
//     t->Pause(); ... t->Continue();
//     t->Cancel();   // for good: no more writes, no more callbacks
//
// The engine keeps a started tween alive until it ends or is cancelled, so dropping the
// returned pointer does not stop it. A tween whose object was freed or removed from the
// display stops by itself and calls nothing more.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/Display.h"
#include "engine/Timers.h"

namespace eng {
class Engine;
}

class Transition;

// What a callback receives: `target` is the animated object.
struct TransitionEvent {
    eng::DisplayObject* target = nullptr;
    Transition* transition = nullptr;
};

// A listener object: the callback given "as a table", called through its method of the
// callback's own name. Held weakly: a listener that is gone is not called.
class TransitionListener {
public:
    virtual ~TransitionListener() = default;
    virtual void onStart(const TransitionEvent&) {}
    virtual void onEnterFrame(const TransitionEvent&) {}
    virtual void onComplete(const TransitionEvent&) {}
};

// A callback: a plain function, or a listener object (see above).
class TransitionCallback {
public:
    using Fn = std::function<void(const TransitionEvent&)>;
    TransitionCallback() = default;
    TransitionCallback(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const TransitionEvent&>>>
    TransitionCallback(F f) : fn_(std::move(f)) {}
    template <class L, class = std::enable_if_t<std::is_base_of_v<TransitionListener, L>>>
    TransitionCallback(const std::shared_ptr<L>& l) : listener_(l), isListener_(l != nullptr) {}

    bool isSet() const { return fn_ != nullptr || isListener_; }
    // Which names which of the listener's methods to call.
    enum class Slot { Start, EnterFrame, Complete };
    void call(Slot which, const TransitionEvent& e) const;

private:
    Fn fn_;
    std::weak_ptr<TransitionListener> listener_;
    bool isListener_ = false;
};

// (elapsed, duration, start, change) -> value; eng::easing functions fit.
using TransitionEasing = std::function<double(double t, double d, double b, double c)>;

// The caller's parameters. The animated properties hold targets (with `delta`, changes);
// after creation the transition's copy holds the changes, as the frame handler uses them.
struct TransitionParams {
    std::optional<double> x{}, y{}, xScale{}, yScale{}, rotation{}, alpha{};
    double time = 0;                    // ms; required, and not 0
    double delay = 0;                   // ms before the tween starts
    TransitionEasing transition{};      // default: linear
    bool delta = false;                 // the property values are changes, not targets
    TransitionCallback onStart{};       // once, when the delay ends
    TransitionCallback onEnterFrame{};  // every running frame before the last
    TransitionCallback onComplete{};    // once, at the end
};

// The animatable properties, in a fixed order.
enum class TweenProp { X, Y, XScale, YScale, Rotation, Alpha };
inline constexpr int kTweenPropCount = 6;

class Transition : public std::enable_shared_from_this<Transition> {
public:
    // The control keys of the parameters (everything else names a property).
    static constexpr std::array<std::string_view, 7> paramsNames = {
        "time", "delay", "transition", "delta", "onStart", "onEnterFrame", "onComplete"};

    // Stops the clock / restarts it. Either may be called any number of times, at any stage.
    void Pause() { isPaused = true; }
    void Continue() { isPaused = false; }
    // Stops for good: the delay timer and the frame handler do nothing any more, no property
    // is written and no callback called. Safe to call more than once, and from a callback.
    void Cancel();

    bool isCancelled() const { return cancelled_; }
    // True once the tween reached its end (onComplete was called).
    bool isFinished() const { return finished_; }
    // True from the end of the delay until the end or a cancel.
    bool isRunning() const { return frameListener_ != 0; }

    // The object, or nullptr once it is gone.
    std::shared_ptr<eng::DisplayObject> object() const { return object_.lock(); }

    TransitionParams params;                               // holds changes after creation
    std::array<std::optional<double>, kTweenPropCount> tween;  // start values, read at creation
    bool isPaused = true;
    double accumulateTime = 0;                             // ms run so far, at most params.time
    double lastTime = 0;                                   // run clock at the previous frame

    ~Transition();

private:
    friend std::shared_ptr<Transition> newTransition(const std::shared_ptr<eng::DisplayObject>&,
                                                     TransitionParams);
    Transition() = default;
    void getTweenTable();
    void onDelayEnd();
    void onFrame(double nowMs);
    // The object while it is still there to animate (not freed, not removed).
    std::shared_ptr<eng::DisplayObject> liveObject() const;
    void stopFrameHandler();
    void apply(eng::DisplayObject& obj);

    bool sameEngine() const;

    std::weak_ptr<eng::DisplayObject> object_;
    eng::Engine* engine_ = nullptr;  // whose timer and frame tick this tween uses
    eng::TimerId delayTimer_ = 0;
    int frameListener_ = 0;
    bool cancelled_ = false;
    bool finished_ = false;
};

using TransitionPtr = std::shared_ptr<Transition>;

// Creates and schedules a tween; nothing (and nothing happens) when `time` is 0 or the object
// is missing. Uses the current engine's clock, timers and frame tick.
TransitionPtr newTransition(const std::shared_ptr<eng::DisplayObject>& object, TransitionParams params);

// The same cancelling the owners use for plain tweens; a null pointer is fine.
inline void cancelTransition(const TransitionPtr& t) {
    if (t) t->Cancel();
}
