/*
 * Runs the game's startup, restart and shutdown in a FrameEnv and checks what they leave: saved
 * files, globals such as MainSettings and gsMgr, the layer groups, and the calls that reached the
 * fake states. Files, resources, hooks and config changes are put in place before boot, because
 * boot reads them. Frames then run by step, and restart begins another run on the same documents.
 * States, hooks and build settings outlive a single environment, so tests register them anew or
 * take them back. The last tests cover build settings, build variants and startup hooks by
 * themselves.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/WebPopups.h"
#include "frame/AdTable.h"
#include "frame/CAudioManager.h"
#include "frame/BuildSettings.h"
#include "frame/CGS_Loading.h"
#include "frame/CGameStateManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "frame/Startup.h"
#include "tests/frame/FakeState.h"
#include "tests/frame/FrameEnv.h"

namespace {

// The exact text of an empty table, which is what a fresh level results file holds.
const char* const kEmptyTable = "\n%table%\n%endtable%\n";

// The fixture holds no FrameEnv: tests choose the device, write files or change the config before
// booting, and some need several environments in a row.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeState::journal().clear();
        // Done for every test because registrations are shared: one test below puts its own
        // classes under "MainMenu" and "Options", and this brings the fakes back.
        FakeState::registerAll({"MainMenu", "SelectLevel", "Rate", "Loading", "Gameplay", "Options"});
    }
    // levelSource is static, and clearing it here works even when an ASSERT leaves the test early.
    void TearDown() override { CGS_Loading::levelSource = nullptr; }
};

TEST_F(StartupTest, FirstRunWritesTheDefaultFiles) {
    FrameEnv env;
    env.boot();
    Value expected = DefaultMainSettings();
    expected.set("runs_count", 1);
    EXPECT_TRUE(Load("MainSettings.cfg").deepEquals(expected)) << env.readDoc("MainSettings.cfg");
    // EasyMode defaults to true, so the easy results file is the one made.
    EXPECT_EQ(env.readDoc("levelsDetailedEasy.cfg"), kEmptyTable);
    EXPECT_FALSE(env.docExists("levelsDetailed.cfg"));
    Value rate = Load("rate.txt");
    Value expectedRate = CRateMgr::DefaultData();
    expectedRate.set("runCounts", 1);
    // crashTest is set while a run is going on. If the next start still finds it set, the run
    // before did not end through CorrectExit.
    expectedRate.set("crashTest", true);
    EXPECT_TRUE(rate.deepEquals(expectedRate)) << env.readDoc("rate.txt");
    EXPECT_EQ(gsMgr->GetCurrentStateName(), "MainMenu");
    ASSERT_EQ(gsMgr->history().size(), 1u);
    EXPECT_EQ(gsMgr->history()[0].name, "MainMenu");
}

// Traced: the first boot leaves runs 1 and crashes 0. The restart comes without CorrectExit, so
// runs go to 2 and crashes to 1. After CorrectExit the next restart gives runs 3 with crashes
// still 1, and crashTest is set again for the run now going on.
TEST_F(StartupTest, SecondRunCountsTheRunAndAMissingCleanExit) {
    FrameEnv env;
    env.boot();
    env.restart();
    EXPECT_EQ(Load("MainSettings.cfg")["runs_count"].asNumber(), 2);
    EXPECT_EQ(Load("rate.txt")["runCounts"].asNumber(), 2);
    EXPECT_EQ(Load("rate.txt")["crashes"].asNumber(), 1);

    g_rateMgr->CorrectExit();
    env.restart();
    EXPECT_EQ(Load("MainSettings.cfg")["runs_count"].asNumber(), 3);
    EXPECT_EQ(Load("rate.txt")["crashes"].asNumber(), 1);
    EXPECT_TRUE(Load("rate.txt")["crashTest"].asBool());
}

// A settings file with contents is not filled up on disk: it keeps its two keys and just
// runs_count moves from 4 to 5. The defaults are added to MainSettings in memory alone. EasyMode
// is a special case, as its absence from a stored file means normal difficulty, while a first run
// starts with true.
TEST_F(StartupTest, StoredSettingsAreKeptAndOnlyFilledInMemory) {
    FrameEnv env;
    env.writeDoc("MainSettings.cfg", "\n%table%\nSound\nfalse\nruns_count\n4\n%endtable%\n");
    env.boot();
    Value saved = Load("MainSettings.cfg");
    EXPECT_EQ(saved.size(), 2u) << env.readDoc("MainSettings.cfg");
    EXPECT_EQ(saved["runs_count"].asNumber(), 5);
    // The argument is the opposite of what is expected, so a fallback answer could not pass for
    // the stored one.
    EXPECT_FALSE(saved["Sound"].asBool(true));
    EXPECT_EQ(MainSettings["FrameLimit"].asNumber(), 20);
    EXPECT_FALSE(MainSettings["LowResAsk"].asBool(true));
    // No EasyMode: the normal difficulty's file.
    EXPECT_EQ(env.readDoc("levelsDetailed.cfg"), kEmptyTable);
    EXPECT_FALSE(env.docExists("levelsDetailedEasy.cfg"));
}

// These texts read as nil, a lone number or an empty table. None holds a setting, so each counts
// as a first run: the full defaults are written, not just runs_count as for a file with contents.
TEST_F(StartupTest, DamagedSettingsFilesGiveTheDefaults) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty file", ""},
        {"one empty line", "\n"},
        {"a lone value", "\n17\n"},
        {"only the table marker", "\n%table%\n"},
    };
    for (const auto& c : cases) {
        FrameEnv env;
        env.writeDoc("MainSettings.cfg", c.text);
        env.boot();
        Value expected = DefaultMainSettings();
        expected.set("runs_count", 1);
        EXPECT_TRUE(Load("MainSettings.cfg").deepEquals(expected)) << c.what << ": " << env.readDoc("MainSettings.cfg");
    }
}

// A file the player cannot read (another user's, after a run under sudo) is left as it is
// for the whole run: the game plays on the defaults and says so once.
TEST_F(StartupTest, AnUnreadableSavedFileIsNeverReplaced) {
    FrameEnv env;
    const std::string settings = "\n%table%\nSound\nfalse\nruns_count\n50\n%endtable%\n";
    const std::string results = "\n%table%\n1\n%table%\nTotal\n1500\nPassed\ntrue\n%endtable%\n%endtable%\n";
    env.writeDoc("MainSettings.cfg", settings);
    env.writeDoc("levelsDetailedEasy.cfg", results);
    // The reads fail while the contents stay on disk, so readDoc can still compare them below.
    for (const char* f : {"MainSettings.cfg", "levelsDetailedEasy.cfg"}) env.engine().files().failReadsOf(f, EACCES);
    env.boot();
    // The stored Sound is false and the stored count 50, so true and 1 show that the defaults are
    // in use and nothing was taken from the file.
    EXPECT_TRUE(MainSettings["Sound"].asBool(false));
    EXPECT_EQ(MainSettings["runs_count"].asNumber(), 1);
    EXPECT_EQ(levelsDetailed.size(), 0u);
    // Whatever the run saves afterwards.
    MainSettings.set("Music", false);
    // Save has to refuse here: the file may be perfectly good, and writing the defaults over it
    // would lose the player's 50 runs.
    EXPECT_FALSE(Save("MainSettings.cfg", MainSettings));
    ResetAllLevels();
    EXPECT_EQ(env.readDoc("MainSettings.cfg"), settings);
    EXPECT_EQ(env.readDoc("levelsDetailedEasy.cfg"), results);
    EXPECT_FALSE(env.docExists("MainSettings.cfg.damaged"));
    int told = 0;
    // Each matching line adds 1. The file is met at boot and again by Save, yet it may be reported
    // just once.
    for (const std::string& line : env.log) told += line.find("MainSettings.cfg cannot be read") != std::string::npos;
    EXPECT_EQ(told, 1);
}

// A file past the limits no writer of the game goes beyond is kept beside the fresh one, and
// the settings and counters persist again from then on.
TEST_F(StartupTest, ADamagedSavedFileIsKeptAsideAndTheFreshOnePersists) {
    std::string junk;
    // 1001 entries are one past the limit for a level, and they stand before the real settings, so
    // a reader that merely cut the level short would lose Sound and runs_count.
    for (int i = 0; i < 1001; ++i) junk += "junk" + std::to_string(i) + "\n1\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"1001 entries before the settings", "\n%table%\n" + junk + "Sound\nfalse\nruns_count\n50\n%endtable%\n"},
        {"larger than a saved file may be", "\n%table%\nnote\n" + std::string(2 << 20, 'x') + "\n%endtable%\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameEnv env;
        env.writeDoc("MainSettings.cfg", c.text);
        env.boot();
        EXPECT_EQ(env.readDoc("MainSettings.cfg.damaged"), c.text);
        EXPECT_EQ(Load("MainSettings.cfg")["runs_count"].asNumber(), 1);
        MainSettings.set("Sound", false);
        ASSERT_TRUE(Save("MainSettings.cfg", MainSettings));
        // The second run reads the fresh file: the count goes from 1 to 2 and the changed Sound is
        // still there. The copy kept aside must not be touched by these later saves.
        env.restart();
        EXPECT_EQ(Load("MainSettings.cfg")["runs_count"].asNumber(), 2);
        EXPECT_FALSE(MainSettings["Sound"].asBool(true));
        EXPECT_EQ(env.readDoc("MainSettings.cfg.damaged"), c.text);
    }
}

// A first run has no saved files: news once, and no warning.
TEST_F(StartupTest, AFirstRunIsQuietAboutItsMissingFiles) {
    FrameEnv env;
    env.boot();
    // Boot has already missed several files and this asks for one more, but the news must add up
    // to a single line for the run.
    EXPECT_TRUE(Load("WeaponSettings.cfg").isNil());
    int news = 0;
    for (const std::string& line : env.log) {
        if (line.find("Can't find file") == std::string::npos) continue;
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
        ++news;
    }
    EXPECT_EQ(news, 1);
}

// A value of the wrong type counts as missing: "many" and "lots" restart at 1, "yes" does not
// switch easy mode on, so the normal results file is used, and "maybe" is not taken as a crash. A
// results file holding just 5 is replaced by an empty table.
TEST_F(StartupTest, WrongTypesDoNotStopTheStart) {
    FrameEnv env;
    env.writeDoc("MainSettings.cfg", "\n%table%\nruns_count\nmany\nEasyMode\nyes\nscale\nbig\n%endtable%\n");
    env.writeDoc("levelsDetailed.cfg", "\n5\n");
    env.writeDoc("rate.txt", "\n%table%\nrunCounts\nlots\ncrashTest\nmaybe\n%endtable%\n");
    env.boot();
    EXPECT_EQ(Load("MainSettings.cfg")["runs_count"].asNumber(), 1);
    EXPECT_EQ(env.readDoc("levelsDetailed.cfg"), kEmptyTable);
    EXPECT_TRUE(levelsDetailed.isTable());
    EXPECT_EQ(Load("rate.txt")["runCounts"].asNumber(), 1);
    EXPECT_EQ(Load("rate.txt")["crashes"].asNumber(), 0);
    EXPECT_EQ(gsMgr->GetCurrentStateName(), "MainMenu");
}

TEST_F(StartupTest, EasyModeSwitchedOffUsesTheNormalFileAndKeepsTheStoredValue) {
    FrameEnv env;
    // Has to be set before boot, where the difficulty is settled. The run then plays with EasyMode
    // false in memory while the file keeps true, so the player's choice is not lost when the mode
    // is available again.
    MutableMainConfigForTests().timeMultiplierEasyMode = 0;
    env.boot();
    EXPECT_FALSE(MainSettings["EasyMode"].asBool(true));
    EXPECT_TRUE(env.docExists("levelsDetailed.cfg"));
    EXPECT_FALSE(env.docExists("levelsDetailedEasy.cfg"));
    EXPECT_TRUE(Load("MainSettings.cfg")["EasyMode"].asBool(false));
}

TEST_F(StartupTest, LayersAreStackedBottomToTop) {
    FrameEnv env;
    env.boot();
    eng::Group& stage = env.engine().stage();
    ASSERT_GE(stage.numChildren(), 2u);
    EXPECT_EQ(stage.child(0).get(), sg_root.get());
    // The indicators sit on the stage beside sg_root, not inside it, so they stay above everything
    // the game draws, popups included.
    EXPECT_EQ(stage.indexOf(sg_debugIndicators.get()).value(), 1u);
    std::vector<eng::Group*> root = {sg_def.get(), sg_popup.get(), sg_debug.get()};
    ASSERT_EQ(sg_root->numChildren(), root.size());
    for (size_t i = 0; i < root.size(); ++i) EXPECT_EQ(sg_root->child(i).get(), root[i]) << i;
    std::vector<eng::Group*> game = {sg_background.get(), sg_shadows.get(), sg_enemy.get(),
                                     sg_bullet.get(),     sg_cracks.get(),  sg_gui.get()};
    ASSERT_EQ(sg_def->numChildren(), game.size());
    for (size_t i = 0; i < game.size(); ++i) EXPECT_EQ(sg_def->child(i).get(), game[i]) << i;
    EXPECT_EQ(sg_debugMenu->parent(), sg_debug.get());
    EXPECT_TRUE(sg_debug->isVisible);
}

// Steps from 1 to 500 ms pass unchanged, both ends included. A longer one is not cut to 500 but
// becomes 1, so after a stall the game goes on almost where it stopped instead of leaping ahead.
TEST_F(StartupTest, FrameStepOutOfRangeBecomesOneMillisecond) {
    struct Case {
        double dt, passed;
    } cases[] = {{0, 1}, {-20, 1}, {600, 1}, {500.5, 1}, {0.5, 1}, {500, 500}, {1, 1}, {16.5, 16.5}};
    for (const auto& c : cases) EXPECT_EQ(ClampFrameStep(c.dt), c.passed) << c.dt;

    FrameEnv env;
    env.boot();
    FakeState* menu = FakeState::get("MainMenu");
    ASSERT_TRUE(menu);
    // Boot may already have given the menu steps, and the list compared below has to start empty.
    menu->steps.clear();
    double t = env.engine().runMs();
    // Steps are measured between real clock readings, not clamped ones. From a start at T the
    // frames come at T+600, T+1100, T+1100 and T+1116, which pass as 1, 500, 1 and 16: the 600
    // that became 1 does not distort the 500 after it.
    for (double dt : {600.0, 500.0, 0.0, 16.0}) {
        t += dt;
        env.engine().stepFrameAt(t);
    }
    const std::vector<double> expected = {1, 500, 1, 16};
    ASSERT_EQ(menu->steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(menu->steps[i], expected[i], 1e-6) << i;
}

TEST_F(StartupTest, TouchesAreRoutedByPhaseAndCancelledOnesGoNowhere) {
    FrameEnv env;
    env.boot();
    FakeState* menu = FakeState::get("MainMenu");
    using P = eng::TouchEvent::Phase;
    // Five touches are queued for one frame and four records come out, in the order queued; the
    // cancelled one leaves nothing.
    for (auto phase : {P::Began, P::Moved, P::Ended, P::Began, P::Cancelled}) env.engine().queueTouchAt(phase, 100, 100);
    env.step();
    EXPECT_EQ(menu->touches, (std::vector<std::string>{"began began", "moved", "ended", "began began"}));
}

// Releases reach whatever screen is current, with nothing for the screen to declare; one
// with no use for them leaves them alone.
TEST_F(StartupTest, EveryReleaseReachesTheCurrentScreen) {
    // Each local state overrides one handler, so a touch sent to the wrong handler leaves no
    // record or an extra one. The x values differ from touch to touch, which tells in the lists
    // which one arrived.
    struct OnlyReleases : CGameState {
        void onEnded(const eng::TouchEvent& e) override { releases.push_back(e.x); }
        std::vector<float> releases;
    };
    struct NoReleases : CGameState {
        void onTouch(const eng::TouchEvent& e) override { touches.push_back(e.x); }
        std::vector<float> touches;
    };
    // Has to come after SetUp, whose fakes it replaces, and before boot, which creates the states.
    CGameStateManager::RegisterState<OnlyReleases>("MainMenu");
    CGameStateManager::RegisterState<NoReleases>("Options");
    FrameEnv env;
    env.boot();
    auto* menu = dynamic_cast<OnlyReleases*>(gsMgr->GetStateByName("MainMenu"));
    auto* options = dynamic_cast<NoReleases*>(gsMgr->GetStateByName("Options"));
    ASSERT_TRUE(menu && options);
    env.engine().queueTouchAt(eng::TouchEvent::Phase::Began, 101, 100);
    env.engine().queueTouchAt(eng::TouchEvent::Phase::Ended, 102, 100);
    env.step();
    EXPECT_EQ(menu->releases, (std::vector<float>{102}));
    gsMgr->SetState("Options");
    // The change of state takes effect with a frame, so the touches meant for Options are queued
    // after this step.
    env.step();
    env.engine().queueTouchAt(eng::TouchEvent::Phase::Ended, 103, 100);
    env.engine().queueTouchAt(eng::TouchEvent::Phase::Began, 104, 100);
    env.step();
    EXPECT_EQ(options->touches, (std::vector<float>{104}));
    // Still just the one release: a screen that has been left gets no more of them.
    EXPECT_EQ(menu->releases, (std::vector<float>{102}));
}

TEST_F(StartupTest, AndroidStartPictureHoldsTheGameForFiveSeconds) {
    FrameEnv env(FrameEnv::android());
    env.addPicture("Default-Landscape.png");
    env.boot();
    EXPECT_TRUE(GameIsPaused);
    // The picture is the fourth child of sg_root, above the three layers that are there on other
    // starts.
    ASSERT_EQ(sg_root->numChildren(), 4u);
    auto* picture = sg_root->child(3).get();
    EXPECT_TRUE(picture->isVisible);
    EXPECT_NEAR(picture->contentBounds().xMin, 0, 0.01);
    EXPECT_NEAR(picture->contentBounds().xMax, 480, 0.01);
    // A tap during the wait must not be saved up for the menu; the last check of the test looks
    // for it.
    env.engine().queueTouchAt(eng::TouchEvent::Phase::Began, 10, 10);
    // 240 frames are four seconds at 60 frames a second, and no state has been entered yet. The 61
    // that follow make 301 frames, about 5017 ms, just past the five seconds.
    env.step(60 * 4);
    EXPECT_EQ(gsMgr->GetCurrentStateName(), "");
    env.step(61);
    EXPECT_FALSE(GameIsPaused);
    EXPECT_FALSE(picture->isVisible);
    EXPECT_EQ(gsMgr->GetCurrentStateName(), "MainMenu");
    FakeState* menu = FakeState::get("MainMenu");
    ASSERT_FALSE(menu->steps.empty());
    // The first step after the pause is about 5000 ms long, so it passes as 1.
    EXPECT_EQ(menu->steps.front(), 1);
    EXPECT_TRUE(menu->touches.empty());
}

TEST_F(StartupTest, LevelOptionStartsInTheLoadingState) {
    // Set before boot, since the level option starts loading there. Three entries make level 3 the
    // last one that exists.
    CGS_Loading::levelSource = [] { return Value::list({Value::table(), Value::table(), Value::table()}); };
    FrameEnv env;
    eng::Options opts;
    opts.level = 3;
    env.boot(opts);
    // After boot the move to Gameplay is only pending; the next frame carries it out and hands
    // over the level number as "lvl".
    EXPECT_EQ(gsMgr->pendingStateName(), "Gameplay");
    env.step();
    EXPECT_EQ(gsMgr->GetCurrentStateName(), "Gameplay");
    EXPECT_EQ(FakeState::get("Gameplay")->lastParams["lvl"].asNumber(), 3);
}

TEST_F(StartupTest, SeedOptionSeedsTheSharedRandomGenerator) {
    FrameEnv env;
    eng::Options opts;
    opts.seed = 42;
    env.boot(opts);
    std::mt19937 expected(42);
    // The first number drawn after boot must be the first of the sequence for seed 42, so startup
    // code that draws from the shared generator after the seeding would break this test.
    EXPECT_EQ(env.engine().rng()(), expected());
}

TEST_F(StartupTest, ScaleOptionOverridesTheChoice) {
    FrameEnv env;
    eng::Options opts;
    opts.scale = 1;
    env.boot(opts);  // a desktop device would choose 2
    EXPECT_EQ(g_scale, 1);
    // The restart is made without options, so the device's own choice applies again: the override
    // lasts for one run and is not saved.
    env.restart();
    EXPECT_EQ(g_scale, 2);
}

TEST_F(StartupTest, ResetAllLevelsEmptiesBothDifficulties) {
    FrameEnv env;
    env.boot();
    Save("levelsDetailed.cfg", Value::table({{1, Value::table({{"Total", 10}})}}));
    Save("levelsDetailedEasy.cfg", Value::table({{1, Value::table({{"Total", 20}})}}));
    // Gives the results in memory something to lose as well. The reset has to empty this table and
    // both files, whichever difficulty is being played.
    levelsDetailed = Load("levelsDetailedEasy.cfg");
    ResetAllLevels();
    EXPECT_EQ(env.readDoc("levelsDetailed.cfg"), kEmptyTable);
    EXPECT_EQ(env.readDoc("levelsDetailedEasy.cfg"), kEmptyTable);
    EXPECT_EQ(levelsDetailed.size(), 0u);
}

TEST_F(StartupTest, VideoRewardAddsAChargeOfEveryWeapon) {
    FrameEnv env;
    env.boot();
    // No weapon file exists yet, so the reward starts from the defaults, adds one charge each and
    // writes the file. The menu is not asked to refresh its weapons; Gameplay is, further down.
    VideoReward();
    Value w = Load("WeaponSettings.cfg");
    for (const char* name : {"BigThumb", "Bomb", "Shield"}) EXPECT_EQ(w[name]["count"].asNumber(), 1) << name;
    EXPECT_EQ(FakeState::get("MainMenu")->weaponRefreshes, 0);

    // An outdated file (no Shield picture) is replaced by the defaults first.
    Save("WeaponSettings.cfg", Value::table({{"Shield", Value::table({{"count", 4}})}}));
    gsMgr->SetState("Gameplay");
    env.step();
    VideoReward();
    w = Load("WeaponSettings.cfg");
    // The count is 1 and not 4 + 1 = 5: an outdated file is replaced as a whole, and its charges
    // are not carried over.
    EXPECT_EQ(w["Shield"]["count"].asNumber(), 1);
    EXPECT_EQ(w["Shield"]["img"].asString(), "shield");
    EXPECT_EQ(FakeState::get("Gameplay")->weaponRefreshes, 1);
}

TEST_F(StartupTest, AdvertTableFollowsTheSwitchesAndReachesTheManager) {
    FrameEnv env;
    AdTable seen;
    // Set before boot, which hands the finished table over. The hook refers to a local variable,
    // so it is cleared again before the test ends.
    g_adManagerInit = [&](const AdTable& t) { seen = t; };
    env.boot();
    g_adManagerInit = nullptr;
    EXPECT_EQ(seen.count("admob"), 1u);
    EXPECT_EQ(seen.count("vungle"), 1u);
    // An advert source that is switched off is left out of the table altogether, not listed
    // without ids.
    EXPECT_EQ(seen.count("banner"), 0u);
    EXPECT_EQ(seen["vungle"].ids.count("iphone"), 0u);
    EXPECT_EQ(seen["vungle"].ids["android"], DefaultBuildSetting("androidPackage"));
    EXPECT_TRUE(bool(seen["vungle"].callback));
    EXPECT_EQ(seen["admob"].ids["iphone"], DefaultBuildSetting("admobIPhone"));
}

// What the banner's page asks for by itself (a refresh, a redirect) stays in the banner: only
// an address the player's tap asked for goes to the opener, and only a web address at all.
TEST_F(StartupTest, BannerHookKeepsItsOwnPageAndOpensOnlyTappedAddressesOutside) {
    // showPage returns true and logs the address in all the cases; what differs is whether the
    // address goes to the opener. That takes both a tap and an http or https address, with the
    // scheme in either case of letters, so a tapped file or share address opens nothing.
    FrameEnv env;
    env.boot();
    const struct {
        const char* url;
        bool tapped;
        bool opened;
    } cases[] = {
        {"file:///res/ileadbolt.html", false, false},
        {"file:///res/leadboltXhtml", true, false},
        {"http://127.0.0.1:9/refreshed", false, false},
        {"file:///etc/passwd", false, false},
        {"smb://127.0.0.1/share", false, false},
        {"http://127.0.0.1:9/offer", true, true},
        {"file:///etc/passwd", true, false},
        {"smb://127.0.0.1/share", true, false},
        {"HTTPS://127.0.0.1:9/offer", true, true},
    };
    std::vector<std::string> opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_TRUE(showPage({c.url, c.tapped}));
        EXPECT_TRUE(env.logged(c.url));
        if (c.opened) opened.push_back(c.url);
        // Compares the whole list after each case, so an address opened by mistake shows up at the
        // case that caused it.
        EXPECT_EQ(env.engine().openedURLs(), opened);
    }
}

TEST_F(StartupTest, BannerOpensThePlatformsLocalPageAndCloses) {
    for (bool android : {true, false}) {
        FrameEnv env(android ? FrameEnv::android() : FrameEnv::desktop());
        // Both pages exist on both platforms, so the page shown depends on the platform and not on
        // which file is found.
        env.addResource("leadbolt.html", "<html><title>Ad</title></html>");
        env.addResource("ileadbolt.html", "<html><title>Ad</title></html>");
        env.boot();
        showLeadboltBanner();
        env.step();
        ASSERT_TRUE(env.engine().popups().isOpen());
        std::string url = env.engine().popups().currentUrl();
        const char* page = android ? "/leadbolt.html" : "/ileadbolt.html";
        EXPECT_NE(url.find(page), std::string::npos) << url;
        // The banner takes touches only in its own strip: (11, 276) and (369, 319) belong to it,
        // while (11, 270), six units off, does not.
        EXPECT_TRUE(env.engine().popups().takesTouch(11, 276));
        EXPECT_TRUE(env.engine().popups().takesTouch(369, 319));
        EXPECT_FALSE(env.engine().popups().takesTouch(11, 270));
        EXPECT_TRUE(env.engine().openedURLs().empty());
        // Closing takes effect at once, with no frame in between.
        hideLeadboltBanner();
        EXPECT_FALSE(env.engine().popups().isOpen());
    }
}

// A banner page that moves itself on (refreshes through pages that point at a local file and
// a share) opens nothing; a tap on its link opens that one address.
TEST_F(StartupTest, BannerOpensNothingByItselfAndOneAddressForATap) {
    FrameEnv env;
    auto refreshTo = [](const std::string& to) {
        return "<title>Ad</title><meta http-equiv=refresh content='0; url=" + to +
               "'><a href='http://127.0.0.1:9/offer'>More games</a>";
    };
    // The refreshes follow at once from ileadbolt.html to hop1.html to hop2.html, which then asks
    // for a share. The two local hops happen inside the banner; the last one is not followed, so
    // the current address stays at hop2.html.
    env.addResource("ileadbolt.html", refreshTo("hop1.html"));
    env.addResource("hop1.html", refreshTo("hop2.html"));
    env.addResource("hop2.html", refreshTo("smb://127.0.0.1/share"));
    env.boot();
    showLeadboltBanner();
    env.step(30);
    ASSERT_TRUE(env.engine().popups().isOpen());
    EXPECT_NE(env.engine().popups().currentUrl().find("/hop2.html"), std::string::npos);
    EXPECT_TRUE(env.engine().openedURLs().empty());

    // A tap is a press and a release on the same spot, here on the link of the page. The list
    // afterwards holds the link's address alone, so the refresh to the share adds nothing even
    // after a tap.
    env.engine().queueTouchAt(eng::TouchEvent::Phase::Began, 330, 297);
    env.engine().queueTouchAt(eng::TouchEvent::Phase::Ended, 330, 297);
    env.step(30);
    EXPECT_EQ(env.engine().openedURLs(), std::vector<std::string>{"http://127.0.0.1:9/offer"});
    hideLeadboltBanner();
}

TEST_F(StartupTest, BuildSettingsComeFromTheResourceFolder) {
    {
        FrameEnv env;
        env.boot();
        EXPECT_EQ(serverLink, DefaultBuildSetting("serverLinkProduction"));
        // With a start position of 0, rfind only matches at the very beginning, so this asks
        // whether the default address points to the machine itself.
        EXPECT_EQ(serverLink.rfind("http://127.0.0.1", 0), 0u);
        EXPECT_EQ(flurryKey, DefaultBuildSetting("flurryKeyOther"));
    }
    {
        eng::DeviceInfo d = FrameEnv::desktop();
        d.model = "iPhone";
        FrameEnv env(d);
        // Covers a comment line, an entry with blanks around the equals sign and one without. The
        // fourth line has no equals sign: it is logged by its number, and the entries before it
        // still count.
        env.addResource("build.cfg", "# ours\nserverLinkProduction = http://scores.pomvale.example/\nflurryKeyIOS=ABC\nbad line\n");
        env.boot();
        EXPECT_EQ(serverLink, "http://scores.pomvale.example/");
        EXPECT_EQ(flurryKey, "ABC");
        EXPECT_TRUE(env.logged("build.cfg:4"));
    }
}

// Seconds become milliseconds, so 90.5 gives 90500. Zero is a valid interval, while a negative,
// empty, infinite or non-numeric value gives the default of 180000 ms, three minutes.
TEST(BuildSettings, InterstitialIntervalInSecondsWithTheDefaultForAnythingElse) {
    const struct {
        const char* line;
        double ms;
    } cases[] = {
        {"", 180000}, {"interstitialIntervalSeconds=0", 0}, {"interstitialIntervalSeconds=90.5", 90500},
        {"interstitialIntervalSeconds=-3", 180000}, {"interstitialIntervalSeconds=soon", 180000},
        {"interstitialIntervalSeconds=", 180000}, {"interstitialIntervalSeconds=inf", 180000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LoadBuildSettingsFromText(c.line);
        EXPECT_DOUBLE_EQ(InterstitialIntervalMs(), c.ms);
    }
    // Build settings are shared by the whole program, so the last case's line must not stay loaded
    // for later tests.
    LoadBuildSettingsFromText("");
}

// The variant and the model decide separately: "test" changes just the server, "halloween" just
// the key, and iPhone and iPad take the IOS key where other models, iPod touch included, take the
// Other one. The cases hold setting names, which BuildSetting looks up. "standart" has to be
// spelled this way, as it is the value being matched.
TEST(BuildVariant, ChoosesAddressAndKeyByVariantAndModel) {
    LoadBuildSettingsFromText("");
    struct Case {
        const char* variant;
        const char* model;
        const char* server;
        const char* key;
    } cases[] = {
        {"standart", "iPhone", "serverLinkProduction", "flurryKeyIOS"},
        {"standart", "iPod touch", "serverLinkProduction", "flurryKeyOther"},
        {"test", "iPad", "serverLinkTest", "flurryKeyIOS"},
        {"halloween", "Nexus", "serverLinkProduction", "flurryKeyHalloweenOther"},
        {"halloween", "iPad", "serverLinkProduction", "flurryKeyHalloweenIOS"},
    };
    for (const auto& c : cases) {
        SelectBuildVariant(c.variant, c.model);
        EXPECT_EQ(serverLink, BuildSetting(c.server)) << c.variant << " " << c.model;
        EXPECT_EQ(flurryKey, BuildSetting(c.key)) << c.variant << " " << c.model;
    }
    // An unknown variant empties both values, so nothing is left over from the variant chosen
    // before.
    SelectBuildVariant("other", "iPhone");
    EXPECT_TRUE(serverLink.empty());
    EXPECT_TRUE(flurryKey.empty());
}

}  // namespace

namespace {

// Hooks run in the order they were registered, not by key: "zz-catalogue" comes before "aa-probe",
// which sorting would turn round. Registering a key again at the same point replaces the function
// but keeps its place, so "catalogue again" still runs first.
TEST(StartupHooks, RunInRegistrationOrderAtTheirPointAndReplaceByKey) {
    std::vector<std::string> ran;
    FakeState::registerAll({"MainMenu"});
    SetStartupHook(StartupHook::LoadModules, "zz-catalogue", [&] { ran.push_back("catalogue"); });
    SetStartupHook(StartupHook::LoadModules, "aa-probe", [&] { ran.push_back("probe"); });
    SetStartupHook(StartupHook::LoadModules, "zz-catalogue", [&] { ran.push_back("catalogue again"); });
    SetStartupHook(StartupHook::MakeAnimFactory, "factory", [&] {
        // The layers exist by now, the audio manager not yet.
        ran.push_back(sg_gui && !g_AudioManager ? "factory" : "factory too early");
    });
    // The shutdown hook runs late, when the state manager is already gone, so such a hook cannot
    // use gsMgr.
    SetStartupHook(StartupHook::Shutdown, "down", [&] { ran.push_back(gsMgr ? "down too early" : "down"); });
    {
        // The inner scope ends the environment and so brings on the shutdown before the list is
        // checked.
        FrameEnv env;
        env.boot();
    }
    // The hooks outlive the test and refer to its local list, so they have to be removed before it
    // goes. The loops simply go through all 3 * 4 = 12 pairs of point and key, though only four of
    // them were registered.
    for (auto point : {StartupHook::LoadModules, StartupHook::MakeAnimFactory, StartupHook::Shutdown})
        for (const char* key : {"zz-catalogue", "aa-probe", "factory", "down"}) SetStartupHook(point, key, nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"catalogue again", "probe", "factory", "down"}));
}

}  // namespace
