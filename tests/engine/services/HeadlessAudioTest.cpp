#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/services/AudioResample.h"
#include "engine/services/HeadlessAudio.h"
#include "tests/engine/services/TestFolders.h"

namespace {

class HeadlessAudioTest : public ::testing::Test {
protected:
    HeadlessAudioTest() {
        folders_.writeResource("sounds/click.wav", svc_test::wavBytes(100));
        folders_.writeResource("sounds/mus.mp3", std::string(2000, '\x55'));  // length unknown here
    }
    svc_test::TestFolders folders_;
    eng::Files files_{folders_.docs().string(), folders_.res().string()};
    double now_ = 0;
    eng::HeadlessAudio audio_{files_, [this] { return now_; }};
};

TEST_F(HeadlessAudioTest, LoadsOnlyFilesThatExistAndRecordsEveryAttempt) {
    EXPECT_TRUE(audio_.loadSound("sounds/click.wav"));
    EXPECT_TRUE(audio_.loadStream("sounds/mus.mp3"));
    EXPECT_FALSE(audio_.loadSound("sounds/none.wav"));
    EXPECT_FALSE(audio_.loadSound("../outside.wav"));
    ASSERT_EQ(audio_.log().size(), 4u);
    EXPECT_EQ(audio_.log()[1].op, "loadStream");
    EXPECT_EQ(audio_.log()[2].path, "sounds/none.wav");
    EXPECT_FALSE(audio_.hasDevice());
}

TEST_F(HeadlessAudioTest, RecordsChannelsLoopsVolumeAndPitch) {
    auto mus = audio_.loadStream("sounds/mus.mp3");
    audio_.clearLog();
    int ch = audio_.play(mus, {0, -1, nullptr});
    EXPECT_EQ(ch, 1);  // channels count from 1
    audio_.setPitch(ch, 1.35f);
    audio_.setVolume(ch, 0.5f);
    ASSERT_EQ(audio_.log().size(), 3u);
    EXPECT_EQ(audio_.log()[0].op, "play");
    EXPECT_EQ(audio_.log()[0].loops, -1);
    EXPECT_EQ(audio_.log()[1].op, "pitch");
    EXPECT_FLOAT_EQ(audio_.log()[1].value, 1.35f);
    EXPECT_EQ(audio_.log()[2].op, "volume");
    EXPECT_FLOAT_EQ(audio_.log()[2].value, 0.5f);
    EXPECT_EQ(audio_.findFreeChannel(), 2);
    EXPECT_EQ(audio_.play(mus, {7, 0, nullptr}), 7);  // a chosen channel
    EXPECT_EQ(audio_.play(mus, {eng::HeadlessAudio::kChannels + 1, 0, nullptr}), 0);
    EXPECT_EQ(audio_.play(nullptr, {}), 0);
}

TEST_F(HeadlessAudioTest, RunsOutOfChannels) {
    auto mus = audio_.loadStream("sounds/mus.mp3");
    for (int i = 1; i <= eng::HeadlessAudio::kChannels; ++i) EXPECT_EQ(audio_.play(mus, {0, -1, nullptr}), i);
    EXPECT_EQ(audio_.findFreeChannel(), 0);
    EXPECT_EQ(audio_.play(mus, {}), 0);
    EXPECT_EQ(audio_.playEvent(mus), 0);
}

TEST_F(HeadlessAudioTest, CompletionCallbacksRunFromPumpOnly) {
    auto mus = audio_.loadStream("sounds/mus.mp3");
    std::vector<std::string> seen;
    auto track = [&](std::string name) { return [&seen, name](bool done) { seen.push_back(name + (done ? " done" : " stopped")); }; };
    int a = audio_.play(mus, {0, 0, track("a")});
    int b = audio_.play(mus, {0, 0, track("b")});
    int c = audio_.play(mus, {0, 0, track("c")});
    audio_.finish(a);
    audio_.stop(b);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(audio_.isChannelPlaying(a));
    EXPECT_TRUE(audio_.isChannelPlaying(c));
    audio_.pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"a done", "b stopped"}));

    // Another sound on a busy channel cuts the first one off; stop(0) ends everything.
    audio_.play(mus, {c, 0, track("d")});
    EXPECT_EQ(audio_.play(mus, {0, -1, track("e")}), a);
    audio_.stop(0);
    audio_.pump();
    // Stopping everything reports in channel order.
    EXPECT_EQ(seen, (std::vector<std::string>{"a done", "b stopped", "c stopped", "e stopped", "d stopped"}));
    EXPECT_EQ(audio_.findFreeChannel(), 1);
}

