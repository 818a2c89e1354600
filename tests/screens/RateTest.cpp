// The rating prompt through the booted game: when a main-menu request turns into it, what
// entering it and each answer write to "rate.txt", the store page, the back key and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/BuildSettings.h"
#include "frame/CGameStateManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/Serializer.h"
#include "screens/CGS_Rate.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

namespace {

// Centres of the answers.
constexpr float kNoX = 175, kYesX = 305, kAnswersY = 216, kLaterX = 240, kLaterY = 278;

class RateTest : public ::testing::Test {
protected:
    explicit RateTest(GameHarness::Config cfg = {}) : g(cfg) {}

    // A sixth run after five clean ones that have already counted past the threshold: the
    // start-up's main-menu request shows the prompt.
    void SetUp() override {
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        prompt();
    }
    void prompt() {
        g.writeFile(rateFname, SerializeToText(Value::table({{"runCounts", 5},
                                                              {"completeLevels", 0},
                                                              {"crashes", 0},
                                                              {"alrRated", false},
                                                              {"crashTest", false},
                                                              {"timesWeCheck", 6}})));
        g.restart();
        ASSERT_TRUE(g.stepUntilState("Rate"));
    }

    CGS_Rate& rate() { return *static_cast<CGS_Rate*>(gsMgr->GetStateByName("Rate")); }
    Value saved() const { return g.load(rateFname); }
    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }
    // Asks for the main menu and answers where the request led.
    std::string requestMainMenu() {
        gsMgr->SetState("MainMenu");
        g.step();
        return g.state();
    }

    GameHarness g;
};

TEST_F(RateTest, TheStartUpRequestForTheMenuShowsThePrompt) {
    EXPECT_EQ(g.history(), (std::vector<std::string>{"Rate"}));
    // Entering restarts the count on file and clears the request.
    EXPECT_EQ(saved()["timesWeCheck"].asNumber(), 0);
    EXPECT_EQ(saved()["runCounts"].asNumber(), 6);
    EXPECT_FALSE(g_rateMgr->needRequest);

    for (const char* picture : {"MenuCommon/background_top.png", "MenuCommon/background_middle.png",
                                "MenuCommon/background_bottom.png", "MenuCommon/dots.png", "GS_Rate/Title.png",
                                "GS_Rate/no_disabled.png", "GS_Rate/yes_disabled.png", "GS_Rate/later_disabled.png"})
        EXPECT_NE(g.findImage(picture), nullptr) << picture;
    EXPECT_EQ(screentest::TextsIn(*rate().sg_list),
              (std::vector<std::string>{"We hope you like Pomvale. ", "Please rate us 5 stars."}));
    EXPECT_FLOAT_EQ(rate().scrollUpLimit, 5);
    EXPECT_FLOAT_EQ(rate().scrollDownLimit, 55 - 66 + 120);
    ASSERT_NE(rate().characters, nullptr);
    EXPECT_EQ(rate().characters->characters.size(), 6u);

    // The back key has nowhere to go from the first screen of the run.
    g.key("back");
    g.step();
    EXPECT_EQ(g.state(), "Rate");
}

TEST_F(RateTest, EachAnswerSetsTheCountersAndLeadsToTheMenu) {
    struct Case {
        const char* what;
        float x, y;
        bool ratedOnFile;    // right after the answer
        double checksOnFile;
        bool storeOpened;
    };
    const Case cases[] = {
        // The answer's own main-menu request is checked (and saved) before the rated mark is set.
        {"yes", kYesX, kAnswersY, false, 1, true},
        {"no", kNoX, kAnswersY, true, 0, false},
        {"later", kLaterX, kLaterY, false, 1, false},
    };
    for (const Case& c : cases) {
        prompt();  // a fresh start on the same documents folder
        tapAt(c.x, c.y);
        g.step();
        EXPECT_EQ(g.state(), "MainMenu") << c.what;
        EXPECT_EQ(saved()["alrRated"].asBool(), c.ratedOnFile) << c.what;
        EXPECT_EQ(saved()["timesWeCheck"].asNumber(), c.checksOnFile) << c.what;
        const auto& urls = g.engine().openedURLs();
        if (c.storeOpened) {
            ASSERT_EQ(urls.size(), 1u) << c.what;
            EXPECT_EQ(urls[0], BuildSetting("rateUrlAndroid")) << c.what;
        } else {
            EXPECT_TRUE(urls.empty()) << c.what;
        }
    }
}

