// The animated object base: facing, scale, play state, pausing and its sprite's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "anim/CAnimFactory.h"
#include "anim/CAnimObject.h"
#include "frame/Globals.h"

namespace {

using animtest::TempResources;

// aoBomb: "bomb" repeats (450 ms a pass), "boom" plays once (750 ms), three frames each.
std::string bombUnit(int box) {
    // Six frames lie side by side, 40 pixels apart. With no reverse record the third pair becomes
    // the sheet position, so frame 6 starts at x 200. It ends at 220 for a box of 40 and at 240
    // for a box of 80, and both fit the 256-pixel sheet.
    std::string t = "sheet 256 256\n";
    for (int i = 0; i < 6; ++i)
        t += "frame 0 0 " + std::to_string(box / 2) + " " + std::to_string(box / 2) + " " + std::to_string(i * 40) +
             " 0 " + std::to_string(box) + " " + std::to_string(box) + "\n";
    for (int i = 1; i <= 3; ++i) t += "index bomb/bomb" + std::to_string(i) + ".png " + std::to_string(i) + "\n";
    // Frames 4 to 6 belong to "boom", so its first frame is not the sheet's first.
    for (int i = 1; i <= 3; ++i) t += "index boom/boom" + std::to_string(i) + ".png " + std::to_string(i + 3) + "\n";
    return t;
}

// Both picture scales have their unit, so a test may change g_scale before it makes its object.
// The objects are locals of the tests and go before the factory and the engine they use.
class AnimObject : public testing::Test {
protected:
    void SetUp() override {
        g_scale = 1;
        res.addUnit("aoBomb", bombUnit(40), 256, 256);
        res.addUnit("aoBomb-x2", bombUnit(80), 256, 256);
    }
    void TearDown() override { g_scale = 1; }

