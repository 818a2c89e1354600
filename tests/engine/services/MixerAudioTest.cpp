// SDL_mixer on SDL's dummy driver: a real mixer thread, no sound card.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Files.h"
#include "engine/services/MixerAudio.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/engine/services/TestFolders.h"

namespace {

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        folders_.writeResource("sounds/short.wav", svc_test::wavBytes(30));
        folders_.writeResource("sounds/long.wav", svc_test::wavBytes(2000));
        folders_.writeResource("sounds/broken.wav", "RIFF....WAVEjunk");
        std::string why;
        audio_ = eng::MixerAudio::open(files_, why);
        ASSERT_TRUE(audio_) << why;
    }
    void TearDown() override { audio_.reset(); }

    svc_test::TestFolders folders_;
    eng::Files files_{folders_.docs().string(), folders_.res().string()};
    std::unique_ptr<eng::MixerAudio> audio_;
};

TEST_F(MixerAudioTest, LoadsWhatItCanDecode) {
    EXPECT_TRUE(audio_->hasDevice());
    EXPECT_TRUE(audio_->loadSound("sounds/short.wav"));
    EXPECT_FALSE(audio_->loadSound("sounds/none.wav"));
    EXPECT_FALSE(audio_->loadSound("sounds/broken.wav"));
    EXPECT_FALSE(audio_->loadStream("../escape.mp3"));
}

TEST_F(MixerAudioTest, AFinishedPlaybackReportsOnTheLoop) {
    // The end comes from the mixer's thread; the callback only from pump().
    auto sound = audio_->loadSound("sounds/short.wav");
    std::optional<bool> completed;
    int ch = audio_->play(sound, {0, 0, [&](bool c) { completed = c; }});
    ASSERT_GE(ch, 1);
    ASSERT_TRUE(svc_test::pumpUntil([&] { audio_->pump(); }, [&] { return completed.has_value(); }));
    EXPECT_TRUE(*completed);
    EXPECT_FALSE(audio_->isChannelPlaying(ch));
    EXPECT_EQ(audio_->pendingPlaybacks(), 0u);
}

TEST_F(MixerAudioTest, StoppingReportsNotCompletedAndFreesAOnePlaySound) {
    std::weak_ptr<eng::AudioClip> gone;
    std::vector<bool> results;
    int ch;
    {
        auto sound = audio_->loadSound("sounds/long.wav");
        gone = sound;
        ch = audio_->play(sound, {0, -1, [&](bool c) { results.push_back(c); }});
    }
    ASSERT_GE(ch, 1);
    EXPECT_TRUE(audio_->isChannelPlaying(ch));
    EXPECT_FALSE(gone.expired());  // the channel holds it while it plays
    audio_->stop(ch);
    EXPECT_TRUE(results.empty());
    audio_->pump();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(gone.expired());
}

TEST_F(MixerAudioTest, SpeedPlaysAResampledCopyMadeOncePerSpeed) {
    auto music = audio_->loadStream("sounds/long.wav");
    int calls = 0;
    int ch = audio_->play(music, {0, -1, [&](bool) { ++calls; }});
    ASSERT_GE(ch, 1);
    audio_->setPitch(ch, 1.35f);
    audio_->setVolume(ch, 0.5f);
    audio_->pump();
    EXPECT_EQ(calls, 0);  // the restart at the new speed is not an end
    EXPECT_TRUE(audio_->isChannelPlaying(ch));
    EXPECT_EQ(audio_->variantsOf(music), 1u);

    // The same speed again (the next level's music) reuses the copy; so does a fresh
    // handle of the same stream, which is not decoded again.
    audio_->setPitch(ch, 1.0f);
    audio_->setPitch(ch, 1.35f);
    auto again = audio_->loadStream("sounds/long.wav");
    EXPECT_EQ(audio_->variantsOf(again), 1u);

    // Only a few speeds are kept (copies of cut-off restarts go once their end is pumped).
    for (float s : {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f}) {
        audio_->setPitch(ch, s);
        audio_->pump();
    }
    EXPECT_LE(audio_->variantsOf(music), 4u);
    audio_->stop(ch);
    audio_->pump();
    EXPECT_EQ(calls, 1);
}

TEST_F(MixerAudioTest, DisposeWaitsForThePlaybackToEnd) {
    auto sound = audio_->loadSound("sounds/long.wav");
    int ch = audio_->play(sound, {0, -1, nullptr});
    audio_->dispose(sound);
    EXPECT_TRUE(audio_->holdsAudio(sound));
    audio_->stop(ch);
    audio_->pump();
    EXPECT_FALSE(audio_->holdsAudio(sound));
    EXPECT_EQ(audio_->play(sound, {}), 0);
}

TEST_F(MixerAudioTest, ReplacingASoundOnItsChannelReportsItStopped) {
    auto sound = audio_->loadSound("sounds/long.wav");
    std::vector<std::string> seen;
    int ch = audio_->play(sound, {0, -1, [&](bool c) { seen.push_back(c ? "first done" : "first stopped"); }});
    audio_->play(sound, {ch, -1, [&](bool c) { seen.push_back(c ? "second done" : "second stopped"); }});
    audio_->pump();
    EXPECT_EQ(seen, std::vector<std::string>{"first stopped"});
    audio_->stop(0);
    audio_->pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"first stopped", "second stopped"}));
    EXPECT_EQ(audio_->findFreeChannel(), 1);
}

}  // namespace

namespace {

// The game's own music, as the build generates it, at the level speeds.
TEST(MixerAudioMusic, TheGeneratedMusicDecodesAndPlaysAtLevelSpeeds) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Files files("/nonexistent", POMVALE_TEST_RES_DIR);
    std::string why;
    auto audio = eng::MixerAudio::open(files, why);
    ASSERT_TRUE(audio) << why;
    auto music = audio->loadStream("sounds/mus.mp3");
    ASSERT_TRUE(music);
    int ch = audio->play(music, {0, -1, nullptr});
    ASSERT_GE(ch, 1);
    for (float speed : {1.8f, 1.05f}) {
        audio->setPitch(ch, speed);
        audio->pump();
        EXPECT_TRUE(audio->isChannelPlaying(ch)) << speed;
    }
    EXPECT_EQ(audio->variantsOf(music), 2u);
    audio->stop(ch);
    audio->pump();
    EXPECT_EQ(audio->pendingPlaybacks(), 0u);
}

}  // namespace
