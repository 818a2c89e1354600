// The options screen through the booted game: what it shows for the settings, each switch
// and what reaches "MainSettings.cfg", the difficulty's results file, the resolution with its
// restart question, and the reset of progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "screens/CGS_Options.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

using screentest::WonRecord;

namespace {

// Centres of the switches: the on box (left) and off box (right) of each pair row, the
// sharing planks, the corner tags.
constexpr float kOnX = 253, kOffX = 322;
constexpr float kSoundY = 88, kMusicY = 130, kHardY = 172, kShareY = 214, kResY = 256;
constexpr float kTwitterX = 250, kFacebookX = 330;
constexpr float kBackX = 450, kResetX = 28, kTagY = 40;
// The answers of the questions, whose panel's corner is (30, 50).
constexpr float kYesX = 30 + 140 + 17, kYesY = 50 + 170 + 14;
constexpr float kNoX = 30 + 240 + 12, kNoY = 50 + 170 + 11;

// The main menu puts up an interstitial on every visit, which takes every touch; these
// tests are about the screens under it.
struct NoAdverts {
    NoAdverts() { MutableMainConfigForTests().noAds = true; }
    ~NoAdverts() { ResetMainConfig(); }
};

CGS_Options& optionsScreen() { return *static_cast<CGS_Options*>(gsMgr->GetStateByName("Options")); }

void enterOptions(GameHarness& g) {
    gsMgr->SetState("Options");
    g.step();
    ASSERT_EQ(g.state(), "Options");
}

// A press and release at one point, a frame each.
void tapAt(GameHarness& g, float x, float y) {
    g.touchDown(x, y);
    g.step();
    g.touchUp(x, y);
    g.step();
}

// The back tag, and the switch that follows its request.
void pressBack(GameHarness& g) {
    tapAt(g, kBackX, kTagY);
    g.step();
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }


    CGS_Options& screen() { return optionsScreen(); }
    void enter() { enterOptions(g); }
    void tapAt(float x, float y) { ::tapAt(g, x, y); }
    void back() { pressBack(g); }
    Value saved() const { return g.load("MainSettings.cfg"); }

    NoAdverts noAdverts_;  // before the game boots
    GameHarness g;
};

struct Shown {
    bool soundOn, musicOn, hardOn, twitter, facebook, high;
};

Shown shown(CGS_Options& s) {
    // Each pair shows exactly one of its boxes checked.
    EXPECT_NE(s.cBoxSound_on->isChecked, s.cBoxSound_off->isChecked);
    EXPECT_NE(s.cBoxMusic_on->isChecked, s.cBoxMusic_off->isChecked);
    EXPECT_NE(s.cBoxHardcor_on->isChecked, s.cBoxHardcor_off->isChecked);
    EXPECT_NE(s.cBoxResolution_on->isChecked, s.cBoxResolution_off->isChecked);
    return {s.cBoxSound_on->isChecked, s.cBoxMusic_on->isChecked, s.cBoxHardcor_on->isChecked,
            s.cBox_twit->isChecked,    s.cBox_fb->isChecked,      s.cBoxResolution_off->isChecked};
}