    TempResources res;
    FakeClockEngine eng{res.dir().string()};
    CAnimFactory af;
};

// Facing is the sign of xScale, opposite to spriteDir: -1 shows the art as drawn and 1 mirrors it.
// A flip of 1 or "true" does not count as true, so no loose conversion may creep in here.
TEST_F(AnimObject, OnlyTheBooleanTrueShowsTheArtAsDrawn) {
    struct Case {
        Value flip;
        int dir;
        float xScale;
    };
    const Case cases[] = {{Value(true), -1, 1}, {Value(false), 1, -1}, {Value(), 1, -1},
                          {Value(0), 1, -1},    {Value(1), 1, -1},     {Value("true"), 1, -1}};
    for (const Case& c : cases) {
        CAnimObject o("aoBomb", &af, 100, 50, 1, c.flip);
        EXPECT_EQ(o.spriteDir, c.dir) << c.flip.toString();
        ASSERT_TRUE(o.sprite);
        EXPECT_FLOAT_EQ(o.sprite->xScale, c.xScale) << c.flip.toString();
        EXPECT_FLOAT_EQ(o.sprite->yScale, 1);
        EXPECT_FLOAT_EQ(o.sprite->x, 100);
        EXPECT_FLOAT_EQ(o.sprite->y, 50);
    }
}

// The scale asked for is divided by g_scale: at picture scale 2, asking for 0.5 gives 0.25. Each
// request replaces the one before and does not multiply it, as the row with 1 and then 0.5 shows.
TEST_F(AnimObject, ScaleIsDividedByThePictureScale) {
    struct Case {
        int pictureScale;
        std::vector<double> asked;
        double curScale;
        float xScale;  // spriteDir 1: mirrored
    };
    const Case cases[] = {
        {2, {1}, 0.5, -0.5f},
        {2, {1, 0.5}, 0.25, -0.25f},
        {2, {2}, 1, -1},
        {1, {1, 0.5}, 0.5, -0.5f},
        {1, {3}, 3, -3},
    };
    for (const Case& c : cases) {
        g_scale = c.pictureScale;
        CAnimObject o("aoBomb", &af, 0, 0, 1);
        for (double s : c.asked) o.setScale(s);
        EXPECT_DOUBLE_EQ(o.curScale, c.curScale);
        EXPECT_FLOAT_EQ(o.sprite->xScale, c.xScale);
        // Only x carries the facing. The expected xScale is negative throughout, so its opposite
        // is the upright yScale.
        EXPECT_FLOAT_EQ(o.sprite->yScale, -c.xScale);
    }
}

// At picture scale 2 the object starts with 0.5, and asking for 1 gives 0.5 again, so the sprite
// is not written and the 7 stays. Asking for 2 gives 1, a real change, which writes the facing as
// well.
TEST_F(AnimObject, SameScaleAgainChangesNothing) {
    g_scale = 2;
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    o.sprite->xScale = 7;  // stands for anything that touched the sprite meanwhile
    o.setScale(1);
    EXPECT_FLOAT_EQ(o.sprite->xScale, 7);
    o.setScale(2);
    EXPECT_FLOAT_EQ(o.sprite->xScale, -1);
}

TEST_F(AnimObject, SetAnimReappliesTheFacingAndTheSpeed) {
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    // Writing the field alone does nothing to the sprite; setAnim is what carries spriteDir and
    // animSpeed over to it.
    o.spriteDir = -1;
    EXPECT_FLOAT_EQ(o.sprite->xScale, -1);  // not yet
    o.animSpeed = 0.5;
    o.setAnim("bomb");
    EXPECT_FLOAT_EQ(o.sprite->xScale, 1);
    EXPECT_FLOAT_EQ(o.sprite->timeScale, 0.5f);
    EXPECT_EQ(o.sprite->sequence(), "bomb");
    EXPECT_TRUE(o.sprite->isPlaying());
    EXPECT_EQ(o.curState, 1);
}

// curState is 1 while playing and 0 when stopped, and prevState holds what Resume should restore.
// The second Pause must not overwrite the saved 1 with 0, or Resume would leave the sprite
// stopped.
TEST_F(AnimObject, PauseAndResume) {
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    o.setAnim("bomb");
    o.Pause();
    o.Pause();
    EXPECT_FALSE(o.sprite->isPlaying());
    EXPECT_EQ(o.curState, 0);
    EXPECT_EQ(o.prevState, 1);
    o.Resume();
    EXPECT_TRUE(o.sprite->isPlaying());
    EXPECT_EQ(o.curState, 1);
    o.sprite->pause();  // a second Resume finds nothing to restore
    o.Resume();
    EXPECT_FALSE(o.sprite->isPlaying());
}

// An empty name stops the sprite. Pause then saves nothing, so Resume has no state to bring back
// and the sprite stays still.
TEST_F(AnimObject, StoppedSpriteIsNotRestartedByPauseAndResume) {
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    o.setAnim("bomb");
    o.setAnim("");
    EXPECT_FALSE(o.sprite->isPlaying());
    EXPECT_EQ(o.curState, 0);
    o.Pause();
    EXPECT_FALSE(o.prevState.has_value());
    o.Resume();
    EXPECT_FALSE(o.sprite->isPlaying());
    EXPECT_EQ(o.curState, 0);
}

TEST_F(AnimObject, ResumeWithoutPauseLeavesTheObjectAsItWas) {
    CAnimObject stopped("aoBomb", &af, 0, 0, 1);
    stopped.Resume();  // nothing selected yet
    EXPECT_FALSE(stopped.sprite->isPlaying());
    // curState has no value until the first setAnim, which is different from the 0 of a stopped
    // object.
    EXPECT_FALSE(stopped.curState.has_value());

    CAnimObject playing("aoBomb", &af, 0, 0, 1);
    playing.setAnim("bomb");
    playing.Resume();
    playing.Pause();  // still stops it afterwards
    EXPECT_FALSE(playing.sprite->isPlaying());
}

TEST_F(AnimObject, PauseCarriesTheTween) {
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    o.trans = newTransition(o.sprite, {.x = 100, .time = 1000});
    // The tween has to be running before it is paused, so the clock is stepped until it reports
    // that.
    ASSERT_TRUE(eng.stepUntil([&] { return o.trans->isRunning(); }));
    o.Pause();
    EXPECT_TRUE(o.trans->isPaused);
    o.Resume();
    EXPECT_FALSE(o.trans->isPaused);
    o.dispose();  // the tween is still the object's to pause and continue
    o.Pause();
    EXPECT_TRUE(o.trans->isPaused);
}

// After dispose the sprite pointer is null, and every later call, a second dispose included, has
// to pass over it. setScale still records its value, which is why curScale ends at 3.
TEST_F(AnimObject, DisposeRemovesTheSpriteAndLaterCallsFindNone) {
    auto group = eng::display::newGroup();
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    group->insert(o.sprite);
    o.setAnim("bomb");
    o.dispose();
    EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_EQ(o.sprite, nullptr);
    o.setAnim("boom");
    o.setScale(3);
    o.Pause();
    o.Resume();
    o.dispose();
    EXPECT_DOUBLE_EQ(o.curScale, 3);
}

// Here the sprite is taken off the display behind the object's back, so the pointer is still set.
// Pause must notice this and change neither curState nor the sprite.
TEST_F(AnimObject, RemovedSpriteIsLeftAlone) {
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    o.setAnim("bomb");
    o.sprite->removeSelf();
    o.Pause();
    EXPECT_EQ(o.curState, 1);
    EXPECT_TRUE(o.sprite->isPlaying());
}

// The folder has no aoMenuFly unit, so the factory returns null, while position, facing and scale
// are still filled in. A null factory ends the same way.
TEST_F(AnimObject, WithoutASpriteEveryOperationIsSafe) {
    CAnimObject o("aoMenuFly", &af, 10, 20, 0, Value(true));
    EXPECT_EQ(o.sprite, nullptr);
    EXPECT_EQ(o.posX, 10);
    EXPECT_EQ(o.spriteDir, -1);
    EXPECT_DOUBLE_EQ(o.curScale, 1);
    o.setAnim("Static");
    o.Pause();
    o.Resume();
    // 0 means that no listener was added.
    EXPECT_EQ(o.addSpriteListener([](const eng::SpriteEvent&) {}), 0);
    o.dispose();
    CAnimObject noFactory("aoBomb", nullptr, 0, 0, 1);
    EXPECT_EQ(noFactory.sprite, nullptr);
}

// The default comparison lets a test compare whole lists, so a missing, extra or misplaced event
// fails too.
struct Seen {
    std::string phase;
    int frame;
    bool operator==(const Seen&) const = default;
};

// Three frames in 750 ms are 250 ms each: frame 2 comes at 250, frame 3 at 500 and the end at 750,
// still on frame 3. The first frame sends no event of its own.
TEST_F(AnimObject, EventsOfASequenceThatPlaysOnce) {
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    std::vector<Seen> seen;
    o.addSpriteListener([&](const eng::SpriteEvent& e) { seen.push_back({e.phaseName(), e.frame}); });
    o.setAnim("boom");
    eng.step(100);  // 1000 ms: the 750 ms pass and then some
    const std::vector<Seen> want = {{"next", 2}, {"next", 3}, {"end", 3}};
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(o.sprite->isPlaying());
}

// Here a frame lasts 150 ms. The pass closes at 450 ms with a loop event that already names frame
// 1, and the second loop falls on the last of the 90 steps, at 900 ms.
TEST_F(AnimObject, EventsOfAnEndlessSequence) {
    CAnimObject o("aoBomb", &af, 0, 0, 1);
    std::vector<Seen> seen;
    o.addSpriteListener([&](const eng::SpriteEvent& e) { seen.push_back({e.phaseName(), e.frame}); });
    o.setAnim("bomb");
    eng.step(90);  // 900 ms: two passes of 450 ms
    const std::vector<Seen> want = {{"next", 2}, {"next", 3}, {"loop", 1}, {"next", 2}, {"next", 3}, {"loop", 1}};
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(o.sprite->isPlaying());
}

TEST_F(AnimObject, ListenersEndWithTheirObject) {
    int calls = 0;
    eng::SpritePtr sprite;
    {
        auto o = std::make_shared<CAnimObject>("aoBomb", &af, 0, 0, 1);
        o->addSpriteListener([&](const eng::SpriteEvent&) { ++calls; });
        o->setAnim("bomb");
        sprite = o->sprite;  // someone else still holds the sprite
        // 20 steps are 200 ms, enough for the change to frame 2 at 150 ms, so the handler has run
        // at least once before its object goes.
        eng.step(20);
        EXPECT_GT(calls, 0);
    }
    const int before = calls;
    eng.step(100);
    EXPECT_EQ(calls, before);
}

// The handler drops the last outside owner while it is being called. The object must be kept alive
// by the call itself until the handler returns, and no longer: weak is still valid inside and
// expired after the steps.
TEST_F(AnimObject, HandlerMayDropItsObject) {
    auto o = std::make_shared<CAnimObject>("aoBomb", &af, 0, 0, 1);
    std::weak_ptr<CAnimObject> weak = o;
    bool afterDrop = false;
    o->addSpriteListener([&](const eng::SpriteEvent& e) {
        if (e.phase != eng::SpriteEvent::Phase::End) return;
        // The usual end-of-pass handler: detach, then move on (here: its owner lets go).
        o->removeSpriteListeners();
        o->dispose();
        o.reset();
        afterDrop = !weak.expired();  // still alive until the handler returns
    });
    o->setAnim("boom");
    eng.step(100);
    EXPECT_TRUE(afterDrop);
    EXPECT_TRUE(weak.expired());
}

// isKindOf compares with the object's own class name only, so a CFly does not count as a
// CAnimObject although it derives from it.
TEST_F(AnimObject, KindIsTheOwnClassName) {
    struct CFly : CAnimObject {
        using CAnimObject::CAnimObject;
        const char* className() const override { return "CFly"; }
    };
    CFly fly("aoBomb", &af, 0, 0, 1);
    EXPECT_TRUE(fly.isKindOf("CFly"));
    EXPECT_FALSE(fly.isKindOf("CAnimObject"));
    EXPECT_FALSE(fly.isKindOf("CScrew"));
}

}  // namespace
