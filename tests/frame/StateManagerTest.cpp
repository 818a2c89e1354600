/*
 * Drives the game state manager through fake screens that write their Leave and Enter calls to a
 * shared journal, and checks which request wins, what the history keeps and when the rating screen
 * takes the place of the main menu. A test registers its states first and then boots the
 * environment, which makes them; after that a requested change shows only once a frame has been
 * stepped. The rating tests read their counters back from rate.txt, which carries them from one
 * run to the next.
 */
#include <gtest/gtest.h>

#include "frame/BuildSettings.h"
#include "frame/CGS_Loading.h"
#include "frame/CGameStateManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/Serializer.h"
#include "tests/frame/FakeState.h"
#include "tests/frame/FrameEnv.h"

namespace {

class StateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is shared by all fake states and outlives a test, so lines left by an
        // earlier one would break the exact comparisons below.
        FakeState::journal().clear();
        FakeState::registerAll({"MainMenu", "SelectLevel", "Info", "Options", "Rate", "Gameplay", "GameOver",
                                "LevelWin", "TotalScore", "ScoreSend"});
    }

    // Start-up itself writes init and Enter lines. Clearing them here lets a test compare the
    // whole journal with just what it caused.
    void boot() {
        env.boot();
        FakeState::journal().clear();
    }
    // One request and one frame. A request that the entered state makes in its own Enter is still
    // pending on return, so tests that pass through Loading step once more.
    void go(const std::string& name, Value params = {}) {
        gsMgr->SetState(name, params);
        env.step();
    }
    // Names from the oldest entry to the newest; the last one belongs to the latest screen that
    // was recorded.
    std::vector<std::string> historyNames() const {
        std::vector<std::string> out;
        for (const auto& e : gsMgr->history()) out.push_back(e.name);
        return out;
    }
    // A key may ask for a state change, so tests step once more before they look at the current
    // state.
    void key(const std::string& name, const std::string& phase) {
        env.engine().queueKey({name, phase});
        env.step();
    }
    // The next main-menu request shows the rating screen.
    void askForRating() {
        // Five runs meet the condition for counting checks; from 6 the next main-menu request
        // makes the seventh check, which prompts.
        g_rateMgr->data.set("runCounts", 5);
        g_rateMgr->data.set("timesWeCheck", 6);
    }
    std::string current() const { return gsMgr->GetCurrentStateName(); }

    FrameEnv env;
};

TEST_F(StateManagerTest, StatesAreMadeInTheTableOrderWhateverTheRegistrationOrder) {
    // SetUp has registered every fake screen; without this clear the four names below would not be
    // the only ones.
    CGameStateManager::ClearRegistry();
    FakeState::registerAll({"ScoreSend", "Options", "MainMenu", "Rate"});
    env.boot();
    std::vector<std::string> inits;
    for (const auto& j : FakeState::journal())
        if (j.rfind("init ", 0) == 0) inits.push_back(j);
    EXPECT_EQ(inits, (std::vector<std::string>{"init MainMenu", "init Options", "init Rate", "init ScoreSend"}));
    // Loading and Empty come into being although nobody registered them here, while Info, dropped
    // by the clear, looks up as null.
    EXPECT_TRUE(gsMgr->GetStateByName("Loading"));
    EXPECT_TRUE(gsMgr->GetStateByName("Empty"));
    EXPECT_EQ(gsMgr->GetStateByName("Info"), nullptr);
}

TEST_F(StateManagerTest, OnlyTheLastRequestOfAFrameIsPerformed) {
    boot();
    // Two different tables, so the check below can tell whose parameters arrived.
    Value a = Value::table({{"n", 1}}), b = Value::table({{"n", 2}});
    gsMgr->SetState("Options", a);
    gsMgr->SetState("Info", b);
    env.step();
    EXPECT_EQ(current(), "Info");
    EXPECT_TRUE(FakeState::get("Info")->lastParams.same(b));
    // Options was replaced before the frame ran, so it is neither entered nor left.
    EXPECT_EQ(FakeState::journal(), (std::vector<std::string>{"Leave MainMenu", "Enter Info"}));
}

TEST_F(StateManagerTest, TheSameStateAgainLeavesAndEntersWithoutANewHistoryEntry) {
    boot();
    go("Options");
    // A request for the current state is not dropped: the screen restarts with a full Leave and
    // Enter, and only the history treats it as no change.
    go("Options");
    EXPECT_EQ(FakeState::journal(),
              (std::vector<std::string>{"Leave MainMenu", "Enter Options", "Leave Options", "Enter Options"}));
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"MainMenu", "Options"}));
}

