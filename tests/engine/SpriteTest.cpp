// Sprite playback and its events, in the order the game's listeners rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TextureCache.h"
#include "tests/support/engine/EngineHarness.h"

using namespace eng;

namespace {

// Builds a sheet of eight frames and sprites that write their events into one list, which log()
// joins into a line to compare. Tests move a sprite either directly with advance() or through the
// engine's clock, which reaches it only while it is on the stage. make() selects a sequence but
// does not start it, so each test calls play() itself.
class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() {
        std::vector<std::uint32_t> px(8 * 4 * 4, 0xFFFFFFFFu);
        auto tex = h.engine().textures().fromPixels("sheet", 32, 4, px.data());
        std::vector<SheetFrame> frames;
        for (int i = 0; i < 8; ++i) frames.push_back({i * 4, 0, 4, 4, 0, 0, 4, 4});
        // Frame 8 is trimmed: 2x2 drawn at (1, 3) inside a 10x6 box.
        frames[7] = {28, 0, 2, 2, 1, 3, 10, 6};
        sheet = std::make_shared<SpriteSheet>(tex, frames, 32, 4);
    }

    // 4 frames of 100 ms each, looping `loop` times.
    SpritePtr make(int loop, int start = 1) {
        // Sequences name sheet frames from 1, so "one" shows frames[7], the trimmed frame. "walk"
        // covers `start` to `start` + 3.
        auto s = display::newSprite(nullptr, sheet, {{"walk", start, 4, 400, loop}, {"one", 8, 1, 100, 0}});
        s->setSequence("walk");
        s->addListener([this](const SpriteEvent& e) {
            events.push_back(std::string(e.phaseName()) + (e.phase == SpriteEvent::Phase::Next ? std::to_string(e.frame) : ""));
        });
        return s;
    }

    std::string log() const {
        std::string s;
        for (const auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }

    // Declared before the sheet, so it is destroyed after it and the texture's last holder here
    // goes before the engine does.
    EngineHarness h;
    std::shared_ptr<SpriteSheet> sheet;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SpriteTest, TickThatCrossesSeveralFramesSendsNextForEachThenLoop) {
    auto s = make(0);
    s->play();
    s->advance(450);  // frames 2, 3, 4, then back to 1 at 400
    EXPECT_EQ(log(), "next2 next3 next4 loop");
    EXPECT_EQ(s->frame(), 1);
}

TEST_F(SpriteTest, LastPassEndsOnTheLastFrameAndStops) {
    auto s = make(2);
    s->play();
    // The second pass ends at 800 ms; the 200 ms left over send nothing more.
    s->advance(1000);
    EXPECT_EQ(log(), "next2 next3 next4 loop next2 next3 next4 end");
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->frame(), 4);
    events.clear();
    s->advance(1000);
    EXPECT_TRUE(events.empty());
    s->play();  // after the end it starts over
    EXPECT_EQ(s->frame(), 1);
    s->advance(100);
    EXPECT_EQ(log(), "next2");
}

TEST_F(SpriteTest, EngineAdvancesSpritesOnTheStageOnly) {
    auto s = make(0);
    s->play();
    h.advanceMs(200);
    EXPECT_EQ(s->frame(), 3);
    // `s` still owns the sprite, so it can be asked for its frame after leaving the stage.
    s->removeSelf();
    h.advanceMs(200);
    EXPECT_EQ(s->frame(), 3);
}

TEST_F(SpriteTest, TimeScaleZeroStandsStillAndPauseHolds) {
    auto s = make(0);
    s->play();
    s->timeScale = 0;
    h.advanceMs(1000);
    EXPECT_EQ(s->frame(), 1);
    s->timeScale = 2;
    // At double speed 100 ms count as 200: two frames on, from 1 to 3.
    s->advance(100);
    EXPECT_EQ(s->frame(), 3);
    s->pause();
    s->advance(1000);
    EXPECT_EQ(s->frame(), 3);
}

TEST_F(SpriteTest, SelectingASequenceRewindsWithoutPlaying) {
    auto s = make(0, 3);
    s->play();
    s->advance(150);
    // frame() counts within the sequence, sheetFrame() within the sheet: the second frame of a
    // sequence starting at 3 is 4.
    EXPECT_EQ(s->sheetFrame(), 4);
    EXPECT_FALSE(s->setSequence("nope"));
    EXPECT_EQ(s->sequence(), "walk");
    // Choosing the sequence already selected rewinds it as well.
    EXPECT_TRUE(s->setSequence("walk"));
    EXPECT_EQ(s->frame(), 1);
    EXPECT_EQ(s->sheetFrame(), 3);
}

TEST_F(SpriteTest, TrimmedFrameKeepsItsUntrimmedBox) {
    auto s = make(0);
    ASSERT_TRUE(s->setSequence("one"));
    EXPECT_FLOAT_EQ(s->width(), 10);
    EXPECT_FLOAT_EQ(s->height(), 6);
    s->setSequence("walk");
    EXPECT_FLOAT_EQ(s->width(), 4);
}

TEST_F(SpriteTest, HandlerThatRemovesItsOwnSpriteIsSafe) {
    std::weak_ptr<Sprite> weak;
    {
        auto s = make(0);
        weak = s;
        // Reaches the sprite through the event; capturing the shared pointer by value would keep
        // it alive and `weak` would not expire.
        s->addListener([&](const SpriteEvent& e) {
            if (e.phase == SpriteEvent::Phase::Next && e.frame == 2) e.sprite->removeSelf();
        });
        s->play();
    }
    // The stage held the only reference; the listener drops it mid-tick.
    h.advanceMs(400);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(log(), "next2");
}

TEST_F(SpriteTest, ListenersAddedOrRemovedDuringDispatch) {
    auto s = make(0);
    int added = 0, second = 0;
    int secondId = 0;
    // `secondId` is captured by reference because it is set only after this listener is added. On
    // the second event the id is already gone, and removing it again must do no harm.
    s->addListener([&](const SpriteEvent&) {
        s->removeListener(secondId);  // takes effect at once
        s->addListener([&](const SpriteEvent&) { ++added; });
    });
    secondId = s->addListener([&](const SpriteEvent&) { ++second; });
    s->play();
    s->advance(100);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);  // added during dispatch: from the next event on
    s->advance(100);
    // The second event adds another listener too, but only the one from the first event has run.
    EXPECT_EQ(added, 1);
}
