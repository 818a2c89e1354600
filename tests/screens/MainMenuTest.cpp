// The main menu through the booted game: its buttons, the exit question and the back key,
// and the difficulty question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "screens/CGS_MainMenu.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

namespace {

// Centre of the n-th button of the column (0: play).
constexpr float kButtonCentreX = 240;
float buttonY(int n) { return 82 + 44.f * float(n) + 18; }

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }
    CGS_MainMenu& menu() { return *static_cast<CGS_MainMenu*>(gsMgr->GetStateByName("MainMenu")); }
    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }
    GameHarness g;
};

TEST_F(MainMenuTest, PlayLeadsToTheLevelList) {
    EXPECT_EQ(menu().popup, nullptr);  // the first start's settings hold a difficulty
    tapAt(kButtonCentreX, buttonY(0));
    ASSERT_TRUE(g.stepUntilState("SelectLevel", 3));
    EXPECT_EQ(g.history(), (std::vector<std::string>{"MainMenu", "SelectLevel"}));
}

// Each button of the column asks for its screen by name: a mistyped name leaves the menu
// where it is, with an error that fails every game test.
TEST_F(MainMenuTest, ColumnButtonsLeadToTheirScreens) {
    const char* names[] = {"SelectLevel", "TotalScore", "Info", "Options"};
    for (int n = 0; n < 4; ++n) {
        tapAt(kButtonCentreX, buttonY(n));
        g.step();
        EXPECT_EQ(g.state(), names[n]);
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
    }
}

TEST_F(MainMenuTest, BackKeyOpensTheExitQuestionAndClosesIt) {
    g.keyPhase("back", "down");
    g.step();  // the key arrives
    g.step();  // the next Update acts on it
    ASSERT_NE(menu().popup, nullptr);
    EXPECT_NE(g.findImage("GS_MainMenu/PopUpExit_Text.png"), nullptr);
    g.keyPhase("back", "up");
    g.step();
    g.keyPhase("back", "down");
    g.step();
    g.step();
    EXPECT_EQ(menu().popup, nullptr);
    EXPECT_EQ(g.findImage("GS_MainMenu/PopUpExit_Text.png"), nullptr);
    EXPECT_FALSE(g.engine().quitRequested());
    EXPECT_EQ(g.state(), "MainMenu");
}

TEST_F(MainMenuTest, ExitQuestionAnswers) {
    // The exit question's buttons, relative to its panel at (30, 50).
    const float yesX = 30 + 140 + 17, yesY = 50 + 170 + 14;
    const float noX = 30 + 240 + 12, noY = 50 + 173 + 11;

    menu().ExitPressed();
    tapAt(noX, noY);
    EXPECT_EQ(menu().popup, nullptr);
    EXPECT_FALSE(g.engine().quitRequested());
    EXPECT_TRUE(g.load("rate.txt")["crashTest"].asBool());  // the run is still going

    menu().ExitPressed();
    tapAt(240, 20);  // beside the buttons: the question stays and nothing else reacts
    EXPECT_NE(menu().popup, nullptr);
    EXPECT_EQ(g.state(), "MainMenu");
    tapAt(yesX, yesY);
    EXPECT_TRUE(g.engine().quitRequested());
    // A clean exit: the next start counts no crash.
    EXPECT_FALSE(g.load("rate.txt")["crashTest"].asBool());
}