TEST_F(StateManagerTest, RequestsMadeWhileEnteringWaitForTheNextFrame) {
    boot();
    // Loading asks for Gameplay from inside its Enter. That request is kept for the following
    // frame instead of being performed within the running change.
    go("Loading", Value::table({{"lvl", 2}}));
    EXPECT_EQ(current(), "Loading");
    env.step();
    EXPECT_EQ(current(), "Gameplay");
}

TEST_F(StateManagerTest, BackDuringALevelReturnsToLevelSelection) {
    boot();
    go("SelectLevel");
    go("Loading", Value::table({{"lvl", 1}}));
    env.step();
    ASSERT_EQ(current(), "Gameplay");
    // Loading and Gameplay together leave one entry called unreturnable. It marks that something
    // was shown there without giving back a screen to land on.
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"MainMenu", "SelectLevel", "unreturnable"}));
    key("back", "down");
    env.step();
    EXPECT_EQ(current(), "SelectLevel");
}

TEST_F(StateManagerTest, BackFromTheRatingRedirectSkipsTheUnreturnableScreens) {
    boot();
    go("SelectLevel");
    go("Loading", Value::table({{"lvl", 1}}));
    env.step();
    // LevelWin and ScoreSend add no entries of their own after the marker, as the history below
    // shows.
    go("LevelWin");
    go("ScoreSend");
    askForRating();
    Value params = Value::table({{"from", "ScoreSend"}});
    // The request names MainMenu, but the rating check turns it into Rate and passes the
    // parameters on unchanged.
    go("MainMenu", params);
    ASSERT_EQ(current(), "Rate");
    EXPECT_TRUE(FakeState::get("Rate")->lastParams.same(params));
    // The rating screen is not the main menu: the history stays.
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"MainMenu", "SelectLevel", "unreturnable", "Rate"}));
    // Back drops Rate and the marker beneath it, then lands on SelectLevel, whose existing entry
    // is used again and not doubled.
    key("back", "down");
    env.step();
    EXPECT_EQ(current(), "SelectLevel");
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"MainMenu", "SelectLevel"}));
}

TEST_F(StateManagerTest, BackWithASingleEntryDoesNothing) {
    // The rating screen is the first state of the run.
    Save("rate.txt", Value::table({{"runCounts", 5}, {"timesWeCheck", 6}}));
    boot();
    ASSERT_EQ(current(), "Rate");
    key("back", "down");
    env.step();
    EXPECT_EQ(current(), "Rate");
    // Not even a Leave and Enter of the same screen took place.
    EXPECT_TRUE(FakeState::journal().empty());
}

TEST_F(StateManagerTest, BackWithOnlyUnreturnableEntriesBelowDoesNothing) {
    CGameStateManager::ClearRegistry();
    FakeState::registerAll({"Gameplay", "SelectLevel", "MainMenu"});
    eng::Options opts;
    // Starting straight in a level puts the marker at the bottom of the history, with no main menu
    // below it.
    opts.level = 1;
    env.boot(opts);
    env.step();
    go("SelectLevel");
    ASSERT_EQ(historyNames(), (std::vector<std::string>{"unreturnable", "SelectLevel"}));
    key("back", "down");
    env.step();
    EXPECT_EQ(current(), "SelectLevel");
    // The search for a screen to return to has used up both entries, although the current screen
    // stays.
    EXPECT_TRUE(gsMgr->history().empty());
}

