/*
 * Drives the global audio manager against an audio backend that logs what it is asked to do, and
 * checks that log and the manager's cache of loaded sounds. The fixture registers effects, creates
 * their files, boots the frame and clears the log, so each test counts only its own calls. The
 * sound table, the settings and the UseAudioAPI flag are globals, which is why some tests put
 * values back at their end. A derived fixture repeats the playing tests on a phone model that
 * takes the other playback path.
 */
#include <gtest/gtest.h>

#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "frame/SoundData.h"
#include "tests/frame/FakeState.h"
#include "tests/frame/FrameEnv.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    // The device has to be chosen here, because SetUp already boots the frame with it.
    explicit AudioManagerTest(eng::DeviceInfo device = FrameEnv::desktop()) : env(device) {}

    void SetUp() override {
        FakeState::registerAll({"MainMenu"});
        // Effects of the parts above the frame, as the creatures' records add theirs.
        addSoundEffect("WormDie", "sounds/worm_die.wav");
        addSoundEffect("FlyDie", "sounds/fly_die.wav");
        // The contents are only a stub: the tests look at which paths are loaded, not at the sound
        // in them.
        for (const char* f : {"sounds/worm_die.wav", "sounds/menu_click.wav", "sounds/fly_die.wav"})
            env.addResource(f, "RIFF");
        env.addResource("sounds/mus.mp3", "ID3");
        env.boot();
        // Whatever the boot itself logged must not count in the tests.
        env.audio().clearLog();
    }
    // The log entries of one kind.
    std::vector<eng::AudioLogEntry> ops(const std::string& op) const {
        // The result is a copy in log order: it stays valid after clearLog but does not show later
        // entries, so call again after each action.
        std::vector<eng::AudioLogEntry> out;
        for (const auto& e : const_cast<FrameEnv&>(env).audio().log())
            if (e.op == op) out.push_back(e);
        return out;
    }
    FrameEnv env;
};

TEST_F(AudioManagerTest, EffectsAreLoadedOnceWhetherNamedByEntryOrByFile) {
    g_AudioManager->playSound(SoundData["WormDie"]);
    g_AudioManager->playSound("sounds/worm_die.wav");
    // Both forms end at the same path, which is the cache's key, so the second call plays without
    // loading.
    EXPECT_EQ(ops("loadSound").size(), 1u);
    EXPECT_EQ(ops("playEvent").size(), 2u);
    EXPECT_EQ(g_AudioManager->sounds.size(), 1u);
}

TEST_F(AudioManagerTest, AnAddedEffectIsInEveryTableMadeAfter) {
    EXPECT_EQ(SoundData["WormDie"]["name"].asString(), "sounds/worm_die.wav");
    // Given again, the later file holds, now and in every table made after.
    addSoundEffect("WormDie", "sounds/worm_squelch.wav");
    EXPECT_EQ(SoundData["WormDie"]["name"].asString(), "sounds/worm_squelch.wav");
    // A rebuilt table must take the added effects from their registration and still hold the
    // frame's own, such as MenuClick.
    MakeSoundData();
    EXPECT_EQ(SoundData["WormDie"]["name"].asString(), "sounds/worm_squelch.wav");
    EXPECT_EQ(SoundData["MenuClick"]["name"].asString(), "sounds/menu_click.wav");
    // The registration outlives the table, so the first file is put back.
    addSoundEffect("WormDie", "sounds/worm_die.wav");
}

TEST_F(AudioManagerTest, NothingPlaysForAMissingOrEmptyName) {
    g_AudioManager->playSound("");
    // An entry without a name field counts as an empty name.
    g_AudioManager->playSound(Value::table());
    g_AudioManager->playSound("sounds/none.wav");
    g_AudioManager->playMusic("", -1, 1);
    EXPECT_TRUE(ops("playEvent").empty());
    EXPECT_TRUE(ops("play").empty());
    // A file that fails to load leaves no entry in the cache either.
    EXPECT_TRUE(g_AudioManager->sounds.empty());
}

TEST_F(AudioManagerTest, SoundSwitchOffSilencesEffectsButNotThePreload) {
    MainSettings.set("Sound", false);
    g_AudioManager->playSound(SoundData["WormDie"]);
    g_AudioManager->playSound2(SoundData["WormDie"], 0, 1);
    // The whole log is empty, not just the plays: with the switch off the effects are not even
    // loaded.
    EXPECT_TRUE(env.audio().log().empty());
    g_AudioManager->preLoadSounds(SoundData);
    EXPECT_EQ(g_AudioManager->sounds.count("sounds/worm_die.wav"), 1u);
    // An absent key plays.
    MainSettings.set("Sound", Value());
    g_AudioManager->playSound(SoundData["WormDie"]);
    EXPECT_EQ(ops("playEvent").size(), 1u);
}