TEST_F(OptionsTest, SwitchesShowTheSettingsAtEntry) {
    struct Case {
        const char* what;
        Value settings;
        Shown expected;
    };
    const Case cases[] = {
        {"first start (scale 1 in use, none saved)", DefaultMainSettings(), {true, true, false, true, true, false}},
        {"everything off, hard, high saved",
         Value::table({{"Sound", false}, {"Music", false}, {"EasyMode", false}, {"Twitter", false},
                       {"FaceBook", false}, {"scale", 2}}),
         {false, false, true, false, false, true}},
        {"no difficulty stored: the hard setting", Value::table({{"scale", 1}}),
         {true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        MainSettings = c.settings.copy(true);
        enter();
        const Shown s = shown(screen());
        EXPECT_EQ(s.soundOn, c.expected.soundOn) << c.what;
        EXPECT_EQ(s.musicOn, c.expected.musicOn) << c.what;
        EXPECT_EQ(s.hardOn, c.expected.hardOn) << c.what;
        EXPECT_EQ(s.twitter, c.expected.twitter) << c.what;
        EXPECT_EQ(s.facebook, c.expected.facebook) << c.what;
        EXPECT_EQ(s.high, c.expected.high) << c.what;
        EXPECT_EQ(screen().resFirstValue, 1) << c.what;
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
    }
}

TEST_F(OptionsTest, EachSwitchIsSavedWhenTheScreenIsLeftNotBefore) {
    struct Case {
        const char* what;
        float x, y;
        const char* key;
        Value value;
        // A second key the switch writes, if any.
        const char* alsoKey;
        Value alsoValue;
    };
    // The resolution has a test of its own: a change there asks to restart.
    const Case cases[] = {
        {"sound off", kOffX, kSoundY, "Sound", false, nullptr, Value()},
        {"music off", kOffX, kMusicY, "Music", false, nullptr, Value()},
        {"hard on", kOnX, kHardY, "EasyMode", false, nullptr, Value()},
        {"twitter off", kTwitterX, kShareY, "Twitter", false, nullptr, Value()},
        // Switching Facebook asks the score sending to post there afresh.
        {"facebook off", kFacebookX, kShareY, "FaceBook", false, "FaceBookPost", false},
    };
    for (const Case& c : cases) {
        MainSettings = DefaultMainSettings();
        Save("MainSettings.cfg", MainSettings);
        enter();
        tapAt(c.x, c.y);
        EXPECT_TRUE(MainSettings[c.key].same(c.value)) << c.what;
        EXPECT_TRUE(MainSettings["changed"].asBool()) << c.what;
        // Nothing is written until the screen is left.
        EXPECT_FALSE(saved()["changed"].asBool()) << c.what;
        back();
        EXPECT_EQ(g.state(), "MainMenu") << c.what;
        EXPECT_TRUE(saved()[c.key].same(c.value)) << c.what;
        EXPECT_TRUE(saved()["changed"].asBool()) << c.what;
        if (c.alsoKey) {
            EXPECT_TRUE(saved()[c.alsoKey].same(c.alsoValue)) << c.what;
        }
    }
}

TEST_F(OptionsTest, PairsActAsRadioButtonsAndSharingTogglesFlip) {
    MainSettings = DefaultMainSettings();
    enter();
    // The checked box of a pair: nothing changes, nothing is called.
    tapAt(kOnX, kSoundY);
    tapAt(kOffX, kHardY);
    tapAt(kOnX, kResY);
    EXPECT_FALSE(MainSettings["changed"].asBool());
    EXPECT_TRUE(MainSettings["Sound"].asBool());
    EXPECT_TRUE(MainSettings["EasyMode"].asBool());
    EXPECT_TRUE(MainSettings["scale"].isNil());
    EXPECT_TRUE(screen().cBoxSound_on->isChecked);
    EXPECT_FALSE(screen().cBoxSound_off->isChecked);

    // The other box turns the pair over, and back again.
    tapAt(kOffX, kSoundY);
    EXPECT_FALSE(MainSettings["Sound"].asBool(true));
    EXPECT_FALSE(screen().cBoxSound_on->isChecked);
    EXPECT_TRUE(screen().cBoxSound_off->isChecked);
    tapAt(kOnX, kSoundY);
    EXPECT_TRUE(MainSettings["Sound"].asBool(false));
    EXPECT_FALSE(screen().cBoxSound_off->isChecked);

    // The sharing toggles switch on every press, anywhere on their plank.
    for (bool expected : {false, true, false}) {
        tapAt(kTwitterX - 30, kShareY);
        EXPECT_EQ(MainSettings["Twitter"].asBool(!expected), expected);
        EXPECT_EQ(screen().cBox_twit->isChecked, expected);
    }
}

TEST_F(OptionsTest, TheHardSettingSwitchesTheResultsFile) {
    // The first start made the easy file; the normal one does not exist yet.
    g.writeFile("levelsDetailedEasy.cfg", SerializeToText(Value::table({{1, WonRecord(2100)}})));
    MainSettings.set("EasyMode", true);
    LoadLevelsDetailed();
    ASSERT_FALSE(g.fileExists("levelsDetailed.cfg"));
    enter();

    tapAt(kOnX, kHardY);
    EXPECT_FALSE(MainSettings["EasyMode"].asBool(true));
    ASSERT_TRUE(g.fileExists("levelsDetailed.cfg"));  // created empty
    EXPECT_EQ(g.load("levelsDetailed.cfg").size(), 0u);
    EXPECT_EQ(levelsDetailed.size(), 0u);

    // A win in the hard setting lands in its own file only.
    levelsDetailed.set(2, WonRecord(900));
    Save("levelsDetailed.cfg", levelsDetailed);

    tapAt(kOffX, kHardY);
    EXPECT_TRUE(levelsDetailed[1].isTable());
    EXPECT_FALSE(levelsDetailed.has(2));
    tapAt(kOnX, kHardY);
    EXPECT_TRUE(levelsDetailed[2].isTable());
    EXPECT_FALSE(levelsDetailed.has(1));
    EXPECT_FALSE(g.load("levelsDetailedEasy.cfg").has(2));
    EXPECT_FALSE(g.load("levelsDetailed.cfg").has(1));
}

TEST_F(OptionsTest, TheResolutionInUseLeavesStraightAndAnotherAsksToRestart) {
    struct Case {
        const char* what;
        std::vector<float> taps;  // x of the resolution boxes pressed in turn
        bool asks;
    };
    const Case cases[] = {
        {"untouched", {}, false},
        {"the one in use pressed", {kOnX}, false},
        {"changed and undone", {kOffX, kOnX}, false},
        {"changed", {kOffX}, true},
    };
    for (const Case& c : cases) {
        MainSettings.set("scale", Value());
        enter();
        for (float x : c.taps) tapAt(x, kResY);
        back();
        EXPECT_EQ(screen().popup != nullptr, c.asks) << c.what;
        EXPECT_EQ(g.findImage("GS_Options2/RestartText.png") != nullptr, c.asks) << c.what;
        EXPECT_EQ(g.state(), c.asks ? "Options" : "MainMenu") << c.what;
        if (c.asks) {
            // No: the choice stays saved for the next start, and the menu follows.
            tapAt(kNoX, kNoY);
            g.step();
            EXPECT_EQ(g.state(), "MainMenu") << c.what;
            EXPECT_FALSE(g.engine().quitRequested()) << c.what;
            EXPECT_EQ(saved()["scale"].asInt(), 2) << c.what;
        }
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
    }
    // Until a start brings scale and choice together, every exit by the back button asks.
    enter();
    back();
    EXPECT_NE(screen().popup, nullptr);
}

TEST(OptionsRestart, YesRecordsACleanExitAndQuitsAndTheNextStartTakesTheChoice) {
    struct Case {
        const char* platform;
        bool menuMeanwhile;  // the game runs on until the platform ends it
    };
    for (const Case& c : {Case{"Android", true}, Case{"Desktop", false}}) {
        GameHarness::Config cfg;
        cfg.scale = 0;  // the start-up chooses: 2 on this device
        cfg.device.platformName = c.platform;
        NoAdverts noAdverts;
        GameHarness g(cfg);
        ASSERT_TRUE(g.stepUntilState("MainMenu")) << c.platform;
        ASSERT_EQ(g_scale, 2);
        enterOptions(g);
        tapAt(g, kOnX, kResY);  // low
        pressBack(g);
        ASSERT_NE(optionsScreen().popup, nullptr) << c.platform;
        tapAt(g, kYesX, kYesY);
        EXPECT_TRUE(g.engine().quitRequested()) << c.platform;
        EXPECT_FALSE(g.load("rate.txt")["crashTest"].asBool(true)) << c.platform;
        EXPECT_EQ(optionsScreen().popup, nullptr) << c.platform;
        g.step();
        EXPECT_EQ(g.state(), c.menuMeanwhile ? "MainMenu" : "Options") << c.platform;

        // The next start takes the saved scale; scale and choice agree, so no question.
        g.restart();
        ASSERT_TRUE(g.stepUntilState("MainMenu")) << c.platform;
        EXPECT_EQ(g_scale, 1) << c.platform;
        enterOptions(g);
        EXPECT_TRUE(optionsScreen().cBoxResolution_on->isChecked) << c.platform;
        pressBack(g);
        EXPECT_EQ(g.state(), "MainMenu") << c.platform;
    }
}

TEST_F(OptionsTest, ResetAsksOnlyOnceLevelOneIsWonAndYesEmptiesBothFiles) {
    const Value easy = Value::table({{1, WonRecord(2100)}, {2, WonRecord(1500)}});
    const Value normal = Value::table({{1, WonRecord(3000)}});
    Save("levelsDetailedEasy.cfg", easy);
    Save("levelsDetailed.cfg", normal);

    // Level 1 lost only (no passed record): the tag does nothing.
    Value notPassed = WonRecord(100);
    notPassed.set("Passed", false);
    levelsDetailed = Value::table({{1, notPassed}, {2, WonRecord(1500)}});
    enter();
    tapAt(kResetX, kTagY);
    EXPECT_EQ(screen().popup, nullptr);

    levelsDetailed = easy.copy(true);
    tapAt(kResetX, kTagY);
    ASSERT_NE(screen().popup, nullptr);
    EXPECT_NE(g.findImage("ResetLevelsPopup/PopUpReset_Text.png"), nullptr);
    EXPECT_NE(g.findImage("Gui/Pop-up-in-game.png"), nullptr);
    // While the question is open the switches do not react.
    tapAt(kOffX, kSoundY);
    EXPECT_TRUE(MainSettings["Sound"].asBool(false));
    tapAt(kNoX, kNoY);
    EXPECT_EQ(screen().popup, nullptr);
    EXPECT_EQ(levelsDetailed.size(), 2u);
    EXPECT_EQ(g.load("levelsDetailed.cfg").size(), 1u);

    tapAt(kResetX, kTagY);
    tapAt(kYesX, kYesY);
    EXPECT_EQ(screen().popup, nullptr);
    EXPECT_EQ(levelsDetailed.size(), 0u);
    EXPECT_EQ(g.load("levelsDetailedEasy.cfg").size(), 0u);
    EXPECT_EQ(g.load("levelsDetailed.cfg").size(), 0u);
    g.step();
    EXPECT_EQ(g.state(), "Options");
}

TEST_F(OptionsTest, TheSecondLookOfTheResetQuestion) {
    levelsDetailed = Value::table({{1, WonRecord(2100)}});
    enter();
    screen().NewGamePressed();
    ASSERT_NE(screen().popup, nullptr);
    EXPECT_NE(g.findImage("ResetLevelsPopup/PopUpReset_Background.png"), nullptr);
    EXPECT_NE(g.findImage("ResetLevelsPopup/PopUpReset_yesDisabled.png"), nullptr);
    tapAt(kYesX, kYesY);
    EXPECT_EQ(levelsDetailed.size(), 0u);
}

// A setting the player changed is kept however the screen is left: a hardware key skips the
// restart question but not the save, and closes an open question unanswered.
TEST_F(OptionsTest, LeavingByAHardwareKeySavesTheChangesAndClosesAQuestion) {
    for (const char* key : {"back", "menu"}) {
        MainSettings = DefaultMainSettings();
        Save("MainSettings.cfg", MainSettings);
        enter();
        tapAt(kOffX, kMusicY);
        tapAt(kOffX, kResY);
        levelsDetailed = Value::table({{1, WonRecord(2100)}});
        tapAt(kResetX, kTagY);
        ASSERT_NE(screen().popup, nullptr) << key;

        g.key(key);
        g.step();
        EXPECT_EQ(g.state(), "MainMenu") << key;
        EXPECT_EQ(screen().popup, nullptr) << key;
        EXPECT_EQ(g.findImage("ResetLevelsPopup/PopUpReset_Text.png"), nullptr) << key;
        EXPECT_EQ(g.findImage("GS_Options2/options.png"), nullptr) << key;
        // Unanswered: the records stay.
        EXPECT_EQ(levelsDetailed.size(), 1u) << key;
        EXPECT_FALSE(saved()["Music"].asBool(true)) << key;
        EXPECT_EQ(saved()["scale"].asNumber(), 2) << key;
    }
    // The next start reads what was chosen.
    g.restart();
    ASSERT_TRUE(g.stepUntilState("MainMenu"));
    EXPECT_FALSE(MainSettings["Music"].asBool(true));
    EXPECT_EQ(MainSettings["scale"].asNumber(), 2);
}

// Quitting on the screen (the window closed, a termination signal) keeps the changes as
// leaving it does; quitting without changes writes nothing.
TEST_F(OptionsTest, QuittingOnTheScreenSavesTheChangesAsLeavingWould) {
    Save("MainSettings.cfg", Value::table({{"Sound", true}, {"Music", true}}));
    enter();
    tapAt(kOffX, kSoundY);
    g.engine().notifyExit();
    EXPECT_FALSE(saved()["Sound"].asBool(true));
    EXPECT_EQ(g.findImage("GS_Options2/options.png"), nullptr);  // the screen has left

    g.restart();
    ASSERT_TRUE(g.stepUntilState("MainMenu"));
    EXPECT_FALSE(MainSettings["Sound"].asBool(true));
    Save("MainSettings.cfg", Value::table({{"Sound", true}}));
    enter();
    g.engine().notifyExit();
    EXPECT_EQ(saved().size(), 1u);
}

// A visit that changes nothing writes nothing.
TEST_F(OptionsTest, AVisitWithoutChangesLeavesTheFileAlone) {
    Save("MainSettings.cfg", Value::table({{"Sound", true}}));
    enter();
    g.key("back");
    g.step();
    ASSERT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(saved().size(), 1u);
}

// The start-up lets the device choose the scale when the settings hold none.
TEST(OptionsDeviceScale, WithoutASavedScaleTheDeviceDecides) {
    struct Case {
        const char* architecture;
        bool high;
    };
    for (const Case& c : {Case{"iPhone2,1", false}, Case{"x86_64", true}}) {
        GameHarness::Config cfg;
        cfg.scale = 0;
        cfg.device.architecture = c.architecture;
        NoAdverts noAdverts;
        GameHarness g(cfg);
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        enterOptions(g);
        CGS_Options& s = optionsScreen();
        EXPECT_EQ(s.cBoxResolution_off->isChecked, c.high) << c.architecture;
        EXPECT_EQ(s.resFirstValue, c.high ? 2 : 1) << c.architecture;
        // Nothing changed: the back button goes straight to the menu.
        s.BackPressed();
        g.step();
        EXPECT_EQ(g.state(), "MainMenu") << c.architecture;
    }
}

}  // namespace