TEST_F(StateManagerTest, HardwareKeys) {
    boot();
    FakeState* menu = FakeState::get("MainMenu");
    FakeState* send = FakeState::get("ScoreSend");

    // A screen with a use of its own for "back" gets both phases and the history stays.
    go("Options");
    go("MainMenu");
    key("back", "down");
    key("back", "up");
    env.step();
    // The menu took both phases itself, so Options, the screen before it, was not brought back.
    EXPECT_EQ(menu->backDowns, 1);
    EXPECT_EQ(menu->backUps, 1);
    EXPECT_EQ(current(), "MainMenu");
    go("Options");
    go("ScoreSend");
    key("back", "down");
    env.step();
    EXPECT_EQ(current(), "ScoreSend");
    key("back", "up");
    EXPECT_EQ(send->backDowns, 1);
    EXPECT_EQ(send->backUps, 1);
    // Any other screen goes back.
    go("Info");
    // Info was opened from ScoreSend, yet back lands on Options, because ScoreSend is not a screen
    // to return to.
    key("back", "down");
    env.step();
    EXPECT_EQ(current(), "Options");

    // "menu" goes to the main menu on release.
    key("menu", "down");
    env.step();
    EXPECT_EQ(current(), "Options");
    key("menu", "up");
    env.step();
    EXPECT_EQ(current(), "MainMenu");
    // Arriving at the main menu cuts the history down to that one entry.
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"MainMenu"}));

    // The result says whether the key is one the manager deals with, not whether something
    // happened: the press of "menu" does nothing and still gives true.
    EXPECT_TRUE(gsMgr->onKey({"back", "up"}));
    EXPECT_TRUE(gsMgr->onKey({"menu", "down"}));
    EXPECT_FALSE(gsMgr->onKey({"volumeUp", "down"}));
}

TEST_F(StateManagerTest, TheSeventhMainMenuRequestShowsTheRatingScreen) {
    // Four clean runs before: this start is the fifth, and the counter was reset by a prompt.
    Save("rate.txt", Value::table({{"runCounts", 4}, {"timesWeCheck", 0}}));
    boot();  // the start-up request is the first
    ASSERT_EQ(current(), "MainMenu");
    // Options comes between because each round needs a fresh main-menu request; rounds 2 to 6
    // raise the saved count from 1 to 6 without a prompt.
    for (int request = 2; request <= 6; ++request) {
        go("Options");
        go("MainMenu");
        ASSERT_EQ(current(), "MainMenu") << request;
    }
    EXPECT_EQ(Load("rate.txt")["timesWeCheck"].asNumber(), 6);
    go("Options");
    go("MainMenu");
    EXPECT_EQ(current(), "Rate");
}

TEST_F(StateManagerTest, ARequestReplacedInTheSameFrameStillRunsTheRatingCheck) {
    boot();
    g_rateMgr->data.set("runCounts", 5);
    g_rateMgr->data.set("timesWeCheck", 2);
    // The check runs inside SetState, not when the change is performed, so the count goes from 2
    // to 3 although Options takes the frame.
    gsMgr->SetState("MainMenu");
    gsMgr->SetState("Options");
    env.step();
    EXPECT_EQ(current(), "Options");
    EXPECT_EQ(Load("rate.txt")["timesWeCheck"].asNumber(), 3);
}

// A request for a name no screen has is a caller's mistake: it is refused with an error
// before anything is left, so the current screen stays as it was and keeps its frames, and
// a request made before it in the same frame still goes ahead.
TEST_F(StateManagerTest, UnknownStateNameIsRefusedBeforeAnythingIsLeft) {
    boot();
    go("Options");
    FakeState::journal().clear();
    // One more step after the refused request shows that the current screen still got its frame.
    const size_t steps = FakeState::get("Options")->steps.size();
    go("NoSuchScreen");
    EXPECT_EQ(current(), "Options");
    EXPECT_TRUE(FakeState::journal().empty()) << FakeState::journal().front();
    EXPECT_EQ(FakeState::get("Options")->steps.size(), steps + 1);
    EXPECT_TRUE(env.logged("ERROR: No state named NoSuchScreen"));
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"MainMenu", "Options"}));

    // A valid later request would have replaced Info; a refused one leaves it pending.
    gsMgr->SetState("Info");
    gsMgr->SetState("NoSuchScreen");
    env.step();
    EXPECT_EQ(current(), "Info");
}

// The gameplay state alone chooses the level: the loading state hands every request on as it is.
TEST_F(StateManagerTest, LoadingStateHandsTheRequestOnWithinOneFrame) {
    boot();
    auto* loading = dynamic_cast<CGS_Loading*>(gsMgr->GetStateByName("Loading"));
    ASSERT_TRUE(loading);

    go("Loading");
    // Already pending right after the frame that entered Loading, so the loading screen is current
    // for a single frame.
    EXPECT_EQ(gsMgr->pendingStateName(), "Gameplay");
    env.step();
    EXPECT_TRUE(FakeState::get("Gameplay")->lastParams.isNil());

    // A level number and each kind of action must arrive unaltered. From the second round on,
    // Loading is entered from Gameplay itself.
    for (Value request : {Value::table({{"lvl", 3}}), Value::table({{"action", "NextLvl"}}),
                          Value::table({{"action", "current"}}), Value::table({{"action", "continueLast"}})}) {
        SCOPED_TRACE(SerializeToText(request));
        go("Loading", request);
        EXPECT_TRUE(loading->params.same(request));
        EXPECT_EQ(gsMgr->pendingStateName(), "Gameplay");
        env.step();
        EXPECT_EQ(current(), "Gameplay");
        EXPECT_TRUE(FakeState::get("Gameplay")->lastParams.same(request));
    }
}