TEST_F(HeadlessAudioTest, SoundsOfKnownLengthEndOnTheRunClock) {
    auto click = audio_.loadSound("sounds/click.wav");  // 100 ms
    int done = 0;
    int ch = audio_.play(click, {0, 2, [&](bool completed) { done += completed; }});  // three passes
    now_ = 299;
    audio_.pump();
    EXPECT_TRUE(audio_.isChannelPlaying(ch));
    now_ = 300;
    audio_.pump();
    EXPECT_FALSE(audio_.isChannelPlaying(ch));
    EXPECT_EQ(done, 1);

    // Twice the speed ends the rest in half the time; endless loops wait for a stop.
    ch = audio_.play(click, {0, 0, nullptr});
    audio_.setPitch(ch, 2);
    int endless = audio_.play(click, {0, -1, nullptr});
    now_ = 350;
    audio_.pump();
    EXPECT_FALSE(audio_.isChannelPlaying(ch));
    EXPECT_TRUE(audio_.isChannelPlaying(endless));

    // Event sounds of unknown length do not hold a channel.
    auto mus = audio_.loadStream("sounds/mus.mp3");
    int ev = audio_.playEvent(mus);
    EXPECT_GT(ev, 0);
    audio_.pump();
    EXPECT_FALSE(audio_.isChannelPlaying(ev));
}

TEST_F(HeadlessAudioTest, SoundsAreFreedOnceNothingPlaysThem) {
    // Loaded for one play and let go: freed when the playback ends.
    audio_.play(audio_.loadSound("sounds/click.wav"), {0, 0, nullptr});
    int stopped = audio_.play(audio_.loadSound("sounds/click.wav"), {0, -1, nullptr});
    EXPECT_EQ(audio_.liveClips(), 2u);
    now_ = 100;
    audio_.pump();
    EXPECT_EQ(audio_.liveClips(), 1u);
    audio_.stop(stopped);
    EXPECT_EQ(audio_.liveClips(), 0u);

    // Disposed while playing: freed at the end, even though its owner still holds it.
    auto kept = audio_.loadSound("sounds/click.wav");
    int ch = audio_.play(kept, {0, -1, nullptr});
    audio_.dispose(kept);
    EXPECT_EQ(audio_.liveClips(), 1u);
    audio_.stop(ch);
    EXPECT_EQ(audio_.liveClips(), 0u);
    EXPECT_EQ(audio_.play(kept, {}), 0);  // a disposed sound plays no more

    auto idle = audio_.loadSound("sounds/click.wav");
    audio_.dispose(idle);
    EXPECT_EQ(audio_.liveClips(), 0u);
}

TEST_F(HeadlessAudioTest, ACallbackMayPlayTheNextSound) {
    auto mus = audio_.loadStream("sounds/mus.mp3");
    int second = 0;
    int first = audio_.play(mus, {0, 0, [&](bool) { second = audio_.play(mus, {0, 0, nullptr}); }});
    audio_.finish(first);
    audio_.pump();
    EXPECT_EQ(second, first);  // the channel was free again
}

TEST(AudioResample, ChangesSpeedByInterpolation) {
    const int16_t mono[] = {0, 100, 200, 300, 400};
    struct Case { float speed; std::vector<int16_t> out; } cases[] = {
        {1, {0, 100, 200, 300, 400}},
        {2, {0, 200, 400}},
        {0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400}},
        {1.5f, {0, 150, 300}},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::resampleS16(mono, 5, 1, c.speed), c.out) << c.speed;

    const int16_t stereo[] = {0, -10, 100, -20, 200, -30};  // channels stay apart
    EXPECT_EQ(eng::resampleS16(stereo, 3, 2, 2), (std::vector<int16_t>{0, -10, 200, -30}));
    EXPECT_TRUE(eng::resampleS16(mono, 0, 1, 1).empty());
    EXPECT_TRUE(eng::resampleS16(mono, 5, 1, 0).empty());
}

TEST(AudioResample, ReadsTheLengthOfAWavFile) {
    EXPECT_NEAR(eng::wavDurationMs(svc_test::wavBytes(250)), 250, 0.1);
    EXPECT_NEAR(eng::wavDurationMs(svc_test::wavBytes(1000, 11025, 1)), 1000, 0.1);
    EXPECT_EQ(eng::wavDurationMs("ID3 not a wav"), 0);
    EXPECT_EQ(eng::wavDurationMs(""), 0);
    EXPECT_EQ(eng::wavDurationMs(svc_test::wavBytes(100).substr(0, 20)), 0);
}

}  // namespace
