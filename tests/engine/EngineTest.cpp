// The frame: its order, listeners changed during dispatch, input routing and the clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/TextureCache.h"
#include "tests/support/engine/EngineHarness.h"

using namespace eng;

// Runs a headless engine frame by frame and records what its listeners, timers, tweens and queued
// work do. Touches given with down, move and up wait for the next step, while tap and pressKey
// need no step call here. Listeners report through captured locals, and most tests compare the
// resulting string, list or count with the exact expected one.
TEST(EngineFrame, StepsRunInTheDocumentedOrder) {
    EngineHarness h;
    Engine& e = h.engine();
    std::string order;
    std::vector<std::uint32_t> px(4 * 4, 0xFFFFFFFFu);
    auto sheet = std::make_shared<SpriteSheet>(e.textures().fromPixels("s", 8, 2, px.data()),
                                               std::vector<SheetFrame>{{0, 0, 2, 2}, {2, 0, 2, 2}}, 8, 2);
    auto sprite = display::newSprite(nullptr, sheet, {{"a", 1, 2, 20, 0}});
    sprite->play();
    // Registered first but expected fifth, so the digits cannot come out right merely by following
    // the order of registration.
    sprite->addListener([&](const SpriteEvent&) { order += "5"; });
    e.addTouchListener([&](const TouchEvent&) { order += "1"; return false; });
    e.timers().performWithDelay(0, [&] { order += "2"; });
    e.addFrameListener([&](const FrameEvent&) { order += "3"; });
    auto r = display::newRect(nullptr, 0, 0, 1, 1);
    TweenParams p;
    p.x = 10.0f;
    // A tween of no length still waits for the tweens' turn in the frame, as the timer with no
    // delay waits for its own. Firing inside the call that creates them would put their digits
    // ahead of "1".
    p.time = 0;
    p.onComplete = [&] { order += "4"; };
    e.tweens().to(r, p);
    e.post([&] { order += "6"; });
    h.down(1, 1);
    h.step();
    // Frames of 10 ms: one is crossed in a 16.7 ms tick, so the sprite speaks once.
    EXPECT_EQ(order, "123456");
}

TEST(EngineFrame, FakeClockAdvancesExactlyOneSixtiethPerFrame) {
    EngineHarness h;
    double seen = -1;
    h.engine().addFrameListener([&](const FrameEvent& f) { seen = f.time; });
    EXPECT_EQ(h.nowMs(), 0);
    h.step(60);
    // 60 frames of 1000 / 60 ms make one second. A clock rounded to whole milliseconds would show
    // 960 or 1020.
    EXPECT_NEAR(seen, 1000, 1e-9);
    EXPECT_EQ(h.engine().frameCount(), 60);
    // The date comes from the harness, so the result does not depend on the day the test runs.
    EXPECT_EQ(h.engine().localTime().year, 2012);
}

TEST(EngineFrame, FrameListenersAddedAndRemovedDuringDispatch) {
    EngineHarness h;
    Engine& e = h.engine();
    std::string order;
    // Captured by reference, because the first listener needs an id that exists only once the
    // second has been added.
    int second = 0;
    e.addFrameListener([&](const FrameEvent&) {
        order += "a";
        e.removeListener(second);
        e.addFrameListener([&](const FrameEvent&) { order += "n"; });
    });
    second = e.addFrameListener([&](const FrameEvent&) { order += "b"; });
    h.step();
    EXPECT_EQ(order, "a");  // b removed before its turn; n waits for the next frame
    h.step();
    // The second frame runs a again and then the n added in the first; the n added in this frame
    // waits in turn. Removing b a second time does nothing.
    EXPECT_EQ(order, "aan");
}

TEST(EngineInput, TouchesCarryWhereTheyBeganAndTheirTime) {
    EngineHarness h;
    std::vector<TouchEvent> seen;
    h.engine().addTouchListener([&](const TouchEvent& t) { seen.push_back(t); return true; });
    h.down(10, 20);
    h.step();
    // Both wait for the same step and arrive in order, with that frame's time, 2000 / 60 ms.
    h.move(30, 40);
    h.up(50, 60);
    h.step();
    h.up(1, 1);  // nothing is down: no event
    h.step();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_STREQ(seen[0].phaseName(), "began");
    EXPECT_STREQ(seen[2].phaseName(), "ended");
    EXPECT_FLOAT_EQ(seen[2].x, 50);
    // The start stays where the finger went down, (10, 20), although a move came between.
    EXPECT_FLOAT_EQ(seen[2].xStart, 10);
    EXPECT_FLOAT_EQ(seen[2].yStart, 20);
    EXPECT_NEAR(seen[0].time, 1000.0 / 60, 1e-9);
    EXPECT_NEAR(seen[2].time, 2000.0 / 60, 1e-9);
    EXPECT_EQ(seen[0].id, seen[2].id);
}

TEST(EngineInput, FiltersSeeTouchesAndKeysFirstAndMaySwallowThem) {
    EngineHarness h;
    Engine& e = h.engine();
    int touches = 0, keys = 0;
    bool block = true;
    e.addTouchListener([&](const TouchEvent&) { ++touches; return false; });
    e.addKeyListener([&](const KeyEvent&) { ++keys; return true; });
    // Returning true swallows the event. The filters read block by reference, so changing it later
    // switches them without registering them again.
    const int tf = e.addTouchFilter([&](const TouchEvent& t) { return block && t.x < 100; });
    e.addKeyFilter([&](const KeyEvent&) { return block; });
    h.tap(50, 50);
    h.tap(200, 50);
    h.pressKey("back");
    // A tap is two events, began and ended. The one at x = 50 is swallowed and the one at x = 200
    // passes, which makes 2.
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(keys, 0);
    block = false;
    h.pressKey("menu");
    // The press and the release of the menu key count one each; nothing is left over from the
    // swallowed back key.
    EXPECT_EQ(keys, 2);
    e.removeListener(tf);
    h.tap(50, 50);
    EXPECT_EQ(touches, 4);
}

TEST(EngineInput, FirstListenerThatTakesAKeyEndsItsRound) {
    EngineHarness h;
    std::string seen;
    // Taking the key ends the round for that event only. The release starts a new round, so this
    // listener sees both and the second sees neither.
    h.engine().addKeyListener([&](const KeyEvent& k) { seen += k.keyName + ":" + k.phase + " "; return true; });
    h.engine().addKeyListener([&](const KeyEvent&) { seen += "second "; return true; });
    h.pressKey("back");
    EXPECT_EQ(seen, "back:down back:up ");
}

// Only web addresses go to the desktop's opener (recorded headless): it would open a local
// file, a share or a program's own scheme as readily.
TEST(EngineServices, OpenUrlTakesWebAddressesOnly) {
    EngineHarness h;
    // The scheme is matched without regard to case, has to stand at the very start, and needs "//"
    // and a host after it. A line break refuses the whole address, even after a valid beginning.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"http://example.invalid/page", true}, {"HTTPS://example.invalid/", true},
        {"file:///etc/passwd", false},         {"smb://example.invalid/share", false},
        {"javascript:alert(1)", false},        {"market://details?id=x", false},
        {"-http://example.invalid/", false},   {"http://", false},
        {"http:example.invalid", false},       {"http://example.invalid/\n--help", false},
        {"", false},
    };
    std::vector<std::string> opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(h.engine().openURL(c.url), c.opens);
        if (c.opens) opened.push_back(c.url);
        // Compared after every case, so a refused address must leave the record as it was.
        EXPECT_EQ(h.engine().openedURLs(), opened);
    }
    EXPECT_FLOAT_EQ(h.engine().contentScaleX(), 0.5f);
}