TEST_F(RateTest, AfterYesOrNoThePromptNeverReturns) {
    for (bool yes : {true, false}) {
        prompt();
        tapAt(yes ? kYesX : kNoX, kAnswersY);
        for (int i = 0; i < 12; ++i) ASSERT_EQ(requestMainMenu(), "MainMenu") << yes << " " << i;
        // A yes reaches the file with the rule's next save.
        EXPECT_TRUE(saved()["alrRated"].asBool()) << yes;
    }
}

TEST_F(RateTest, LaterBringsThePromptBackAtTheSeventhRequest) {
    tapAt(kLaterX, kLaterY);
    g.step();
    ASSERT_EQ(g.state(), "MainMenu");  // the answer's own request, the first
    for (int i = 2; i <= 6; ++i) ASSERT_EQ(requestMainMenu(), "MainMenu") << i;
    EXPECT_EQ(requestMainMenu(), "Rate");
}

TEST_F(RateTest, TheBackKeyAnswersNothing) {
    tapAt(kLaterX, kLaterY);
    g.step();
    gsMgr->SetState("SelectLevel");
    ASSERT_TRUE(g.stepUntilState("SelectLevel", 2));
    // The rule asks again on the way back to the menu.
    g_rateMgr->data.set("timesWeCheck", 6);
    ASSERT_EQ(requestMainMenu(), "Rate");
    EXPECT_EQ(g.history(), (std::vector<std::string>{"MainMenu", "SelectLevel", "Rate"}));

    g.key("back");
    ASSERT_TRUE(g.stepUntilState("SelectLevel", 2));
    EXPECT_EQ(saved()["timesWeCheck"].asNumber(), 0);
    EXPECT_FALSE(saved()["alrRated"].asBool());
    EXPECT_TRUE(g.engine().openedURLs().empty());
    // Counted from the entry: six requests pass and the seventh shows it.
    for (int i = 1; i <= 6; ++i) ASSERT_EQ(requestMainMenu(), "MainMenu") << i;
    EXPECT_EQ(requestMainMenu(), "Rate");
}

TEST_F(RateTest, LeavingRemovesEverythingOfTheVisit) {
    const size_t guiBefore = [] {
        size_t sprites = 0;
        for (const auto& c : sg_gui->children()) sprites += c->kind() == eng::DisplayObject::Kind::Sprite;
        return sprites;
    }();
    EXPECT_EQ(guiBefore, 6u);
    tapAt(kNoX, kAnswersY);
    g.step();
    ASSERT_EQ(g.state(), "MainMenu");
    for (const auto& c : sg_gui->children()) EXPECT_NE(c->kind(), eng::DisplayObject::Kind::Sprite);
    EXPECT_EQ(g.findImage("GS_Rate/Title.png"), nullptr);
    EXPECT_EQ(g.findImage("MenuCommon/dots.png"), nullptr);
    EXPECT_EQ(rate().sg_list->numChildren(), 0u);
    EXPECT_EQ(rate().sg_topBg->numChildren(), 0u);
    EXPECT_EQ(rate().sg_bottomBg->numChildren(), 0u);
    EXPECT_EQ(rate().btnYes, nullptr);
    EXPECT_EQ(rate().characters, nullptr);
}

TEST_F(RateTest, TheShortTextCannotBePushedAway) {
    auto drag = [this](float y, float dy) {
        g.touchDown(240, y);
        g.step();
        for (int i = 0; i < 5; ++i) {
            g.touchMove(240, y + dy);
            g.step();
        }
        g.touchUp(240, y + dy);
        g.step();
    };
    drag(150, -80);
    EXPECT_FLOAT_EQ(rate().textOffset(), 0);
    drag(80, 150);
    EXPECT_FLOAT_EQ(rate().textOffset(), 5);
    drag(150, -80);
    EXPECT_FLOAT_EQ(rate().textOffset(), 5);
}

// On the other platforms the yes answer opens the other store's page.
class RateOnOtherPlatformsTest : public RateTest {
protected:
    static GameHarness::Config ios() {
        GameHarness::Config cfg;
        cfg.device.platformName = "iPhone OS";
        return cfg;
    }
    RateOnOtherPlatformsTest() : RateTest(ios()) {}
};

TEST_F(RateOnOtherPlatformsTest, YesOpensTheOtherStore) {
    tapAt(kYesX, kAnswersY);
    ASSERT_EQ(g.engine().openedURLs().size(), 1u);
    EXPECT_EQ(g.engine().openedURLs()[0], BuildSetting("rateUrlOther"));
    EXPECT_NE(BuildSetting("rateUrlOther"), BuildSetting("rateUrlAndroid"));
}

}  // namespace