TEST_F(MainMenuTest, DifficultyQuestionForSettingsWithoutOne) {
    struct Case {
        const char* what;
        bool answerByKey;
        float x, y;            // the answer's button (when not by key)
        Value easyMode;        // stored afterwards
        bool easyRecordShown;  // levelsDetailed then holds the easy file's record
    };
    // The panel's corner is (30, 50); expert is the yes button, beginner the no button.
    const Case cases[] = {
        {"expert", false, 30 + 80 + 50, 50 + 160 + 15, false, false},
        {"beginner", false, 30 + 233 + 50, 50 + 160 + 15, true, true},
        {"closed by the back key", true, 0, 0, Value(), false},
    };
    for (const Case& c : cases) {
        // A settings file from before the difficulty existed, and a won level in the easy file.
        Value settings = g.load("MainSettings.cfg");
        settings.set("EasyMode", Value());
        g.writeFile("MainSettings.cfg", SerializeToText(settings));
        g.writeFile("levelsDetailedEasy.cfg", SerializeToText(Value::table({{1, screentest::WonRecord(2100)}})));
        g.restart();
        ASSERT_TRUE(g.stepUntilState("MainMenu")) << c.what;
        ASSERT_NE(menu().popup, nullptr) << c.what;
        EXPECT_NE(g.findImage("GS_MainMenu/PopUpplease.png"), nullptr) << c.what;
        if (c.answerByKey) {
            g.key("back");
            g.step();
        } else {
            tapAt(c.x, c.y);
        }
        EXPECT_EQ(menu().popup, nullptr) << c.what;
        EXPECT_TRUE(g.load("MainSettings.cfg")["EasyMode"].same(c.easyMode)) << c.what;
        EXPECT_EQ(levelsDetailed[1].isTable(), c.easyRecordShown) << c.what;
        EXPECT_EQ(g.state(), "MainMenu") << c.what;
    }
    // Unanswered, it asks again at the next entry.
    gsMgr->SetState("MainMenu");
    ASSERT_TRUE(g.stepUntilState("MainMenu"));
    g.step();
    EXPECT_NE(menu().popup, nullptr);
}

TEST_F(MainMenuTest, NoDifficultyQuestionWhenEasyModeIsSwitchedOff) {
    Value settings = g.load("MainSettings.cfg");
    settings.set("EasyMode", Value());
    g.writeFile("MainSettings.cfg", SerializeToText(settings));
    MutableMainConfigForTests().timeMultiplierEasyMode = 0;
    g.restart();
    ASSERT_TRUE(g.stepUntilState("MainMenu"));
    EXPECT_EQ(menu().popup, nullptr);
    ResetMainConfig();
}

}  // namespace

namespace {

// The menu asks for an interstitial at every visit; the local advert service, standing in
// for a network, fills the first request of the run and then one per interval of the build.
class MainMenuAdvertTest : public ::testing::Test {
protected:
    static GameHarness::Config withAdverts() {
        GameHarness::Config c;
        c.adverts = true;
        return c;
    }
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }
    CGS_MainMenu& menu() { return *static_cast<CGS_MainMenu*>(gsMgr->GetStateByName("MainMenu")); }
    eng::Ads& ads() { return g.engine().ads(); }
    long requests() {
        const auto& calls = ads().calls();
        return std::count(calls.begin(), calls.end(), "show interstitial 0 0");
    }
    void pressBack() {
        g.keyPhase("back", "down");
        g.step();
        g.keyPhase("back", "up");
        g.step();
        g.step();  // the menu's next Update would act on it
    }
    GameHarness g{withAdverts()};
};

}  // namespace

TEST_F(MainMenuAdvertTest, TenVisitsWithinThreeMinutesShowTheCardOnceAtTheFirst) {
    std::vector<bool> cards;
    for (int visit = 0; visit < 10; ++visit) {
        if (visit > 0) {
            gsMgr->SetState(visit % 2 ? "Options" : "SelectLevel");
            g.step();
            gsMgr->SetState("MainMenu");
            ASSERT_TRUE(g.stepUntilState("MainMenu"));
            g.step();
        }
        cards.push_back(ads().isShowing());
        if (ads().isShowing()) {
            g.stepMs(2100);
            g.tap(240, 160);
        }
        g.stepMs(15000);  // ten visits in about two and a half minutes
    }
    EXPECT_EQ(cards, (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(requests(), 10);  // the game still asks every time
    g.stepMs(40000);            // three minutes after the first
    gsMgr->SetState("Options");
    g.step();
    gsMgr->SetState("MainMenu");
    ASSERT_TRUE(g.stepUntilState("MainMenu"));
    g.step();
    EXPECT_TRUE(ads().isShowing());
}

TEST_F(MainMenuAdvertTest, BackWhileTheCardIsUpNeverOpensTheExitQuestion) {
    g.step();
    ASSERT_TRUE(ads().isShowing());
    pressBack();  // before the card may be closed: nothing at all
    EXPECT_TRUE(ads().isShowing());
    EXPECT_EQ(menu().popup, nullptr);
    g.stepMs(2000);
    pressBack();  // closes the card, and only the card
    EXPECT_FALSE(ads().isShowing());
    EXPECT_EQ(menu().popup, nullptr);
    pressBack();  // the menu's own again
    EXPECT_NE(menu().popup, nullptr);
}