TEST_F(AudioManagerTest, MusicKeepsTheFirstChannelAndPlaysAtItsSpeed) {
    // The level files give each level's music its speed.
    SetLevelMusic({1, 1.35});
    // Speeds are numbered from one, so Level2 gets the second, 1.35.
    Value level = SoundData["Level2"];
    g_AudioManager->playMusic(level["name"], -1, float(level["volume"].asNumber()),
                              float(level["musicSpeed"].asNumber()));
    // Something else takes a channel; the next music must still use the first one.
    g_AudioManager->playSound2("sounds/fly_die.wav", 0, 1);
    // The order matters: the effect holds its own channel while the music changes, so plays[0] and
    // plays[2] are the music and plays[1] is the effect between them.
    g_AudioManager->playMusic("sounds/mus.mp3", -1, 0.8f, 1.1f);
    auto plays = ops("play");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].path, "sounds/mus.mp3");
    EXPECT_EQ(plays[0].loops, -1);
    EXPECT_EQ(plays[2].channel, plays[0].channel);
    EXPECT_NE(plays[1].channel, plays[0].channel);
    EXPECT_EQ(g_AudioManager->musicChannel, plays[0].channel);
    auto pitches = ops("pitch"), volumes = ops("volume");
    ASSERT_GE(pitches.size(), 1u);
    // The first pitch and volume entries belong to the first music: 1.35 from SetLevelMusic and
    // 0.5 from the level's own entry.
    EXPECT_FLOAT_EQ(pitches[0].value, 1.35f);
    EXPECT_FLOAT_EQ(volumes[0].value, 0.5f);
    // Fewer levels read later leave no music behind for the ones gone.
    SetLevelMusic({1});
    EXPECT_TRUE(SoundData["Level1"].isTable());
    EXPECT_TRUE(SoundData["Level2"].isNil());
    MakeSoundData();
    EXPECT_TRUE(SoundData["Level2"].isNil());
    // The list of speeds outlives this test, and a level left in it would stay in the table for
    // others.
    SetLevelMusic({});
}

TEST_F(AudioManagerTest, MusicSwitchOffStopsNothingThatPlays) {
    g_AudioManager->playMusic("sounds/mus.mp3", -1, 0.5f);
    int channel = g_AudioManager->musicChannel;
    MainSettings.set("Music", false);
    // Cleared after the first music started, so that a play or stop made by the refused call would
    // show.
    env.audio().clearLog();
    g_AudioManager->playMusic("sounds/mus.mp3", -1, 0.5f);
    EXPECT_TRUE(ops("play").empty());
    g_AudioManager->stopMusic();
    auto stops = ops("stop");
    ASSERT_EQ(stops.size(), 1u);
    // Stopping ignores the switch and uses the channel remembered from before it went off.
    EXPECT_EQ(stops[0].channel, channel);
}

TEST_F(AudioManagerTest, OneShotChannelSoundsAreFreedWhenTheyEnd) {
    // Clips may already be alive after the boot, so only the difference is compared.
    size_t before = env.audio().liveClips();
    bool ended = false;
    g_AudioManager->playSound2("sounds/fly_die.wav", 0, 1, [&](bool completed) { ended = completed; });
    auto plays = ops("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(env.audio().liveClips(), before + 1);
    env.audio().finish(plays[0].channel);
    // The end of the sound is handled in the next frame, where the callback runs and the clip is
    // disposed of.
    env.step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(env.audio().liveClips(), before);
    EXPECT_EQ(ops("dispose").size(), 1u);
}

TEST_F(AudioManagerTest, PreloadRunsFiveSecondsAfterStartAndSkipsMusic) {
    // Boot happened in SetUp; the cache is still empty.
    EXPECT_TRUE(g_AudioManager->sounds.empty());
    // 302 frames, at sixty a second, are just over five seconds.
    env.step(60 * 5 + 2);
    auto loads = ops("loadSound");
    EXPECT_EQ(loads.size(), 9u);  // every effect of the table (the frame's seven, two added), files found or not
    for (const auto& l : loads) EXPECT_EQ(l.path.find(".mp3"), std::string::npos) << l.path;
    EXPECT_EQ(g_AudioManager->sounds.size(), 3u);  // the three files that exist
}

class ListedModelAudioTest : public AudioManagerTest {
protected:
    // Static because it runs before the base class is constructed.
    static eng::DeviceInfo listed() {
        eng::DeviceInfo d = FrameEnv::android();
        d.model = "GT-I9100";
        return d;
    }
    ListedModelAudioTest() : AudioManagerTest(listed()) {}
};

TEST_F(ListedModelAudioTest, EveryEffectIsLoadedAgainAndPlayedOnAChannel) {
    EXPECT_TRUE(CAudioManager::UseAudioAPI);
    g_AudioManager->playSound(SoundData["WormDie"]);
    g_AudioManager->playSound(SoundData["WormDie"]);
    // Two plays make two loads, and the cache stays empty below: on this path each play has a clip
    // of its own.
    EXPECT_EQ(ops("loadSound").size(), 2u);
    auto plays = ops("play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].loops, 0);
    for (const auto& v : ops("volume")) EXPECT_FLOAT_EQ(v.value, 1);
    EXPECT_TRUE(ops("playEvent").empty());
    EXPECT_TRUE(g_AudioManager->sounds.empty());
    // No preload on these models.
    env.audio().clearLog();
    g_AudioManager->preLoadSounds(SoundData);
    EXPECT_TRUE(ops("loadSound").empty());
    MainSettings.set("Sound", false);
    g_AudioManager->playSound(SoundData["WormDie"]);
    EXPECT_TRUE(ops("play").empty());
}

// The device's model is searched for inside the listed names, not the other way round. So the
// shorter GT-I91 matches through GT-I9100, while GT-I9100G, one letter longer, does not.
TEST(AudioDeviceChoice, ModelIsLookedUpAsAPartOfTheListedNames) {
    struct Case {
        const char* model;
        bool channels;
    } cases[] = {{"GT-I9100", true}, {"SC-02C", true}, {"GT-I91", true}, {"GT-I9100G", false}, {"Nexus", false}};
    for (const auto& c : cases) {
        eng::DeviceInfo d = FrameEnv::android();
        d.model = c.model;
        // The environment comes first, so that init finds the case's device; its answer is left in
        // a static flag, not in the manager object.
        FrameEnv env(d);
        CAudioManager m;
        m.init();
        EXPECT_EQ(CAudioManager::UseAudioAPI, c.channels) << c.model;
    }
    // The flag is static and would otherwise carry over into later tests.
    CAudioManager::UseAudioAPI = false;
}

}  // namespace