// A main-menu request is counted only when enough runs or won levels have been reached. In the
// fifth clean run the start-up request raises 5 to 6 and the second one makes 7, which prompts;
// after a crash the count stays at 5 and no prompt comes.
TEST(RatingRule, CountersAcrossRuns) {
    struct Case {
        const char* what;
        // No file and an empty file differ: the first starts the count at 5, the second at 0.
        const char* file;  // nullptr: no file
        bool promptsOnSecondRequest;
        double checksAfterStart;
        double crashes;
    } cases[] = {
        {"first run", nullptr, false, 5, 0},
        {"fifth clean run", "\n%table%\nrunCounts\n4\ntimesWeCheck\n5\ncrashTest\nfalse\n%endtable%\n", true, 6, 0},
        {"after a crash", "\n%table%\nrunCounts\n9\ntimesWeCheck\n5\ncrashTest\ntrue\n%endtable%\n", false, 5, 1},
        {"already rated", "\n%table%\nrunCounts\n9\ntimesWeCheck\n9\nalrRated\ntrue\n%endtable%\n", false, 9, 0},
        {"five levels won", "\n%table%\nrunCounts\n1\ncompleteLevels\n5\ntimesWeCheck\n5\n%endtable%\n", true, 6, 0},
        {"empty file counts from 0", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        FakeState::registerAll({"MainMenu", "Rate", "Options"});
        FrameEnv env;
        if (c.file) env.writeDoc("rate.txt", c.file);
        env.boot();
        Value saved = Load("rate.txt");
        EXPECT_EQ(saved["timesWeCheck"].asNumber(), c.checksAfterStart) << c.what;
        EXPECT_EQ(saved["crashes"].asNumber(), c.crashes) << c.what;
        // Set at every start and cleared by CorrectExit, so a run that ends without it is counted
        // as a crash at the next start.
        EXPECT_TRUE(saved["crashTest"].asBool()) << c.what;
        EXPECT_EQ(gsMgr->GetCurrentStateName(), "MainMenu") << c.what;
        gsMgr->SetState("Options");
        env.step();
        gsMgr->SetState("MainMenu");
        env.step();
        EXPECT_EQ(gsMgr->GetCurrentStateName(), c.promptsOnSecondRequest ? "Rate" : "MainMenu") << c.what;
    }
}

TEST(RatingRule, RatingStopsThePromptsAndOpensTheStorePage) {
    FakeState::registerAll({"MainMenu", "Rate"});
    for (bool android : {true, false}) {
        FrameEnv env(android ? FrameEnv::android() : FrameEnv::desktop());
        env.boot();
        // Counters one check short of a prompt, so that the refusal further down can come only
        // from the rating.
        g_rateMgr->data.set("runCounts", 5);
        g_rateMgr->data.set("timesWeCheck", 6);
        g_rateMgr->SendRequest();
        ASSERT_EQ(env.engine().openedURLs().size(), 1u);
        EXPECT_EQ(env.engine().openedURLs()[0], DefaultBuildSetting(android ? "rateUrlAndroid" : "rateUrlOther"));
        EXPECT_FALSE(Load("rate.txt")["alrRated"].asBool());  // in memory until the next save
        // Cleared so that the flag read afterwards is the verdict of this check.
        g_rateMgr->needRequest = false;
        g_rateMgr->NeedRequestCheck();
        EXPECT_FALSE(g_rateMgr->needRequest);
        EXPECT_TRUE(Load("rate.txt")["alrRated"].asBool());
    }
}

TEST(RatingRule, WinsAndCleanExitsAreSaved) {
    FakeState::registerAll({"MainMenu"});
    FrameEnv env;
    env.boot();
    g_rateMgr->LevelWin();
    EXPECT_EQ(Load("rate.txt")["completeLevels"].asNumber(), 1);
    // Start-up has saved crashTest as true, so reading false proves that the exit wrote the file.
    g_rateMgr->CorrectExit();
    EXPECT_FALSE(Load("rate.txt")["crashTest"].asBool(true));
}

}  // namespace
