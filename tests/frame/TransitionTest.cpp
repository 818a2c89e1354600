// The pausable tween on the fake clock (10 ms a frame).
#include <gtest/gtest.h>

#include "frame/Transition.h"
#include "tests/support/engine/FakeClockEngine.h"

namespace {

class PausableTween : public testing::Test {
protected:
    // Declared first, so the engine exists before the rectangle is made and goes after it. The
    // member has the name of the namespace, but a name before :: is looked up among namespaces and
    // types only, so eng::Rect still compiles.
    FakeClockEngine eng{"."};
    std::shared_ptr<eng::Rect> obj = eng::display::newRect(nullptr, 0, 0, 10, 10);
    int starts = 0, frames = 0, completes = 0;
    // Works on its own copy of the parameters and replaces all three callbacks, so a test that
    // needs another callback must set it afterwards.
    TransitionParams counted(TransitionParams p) {
        p.onStart = [this](const TransitionEvent&) { ++starts; };
        p.onEnterFrame = [this](const TransitionEvent&) { ++frames; };
        p.onComplete = [this](const TransitionEvent&) { ++completes; };
        return p;
    }
    // A new 10 by 10 rectangle has its position at its centre, 5, so x is moved to 0 to make the
    // expected numbers plain. y stays at 5.
    void SetUp() override { obj->x = 0; }
};

TEST_F(PausableTween, HalfwayPausedResumedAndExactAtTheEnd) {
    auto t = newTransition(obj, counted({.x = 100, .time = 1000}));
    ASSERT_TRUE(t);
    ASSERT_TRUE(eng.stepUntil([&] { return t->accumulateTime >= 500; }));
    EXPECT_DOUBLE_EQ(t->accumulateTime, 500);
    // 500 of 1000 ms over a change of 100 gives 50.
    EXPECT_FLOAT_EQ(obj->x, 50);
    EXPECT_EQ(starts, 1);

    t->Pause();
    // Paused time must not be added: otherwise the tween would stand at 800 ms and x at 80.
    eng.step(30);  // 300 ms
    EXPECT_FLOAT_EQ(obj->x, 50);
    EXPECT_DOUBLE_EQ(t->accumulateTime, 500);
    t->Continue();
    eng.step();  // the first running frame adds only its own 10 ms
    EXPECT_DOUBLE_EQ(t->accumulateTime, 510);
    EXPECT_FLOAT_EQ(obj->x, 51);

    // Taken at 510 ms, after that frame's callback, so the count below begins with the frame at
    // 520.
    const int framesBefore = frames;
    ASSERT_TRUE(eng.stepUntil([&] { return completes > 0; }));
    EXPECT_FLOAT_EQ(obj->x, 100);
    EXPECT_EQ(frames - framesBefore, 48);  // 520..990; the closing frame calls only onComplete
    EXPECT_TRUE(t->isFinished());
    EXPECT_FALSE(t->isRunning());
    eng.step(10);
    EXPECT_EQ(completes, 1);
    t->Continue();  // after the end: a flag, nothing more
    eng.step(10);
    EXPECT_FLOAT_EQ(obj->x, 100);
    EXPECT_EQ(completes, 1);
}

TEST(PausableTweenCoarse, OvershootingStepEndsOnTheTarget) {
    // 400 ms a frame, which does not divide the 1000 ms of the tween.
    FakeClockEngine coarse{".", 400};
    auto o = eng::display::newRect(nullptr, 0, 0, 10, 10);
    o->alpha = 1;
    auto t = newTransition(o, {.alpha = 0, .time = 1000});
    coarse.step(3);  // started, then 800 ms run
    EXPECT_DOUBLE_EQ(t->accumulateTime, 800);
    // Alpha runs from 1 to 0, so 800 of 1000 ms leave 0.2.
    EXPECT_NEAR(o->alpha, 0.2, 1e-6);
    coarse.step();  // 1200 ms would overshoot: cut to 1000
    EXPECT_DOUBLE_EQ(t->accumulateTime, 1000);
    EXPECT_FLOAT_EQ(o->alpha, 0);
    EXPECT_TRUE(t->isFinished());
}

TEST_F(PausableTween, DeltaMovesByTheGivenAmounts) {
    obj->x = 30;
    obj->rotation = 90;
    // With delta the numbers are changes, not targets: x goes from 30 to 40 and rotation from 90
    // to 0.
    auto t = newTransition(obj, counted({.x = 10, .rotation = -90, .time = 200, .delta = true}));
    ASSERT_TRUE(eng.stepUntil([&] { return completes > 0; }));
    EXPECT_FLOAT_EQ(obj->x, 40);
    EXPECT_FLOAT_EQ(obj->rotation, 0);
    ASSERT_TRUE(t->params.x);
    // The amounts were changes already, so they are kept as given.
    EXPECT_DOUBLE_EQ(*t->params.x, 10);
}

TEST_F(PausableTween, TargetsBecomeChangesFromTheValuesAtCreation) {
    obj->x = 20;
    obj->xScale = 2;
    auto t = newTransition(obj, counted({.x = 120, .xScale = 1, .time = 100, .delay = 200}));
    // Targets are rewritten as changes when the tween is made: 120 from 20 is 100, and a scale of
    // 1 from 2 is -1. The starting values are kept apart in tween, where a property that was not
    // asked for stays empty.
    EXPECT_DOUBLE_EQ(*t->params.x, 100);
    EXPECT_DOUBLE_EQ(*t->params.xScale, -1);
    EXPECT_DOUBLE_EQ(*t->tween[int(TweenProp::X)], 20);
    EXPECT_FALSE(t->tween[int(TweenProp::Y)].has_value());
    eng.step(5);
    obj->x = 500;  // moved during the delay: the tween still starts from 20
    ASSERT_TRUE(eng.stepUntil([&] { return t->isRunning(); }));
    eng.step();
    // One or two running frames of 10 ms add at most 20 to the start of 20; a tween starting from
    // 500 would be far above.
    EXPECT_LT(obj->x, 40);
    ASSERT_TRUE(eng.stepUntil([&] { return completes > 0; }));
    EXPECT_FLOAT_EQ(obj->x, 120);
    EXPECT_FLOAT_EQ(obj->xScale, 1);
    EXPECT_FLOAT_EQ(obj->y, 5);  // untouched
}

TEST_F(PausableTween, PauseDuringTheDelayDoesNotHoldTheStart) {
    auto t = newTransition(obj, counted({.x = 100, .time = 100, .delay = 300}));
    // A tween waiting for its delay already counts as paused. The extra Pause therefore changes
    // nothing, and the start clears the flag.
    EXPECT_TRUE(t->isPaused);
    t->Pause();
    // 200 of the 300 ms delay.
    eng.step(20);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(obj->x, 0);
    ASSERT_TRUE(eng.stepUntil([&] { return starts == 1; }, 20));
    EXPECT_FALSE(t->isPaused);
    ASSERT_TRUE(eng.stepUntil([&] { return completes == 1; }, 20));
}

TEST_F(PausableTween, NothingForZeroTimeOrNoObject) {
    EXPECT_EQ(newTransition(obj, counted({.x = 100, .time = 0})), nullptr);
    EXPECT_EQ(newTransition(nullptr, counted({.x = 100, .time = 100})), nullptr);
    // Zero time does not mean a jump to the target: x is never written and not even onComplete is
    // called.
    eng.step(20);
    EXPECT_FLOAT_EQ(obj->x, 0);
    EXPECT_EQ(starts + frames + completes, 0);
}

TEST_F(PausableTween, ListenerObjectIsCalledThroughItsMethods) {
    struct Listener : TransitionListener {
        std::vector<std::string> calls;
        eng::DisplayObject* target = nullptr;
        void onStart(const TransitionEvent& e) override {
            calls.push_back("start");
            target = e.target;
        }
        void onComplete(const TransitionEvent&) override { calls.push_back("complete"); }
    };
    auto l = std::make_shared<Listener>();
    // The listener has no onEnterFrame of its own, so the running frames leave no trace in the
    // list.
    newTransition(obj, {.y = 10, .time = 50, .onStart = l, .onEnterFrame = l, .onComplete = l});
    eng.step(20);
    EXPECT_EQ(l->calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(l->target, obj.get());

    // A listener that is gone is not called.
    auto gone = std::make_shared<Listener>();
    newTransition(obj, {.y = 0, .time = 50, .onComplete = gone});
    std::weak_ptr<Listener> w = gone;
    gone.reset();
    eng.step(20);
    EXPECT_TRUE(w.expired());
    // Losing the listener does not stop the tween; the property still reaches its target.
    EXPECT_FLOAT_EQ(obj->y, 0);
}

TEST_F(PausableTween, RunsOnWhenTheCallerDropsIt) {
    // The result is thrown away, so the tween lives on only because the engine side holds it until
    // the end.
    newTransition(obj, counted({.x = 100, .time = 100}));
    eng.step(20);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(obj->x, 100);
}

// Stopping for good, at each stage: no property write and no callback afterwards.
TEST_F(PausableTween, CancelledOrOrphanedTweensStop) {
    enum class Stop { CancelInDelay, CancelRunning, CancelPaused, CancelFromEnterFrame, RemoveObject, FreeObject };
    for (Stop how : {Stop::CancelInDelay, Stop::CancelRunning, Stop::CancelPaused, Stop::CancelFromEnterFrame,
                     Stop::RemoveObject, Stop::FreeObject}) {
        SCOPED_TRACE(int(how));
        starts = frames = completes = 0;
        auto o = eng::display::newRect(nullptr, 0, 0, 10, 10);
        o->x = 0;
        TransitionPtr t;
        // Only the first case has a delay: its 3 frames cover 30 of 100 ms. The others run for
        // about 200 of 1000 ms before they are stopped.
        auto p = counted({.x = 100, .time = 1000, .delay = how == Stop::CancelInDelay ? 100.0 : 0.0});
        if (how == Stop::CancelFromEnterFrame)
            p.onEnterFrame = [&](const TransitionEvent&) {
                ++frames;
                // Cancels the tween from inside its own frame. The variable is captured by
                // reference because it is assigned only after these parameters are built.
                if (frames == 10) t->Cancel();
            };
        t = newTransition(o, p);
        std::weak_ptr<Transition> weak = t;
        eng.step(how == Stop::CancelInDelay ? 3 : 20);
        switch (how) {
            case Stop::CancelInDelay:
            case Stop::CancelRunning: t->Cancel(); break;
            // Continue after Cancel must not bring the tween back.
            case Stop::CancelPaused: t->Pause(); t->Cancel(); t->Continue(); break;
            case Stop::CancelFromEnterFrame: break;
            case Stop::RemoveObject: o->removeSelf(); break;
            case Stop::FreeObject: o->removeSelf(); o.reset(); break;
        }
        const float x = o ? o->x : 0;
        const int s = starts, f = frames;
        // 1500 ms, longer than any of these tweens still had to go, so one that was still alive
        // would have moved the object and completed.
        eng.step(150);
        if (o) {
            EXPECT_FLOAT_EQ(o->x, x);
        }
        EXPECT_EQ(starts, s);
        EXPECT_EQ(frames, f);
        EXPECT_EQ(completes, 0);
        EXPECT_FALSE(t->isRunning());
        t.reset();
        EXPECT_TRUE(weak.expired());  // the engine let go of it
    }
}

}  // namespace
