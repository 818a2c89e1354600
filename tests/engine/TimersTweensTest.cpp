// Timers and tweens on the fake clock, and what they do when their owner is gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "tests/support/engine/EngineHarness.h"

using namespace eng;

namespace {
class TimersTest : public ::testing::Test {
protected:
    EngineHarness h;
    Timers& timers() { return h.engine().timers(); }
};
}  // namespace

TEST_F(TimersTest, FireInDueOrderWithTiesInOrderMade) {
    std::string order;
    timers().performWithDelay(50, [&] { order += "b"; });
    timers().performWithDelay(20, [&] { order += "a"; });
    timers().performWithDelay(50, [&] { order += "c"; });
    timers().update(100);  // one late update: still in due order
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(timers().pending(), 0u);
}

TEST_F(TimersTest, RepeatsNTimesOrWithoutEndAndCancels) {
    int three = 0, endless = 0;
    timers().performWithDelay(100, [&] { ++three; }, 3);
    const TimerId id = timers().performWithDelay(100, [&] { ++endless; }, 0);
    h.advanceMs(1000);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(endless, 10);
    timers().cancel(id);
    h.advanceMs(500);
    EXPECT_EQ(endless, 10);
}

TEST_F(TimersTest, OneSecondTimerFiresOnTheSixtiethFrame) {
    int fired = 0;
    timers().performWithDelay(1000, [&] { ++fired; });
    h.step(59);
    EXPECT_EQ(fired, 0);
    h.step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, CallbackMayCancelAnotherAndMakeNewOnes) {
    int later = 0, made = 0;
    TimerId victim = 0;
    timers().performWithDelay(10, [&] {
        timers().cancel(victim);
        timers().performWithDelay(0, [&] { ++made; });
    });
    victim = timers().performWithDelay(10, [&] { ++later; });
    timers().update(10);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(made, 0);  // a timer made now waits for the next update
    timers().update(11);
    EXPECT_EQ(made, 1);
}

TEST_F(TimersTest, ZeroDelayRepeatingTimerFiresOncePerFrame) {
    int n = 0;
    timers().performWithDelay(0, [&] { ++n; }, 0);
    h.step(5);
    EXPECT_EQ(n, 5);
}

TEST_F(TimersTest, GuardedCallbackOfAGoneOwnerDoesNothing) {
    struct Owner {
        int* hits;
        Lifetime life;
    };
    int hits = 0;
    auto owner = std::make_unique<Owner>(Owner{&hits, {}});
    timers().performWithDelay(100, owner->life.guard([o = owner.get()] { ++*o->hits; }));
    owner.reset();
    h.advanceMs(200);
    EXPECT_EQ(hits, 0);
}

namespace {
class TweensTest : public ::testing::Test {
protected:
    EngineHarness h;
    Tweens& tweens() { return h.engine().tweens(); }
};
}  // namespace

TEST_F(TweensTest, MovesToTheTargetAndCompletesOnce) {
    auto r = display::newRect(nullptr, 0, 0, 10, 10);  // x = 5
    int done = 0;
    TweenParams p;
    p.x = 105.0f;
    p.alpha = 0.0f;
    p.time = 100;
    p.onComplete = [&] { ++done; };
    tweens().to(r, p);
    tweens().update(50);
    EXPECT_NEAR(r->x, 55, 1e-3);
    EXPECT_NEAR(r->alpha, 0.5, 1e-3);
    tweens().update(100);
    tweens().update(200);
    EXPECT_FLOAT_EQ(r->x, 105);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens().active(), 0u);
}

TEST_F(TweensTest, DelayReadsStartValuesWhenItEnds) {
    auto r = display::newRect(nullptr, 0, 0, 10, 10);
    TweenParams p;
    p.y = 100.0f;
    p.time = 100;
    p.delay = 100;
    tweens().to(r, p);
    r->y = 50;  // moved during the delay: the tween starts from here
    tweens().update(100);
    EXPECT_FLOAT_EQ(r->y, 50);
    tweens().update(150);
    EXPECT_NEAR(r->y, 75, 1e-3);
}

TEST_F(TweensTest, FromStartsAtTheGivenValuesAndEndsAtTheCurrent) {
    auto r = display::newRect(nullptr, 0, 0, 10, 10);
    r->xScale = 2;
    TweenParams p;
    p.xScale = 0.0f;
    p.time = 100;
    tweens().from(r, p);
    EXPECT_FLOAT_EQ(r->xScale, 0);
    tweens().update(100);
    EXPECT_FLOAT_EQ(r->xScale, 2);
}

TEST_F(TweensTest, EasingsStartAndEndOnTheirValues) {
    const Easing all[] = {easing::linear, easing::inQuad, easing::outQuad, easing::inOutQuad, easing::inExpo,
                          easing::outExpo, easing::inOutExpo, easing::inCubic, easing::outCubic};
    for (Easing e : all) {
        EXPECT_NEAR(e(0, 300, 10, 50), 10, 1e-6);
        EXPECT_NEAR(e(300, 300, 10, 50), 60, 1e-6);
    }
    EXPECT_LT(easing::inQuad(150, 300, 0, 100), 50);
    EXPECT_GT(easing::outQuad(150, 300, 0, 100), 50);
    EXPECT_NEAR(easing::inOutQuad(150, 300, 0, 100), 50, 1e-9);
}

TEST_F(TweensTest, StopsSilentlyWhenTheObjectIsRemovedOrFreed) {
    int done = 0;
    auto removed = display::newRect(nullptr, 0, 0, 10, 10);
    TweenParams p;
    p.x = 100.0f;
    p.time = 100;
    p.onComplete = [&] { ++done; };
    tweens().to(removed, p);
    {
        auto freed = display::newRect(nullptr, 0, 0, 10, 10);
        tweens().to(freed, p);
        freed->removeSelf();
    }
    removed->removeSelf();
    h.advanceMs(300);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(removed->x, 5);
    EXPECT_EQ(tweens().active(), 0u);
}

TEST_F(TweensTest, CancelOneOrAllOfAnObject) {
    auto a = display::newRect(nullptr, 0, 0, 10, 10);
    auto b = display::newRect(nullptr, 0, 0, 10, 10);
    TweenParams px;
    px.x = 100.0f;
    TweenParams py;
    py.y = 100.0f;
    const TweenId one = tweens().to(a, px);
    tweens().to(a, py);
    tweens().to(b, px);
    tweens().cancel(one);
    h.advanceMs(100);
    EXPECT_FLOAT_EQ(a->x, 5);
    EXPECT_GT(a->y, 5);
    tweens().cancelAll(a.get());
    const float y = a->y;
    h.advanceMs(100);
    EXPECT_FLOAT_EQ(a->y, y);
    EXPECT_GT(b->x, 5);
}

TEST_F(TweensTest, OnCompleteMayStartTheNextTween) {
    auto r = display::newRect(nullptr, 0, 0, 10, 10);
    TweenParams back;
    back.x = 0.0f;
    back.time = 100;
    TweenParams there;
    there.x = 100.0f;
    there.time = 100;
    there.onComplete = [&] { tweens().to(r, back); };
    tweens().to(r, there);
    h.advanceMs(400);
    EXPECT_FLOAT_EQ(r->x, 0);
}

TEST(LifetimeGuard, GoneOwnerAnswersFalseToAListenerCall) {
    auto life = std::make_unique<Lifetime>();
    int calls = 0;
    auto listener = life->guard([&](int) { ++calls; return true; });
    EXPECT_TRUE(listener(1));
    life->reset();  // as if the owner had gone
    EXPECT_FALSE(listener(2));
    EXPECT_EQ(calls, 1);
}
