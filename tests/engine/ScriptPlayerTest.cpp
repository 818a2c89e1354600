// Scripted input played into a headless engine on its fake clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/ScriptPlayer.h"
#include "tests/support/engine/EngineHarness.h"

using namespace eng;

namespace {

// Plays a script through a headless engine and records each touch and key event with the frame it
// arrived in. Both listeners are in place before playback starts; each pass then gives the player
// the frame's time, steps the engine and lets the player finish the frame. It all happens in the
// constructor, so a test only reads `seen` afterwards.
struct ScriptRun {
    EngineHarness h;
    std::vector<std::pair<long, std::string>> seen;  // frame, what

    explicit ScriptRun(const std::string& script) {
        h.engine().addTouchListener([this](const TouchEvent& t) {
            seen.emplace_back(h.engine().frameCount(), t.phaseName());
            return false;
        });
        h.engine().addKeyListener([this](const KeyEvent& k) {
            seen.emplace_back(h.engine().frameCount(), k.keyName + " " + k.phase);
            return true;
        });
        std::string err;
        auto cmds = parseScript(script, "t.txt", err);
        EXPECT_TRUE(cmds) << err;
        ScriptPlayer player(*cmds);
        for (int i = 0; i < 40; ++i) {
            // The time of the frame about to run, hence the + 1. Multiplying the count lets no
            // rounding pile up: frame 6 gives exactly 100 ms.
            player.beforeFrame(h.engine(), static_cast<double>(h.engine().frameCount() + 1) * 1000.0 / 60.0);
            h.step();
            EXPECT_TRUE(player.afterFrame(h.engine()));
        }
        // Forty frames reach about 667 ms; a command timed later would fail here.
        EXPECT_TRUE(player.finished());
    }
};

}  // namespace

TEST(ScriptPlayer, TapIsDownThenUpOneFrameLater) {
    ScriptRun r("at 100 tap 10 20\n");
    ASSERT_EQ(r.seen.size(), 2u);
    // 100 ms falls in frame 6 (100.0 ms exactly).
    EXPECT_EQ(r.seen[0], (std::pair<long, std::string>{6, "began"}));
    EXPECT_EQ(r.seen[1], (std::pair<long, std::string>{7, "ended"}));
}

TEST(ScriptPlayer, CommandsRunInTimeOrderWhateverTheLineOrder) {
    // 199 and 200 ms both fall in frame 12 (frame 11 is at 183.3 ms), so the key events must keep
    // time order within one frame too.
    ScriptRun r("at 200 key back up\nat 50 down 1 1\nat 60 move 2 2\nat 150 up 3 3\nat 199 key back down\n");
    std::vector<std::string> what;
    for (auto& [f, w] : r.seen) what.push_back(w);
    EXPECT_EQ(what, (std::vector<std::string>{"began", "moved", "ended", "back down", "back up"}));
}

TEST(ScriptPlayer, ShotIsTakenOnceItsTimeHasCome) {
    EngineHarness h;
    const std::string file = h.tempPath("at300.png");
    std::string err;
    ScriptPlayer player(*parseScript("at 300 shot " + file + "\n", "t.txt", err));
    for (int i = 0; i < 17; ++i) {
        player.beforeFrame(h.engine(), h.nowMs() + 1000.0 / 60.0);
        h.step();
        player.afterFrame(h.engine());
    }
    EXPECT_FALSE(std::filesystem::exists(file));  // 283 ms
    player.beforeFrame(h.engine(), h.nowMs() + 1000.0 / 60.0);
    h.step();
    EXPECT_TRUE(player.afterFrame(h.engine()));
    EXPECT_TRUE(std::filesystem::exists(file));
}
