/*
 * Checks the debug panel end to end: touches are queued in a headless engine, a frame runs, and
 * the result is read from CCheatMode's static state, the sg_debugMenu group, the touches that
 * reached the current fake screen and the calls noted by recording delegates. The panel opens
 * after taps on the places named by debugMenuSequence, and while open it holds Began touches back
 * from the screen below. As that state is global, a FrameEnv has to surround each game, and build
 * switches and build.cfg have to be set before boot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/CCheatMode.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/PerformanceOutput.h"
#include "tests/frame/FakeState.h"
#include "tests/frame/FrameEnv.h"

namespace {

using Phase = eng::TouchEvent::Phase;

struct Pt {
    float x, y;
};
// The corners mirror each other around the middle, (30 + 450) / 2 = 240 and (20 + 300) / 2 = 160,
// with y growing downwards. Each lies well inside its region: the border cases below put the edge
// of the top left one at x 60.
const Pt kLT{30, 20}, kRT{450, 20}, kLB{30, 300}, kRB{450, 300}, kMiddle{240, 160};

// Where the panel's buttons stand (their centres).
const Pt kOpenLevels{95, 60}, kGodMode{95, 110}, kShowInfo{95, 160}, kMainMenu{95, 210}, kClose{95, 270};

// Records every call it gets, in one journal shared by all recorders of a test.
class Recorder : public CCheatDelegate {
public:
    // Keeps a reference to the journal, which therefore has to outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    // A bool goes to std::to_string as an int, so the journal reads 1 or 0.
    void openLevels(bool on) override { note("openLevels " + std::to_string(on)); }
    void GodMode(bool on) override { note("GodMode " + std::to_string(on)); }
    void ChangeMaxQuEnemies(const std::string& kind, int delta) override {
        note("ChangeMaxQuEnemies " + kind + " " + std::to_string(delta));
    }
    void LevelComplete() override {
        note("LevelComplete");
        // Runs after the call is noted, and may destroy or remove other delegates while the caller
        // is still going through its list.
        if (onComplete) onComplete();
    }
    // Goes through long because std::to_string of a double would add decimals, as in
    // 200000000.000000.
    void LevelLose(double arg) override { note("LevelLose " + std::to_string(long(arg))); }
    std::function<void()> onComplete;

private:
    void note(const std::string& what) { journal_.push_back(name_ + ": " + what); }
    std::string name_;
    std::vector<std::string>& journal_;
};

// Boots a game whose main menu records its touches, with this opening sequence in build.cfg.
void bootWithSequence(FrameEnv& env, const std::string& sequence) {
    // The fake states' journal is static and outlives a game, so it is emptied here. States and
    // build.cfg have to be in place before boot() runs the start-up. An empty sequence writes no
    // file, so the setting is absent rather than blank.
    FakeState::journal().clear();
    FakeState::registerAll({"MainMenu", "SelectLevel"});
    if (!sequence.empty()) env.addResource("build.cfg", "debugMenuSequence=" + sequence + "\n");
    env.boot();
}

void tapAt(FrameEnv& env, Pt p) {
    // Both phases are queued before the single step, so one frame carries the whole tap.
    env.engine().queueTouchAt(Phase::Began, p.x, p.y);
    env.engine().queueTouchAt(Phase::Ended, p.x, p.y);
    env.step();
}

size_t beganOnMainMenu() {
    size_t n = 0;
    // FakeState::onTouch writes "began " and then the phase name, so a Began touch reads "began
    // began". The comparison binds tighter than +=, and its bool adds 1 or 0.
    for (const auto& t : FakeState::get("MainMenu")->touches) n += t == "began began";
    return n;
}

class CheatModeTest : public ::testing::Test {
protected:
    void boot(const std::string& sequence = "RB,LB,LT") { bootWithSequence(env, sequence); }
    void tap(Pt p) { tapAt(env, p); }
    void taps(std::initializer_list<Pt> list) {
        for (Pt p : list) tap(p);
    }
    // Needs the default sequence RB,LB,LT. A failed ASSERT leaves only this helper, not the test
    // that called it. The touches of the opening taps are cleared so that a test counts from an
    // open panel.
    void open() {
        taps({kRB, kLB, kLT});
        ASSERT_TRUE(CCheatMode::isVisible());
        screen().touches.clear();
    }
    // Looked up anew at each call, so it follows a state switch. The current state has to be a
    // FakeState, as get() gives null for others.
    FakeState& screen() { return *FakeState::get(gsMgr->GetCurrentStateName()); }
    size_t beganReachingScreen() {
        size_t n = 0;
        for (const auto& t : screen().touches) n += t == "began began";
        return n;
    }

    // Members are destroyed in reverse, so the journal goes before env shuts the game down.
    // Recorders must be gone by then, which holds for locals of a test body.
    FrameEnv env;
    std::vector<std::string> journal;
};

TEST(CheatModeOpening, Sequences) {
    struct Case {
        const char* what;
        std::vector<Pt> taps;
        bool opens;
        // The tap that completes the sequence does not reach the screen: RB, LB, LT opens and
        // gives 2, while RB, RB, LB, LT stays closed and gives 4. There the second RB drops the
        // progress without starting anew, so LB has nothing to follow; a third RB is needed first.
        size_t beganOnScreen;
    } cases[] = {
        {"in order", {kRB, kLB, kLT}, true, 2},
        {"a repeated first tap resets and is not counted again", {kRB, kRB, kLB, kLT}, false, 4},
        {"a fresh start after the reset", {kRB, kRB, kRB, kLB, kLT}, true, 4},
        {"reversed", {kLT, kLB, kRB}, false, 3},
        {"a miss in the middle", {kRB, kMiddle, kLB, kLT}, false, 4},
        {"on the regions' borders", {{420, 280}, {60, 280}, {60, 40}}, true, 2},
        {"just past the last border", {kRB, kLB, {60.5f, 40}}, false, 3},
        {"the other corners", {kRB, kLB, kRT}, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that neither progress nor an open panel carries over to the
        // next one.
        FrameEnv env;
        bootWithSequence(env, "RB,LB,LT");
        for (Pt p : c.taps) tapAt(env, p);
        EXPECT_EQ(CCheatMode::isVisible(), c.opens);
        EXPECT_EQ(sg_debugMenu->isVisible, c.opens);
        EXPECT_EQ(CCheatMode::curMode(), c.opens ? "Debug" : "");
        EXPECT_EQ(beganOnMainMenu(), c.beganOnScreen);
    }
}

// An absent setting, an unknown name (XX) and an empty item (RB,,LT) each disable the opening and
// log the setting's name. The five taps hold the usual order and its reverse, and all five reach
// the screen.
TEST(CheatModeOpening, WithoutItsSettingTheMenuCannotOpenAndSaysWhy) {
    for (const char* bad : {"", "RB,LB,XX", "RB,,LT"}) {
        SCOPED_TRACE(bad);
        FrameEnv env;
        bootWithSequence(env, bad);
        EXPECT_TRUE(env.logged("debugMenuSequence"));
        for (Pt p : {kRB, kLB, kLT, kLB, kRB}) tapAt(env, p);
        EXPECT_FALSE(CCheatMode::isVisible());
        EXPECT_EQ(beganOnMainMenu(), 5u);
    }
}

TEST_F(CheatModeTest, NothingOpensWithoutDebugModeYetThePanelIsBuilt) {
    MutableMainConfigForTests().DebugMode = false;
    boot();
    taps({kRB, kLB, kLT});
    EXPECT_FALSE(CCheatMode::isVisible());
    // The full sequence leaves the step at 1, and the third tap is not held back either: 3 reach
    // the screen, against 2 when it opens the panel.
    EXPECT_EQ(CCheatMode::curStep(), 1);
    EXPECT_EQ(beganReachingScreen(), 3u);
    EXPECT_FALSE(sg_debugMenu->isVisible);
    EXPECT_GT(sg_debugMenu->numChildren(), 0u);
}

TEST_F(CheatModeTest, ASequenceFromTheSettingMayUseTheCentre) {
    // The length is free too: two names make two steps, and the blank after the comma does no
    // harm. The second tap opens the panel, so 1 of 2 reaches the screen.
    boot("Center, RT");
    taps({kMiddle, kRT});
    EXPECT_TRUE(CCheatMode::isVisible());
    EXPECT_EQ(beganReachingScreen(), 1u);
}

TEST_F(CheatModeTest, WhileOpenBeganTouchesStopAtTheGateAndTheRestGoOn) {
    boot();
    open();
    env.engine().queueTouchAt(Phase::Began, kMiddle.x, kMiddle.y);
    env.engine().queueTouchAt(Phase::Moved, kMiddle.x + 5, kMiddle.y);
    env.engine().queueTouchAt(Phase::Ended, kMiddle.x + 5, kMiddle.y);
    tap(kGodMode);
    // The opening taps again do not count while the menu is open.
    taps({kRB, kLB, kLT});
    // The drag leaves "moved" and "ended", the God Mode tap one "ended" and the three corner taps
    // one each, which makes five "ended" in all.
    EXPECT_EQ(screen().touches, (std::vector<std::string>{"moved", "ended", "ended", "ended", "ended", "ended"}));
    EXPECT_TRUE(CCheatMode::isVisible());

    tap(kClose);
    EXPECT_FALSE(CCheatMode::isVisible());
    EXPECT_FALSE(sg_debugMenu->isVisible);
    EXPECT_EQ(CCheatMode::curMode(), "");
    screen().touches.clear();
    tap(kMiddle);
    EXPECT_EQ(beganReachingScreen(), 1u);
    // And the sequence opens it again.
    taps({kRB, kLB, kLT});
    EXPECT_TRUE(CCheatMode::isVisible());
}

TEST_F(CheatModeTest, EachButtonReachesTheRegisteredDelegatesOnly) {
    boot();
    Recorder kept("kept", journal), gone("gone", journal);
    CCheatMode::addDelegate(&kept);
    CCheatMode::addDelegate(&gone);
    CCheatMode::removeDelegate(&gone);
    open();
    struct Case {
        Pt at;
        std::string call;
    } cases[] = {
        {kOpenLevels, "openLevels 1"},
        {kGodMode, "GodMode 1"},
        {{315, 60}, "ChangeMaxQuEnemies CFruit 1"},
        {{375, 60}, "ChangeMaxQuEnemies CFruit -1"},
        {{315, 110}, "ChangeMaxQuEnemies CScrew 1"},
        {{375, 110}, "ChangeMaxQuEnemies CScrew -1"},
        {{315, 160}, "ChangeMaxQuEnemies CMeenScrew 1"},
        {{375, 160}, "ChangeMaxQuEnemies CMeenScrew -1"},
        {{315, 210}, "ChangeMaxQuEnemies CFly 1"},
        {{375, 210}, "ChangeMaxQuEnemies CFly -1"},
        {{270, 260}, "LevelComplete"},
        {{390, 260}, "LevelLose 200000000"},
        {kOpenLevels, "openLevels 0"},
        {kGodMode, "GodMode 0"},
    };
    // The cases share one game, so their order matters: the last two expect 0 because the first
    // two have switched the same toggles on. The journal is cleared each time, as addDelegate()
    // and earlier buttons write to it.
    for (const auto& c : cases) {
        journal.clear();
        tap(c.at);
        EXPECT_EQ(journal, std::vector<std::string>{"kept: " + c.call}) << c.at.x << "," << c.at.y;
    }
    // Between the rows and off every button: nothing.
    journal.clear();
    // The first point lies between the CFruit buttons at x 315 and 375, the last between Open
    // Levels at y 60 and God Mode at y 110.
    for (Pt p : {Pt{345, 60}, Pt{240, 300}, Pt{95, 85}}) tap(p);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CheatModeTest, RegistrationAndCloseSendTheToggleStates) {
    boot();
    Recorder early("early", journal);
    CCheatMode::addDelegate(&early);
    EXPECT_EQ(journal, (std::vector<std::string>{"early: openLevels 0", "early: GodMode 0"}));

    open();
    tap(kGodMode);
    journal.clear();
    // A level that registers later (the next one built) finds God Mode on at once.
    Recorder late("late", journal);
    CCheatMode::addDelegate(&late);
    EXPECT_EQ(journal, (std::vector<std::string>{"late: openLevels 0", "late: GodMode 1"}));

    journal.clear();
    tap(kClose);
    // Closing sends both states again, call by call rather than delegate by delegate: openLevels
    // to both, then GodMode to both. God Mode is still 1, so closing does not switch it off.
    EXPECT_EQ(journal, (std::vector<std::string>{"early: openLevels 0", "late: openLevels 0", "early: GodMode 1",
                                                 "late: GodMode 1"}));
}

TEST_F(CheatModeTest, BuildSwitchesSetTheTogglesFirstStates) {
    MutableMainConfigForTests().DebugOpenLevels = true;
    MutableMainConfigForTests().DebugIndicators = true;
    boot();
    Recorder d("d", journal);
    CCheatMode::addDelegate(&d);
    EXPECT_EQ(journal, (std::vector<std::string>{"d: openLevels 1", "d: GodMode 0"}));
    EXPECT_TRUE(CCheatMode::showInfoOn());
    EXPECT_TRUE(sg_debugIndicators->isVisible);
    ASSERT_NE(PerformanceOutput::Get(), nullptr);
    EXPECT_TRUE(PerformanceOutput::Get()->textsEnabled());
}

// Win() calls the delegates in the order they registered. The first one's callback destroys the
// second, without removeDelegate(), and removes the third, so the loop has to notice both before
// its next call; walking a plain copy of the list would call a freed object.
TEST_F(CheatModeTest, ADelegateThatLeavesOrDiesDuringACallIsNotCalled) {
    boot();
    Recorder first("first", journal);
    auto second = std::make_unique<Recorder>("second", journal);
    Recorder third("third", journal);
    for (CCheatDelegate* d : {static_cast<CCheatDelegate*>(&first), static_cast<CCheatDelegate*>(second.get()),
                              static_cast<CCheatDelegate*>(&third)})
        CCheatMode::addDelegate(d);
    // Winning makes the level go, and its spawner with it.
    first.onComplete = [&] {
        second.reset();
        CCheatMode::removeDelegate(&third);
    };
    journal.clear();
    CCheatMode::Win();
    EXPECT_EQ(journal, std::vector<std::string>{"first: LevelComplete"});
    // The list goes on without them.
    first.onComplete = nullptr;
    journal.clear();
    CCheatMode::Win();
    EXPECT_EQ(journal, std::vector<std::string>{"first: LevelComplete"});
}

TEST_F(CheatModeTest, MainMenuSwitchesScreensWithThePanelStillOpen) {
    boot();
    // The switch happens in a later frame, so a step comes before open(), which clears the touches
    // of whichever screen is current.
    gsMgr->SetState("SelectLevel");
    env.step();
    open();
    tap(kMainMenu);
    env.step();
    EXPECT_EQ(gsMgr->GetCurrentStateName(), "MainMenu");
    EXPECT_TRUE(CCheatMode::isVisible());
    EXPECT_TRUE(sg_debugMenu->isVisible);
}

TEST_F(CheatModeTest, ShowInfoShowsTheFrameRateOverlay) {
    boot();
    ASSERT_NE(PerformanceOutput::Get(), nullptr);
    PerformanceOutput& overlay = *PerformanceOutput::Get();
    EXPECT_EQ(overlay.group->parent(), sg_debugIndicators.get());
    EXPECT_FALSE(sg_debugIndicators->isVisible);
    open();
    tap(kShowInfo);
    EXPECT_TRUE(CCheatMode::showInfoOn());
    EXPECT_TRUE(sg_debugIndicators->isVisible);
    // Twelve frames are 0.2 s at 60 a second, enough for the overlay to write its text. A result
    // of 0 from rfind(..., 0) means the text starts with the prefix.
    env.step(12);
    EXPECT_EQ(overlay.framerate->text().rfind("FPS: ", 0), 0u) << overlay.framerate->text();
    tap(kShowInfo);
    EXPECT_FALSE(sg_debugIndicators->isVisible);
    const std::string frozen = overlay.framerate->text();
    env.step(12);
    EXPECT_EQ(overlay.framerate->text(), frozen);
}

TEST_F(CheatModeTest, ButtonsLightWhilePressedAndOnlyAReleaseOnThemCounts) {
    boot();
    Recorder d("d", journal);
    CCheatMode::addDelegate(&d);
    // Closed: the hidden buttons see nothing.
    tap(kGodMode);
    open();
    journal.clear();

    // Finds a button by its place in the scene: the first child group with at least two children
    // whose content bounds, edges included, contain the point. Its child 1 has to be the Text
    // label, and red means r 1 and g 0. If no group fits, it records a failure and the test goes
    // on.
    auto labelIsRed = [&](Pt p) {
        for (const auto& child : sg_debugMenu->children()) {
            auto* g = dynamic_cast<eng::Group*>(child.get());
            if (!g || g->numChildren() < 2) continue;
            const eng::Bounds b = g->contentBounds();
            if (p.x < b.xMin || p.x > b.xMax || p.y < b.yMin || p.y > b.yMax) continue;
            auto* label = dynamic_cast<eng::Text*>(g->child(1).get());
            return label && label->color().g == 0 && label->color().r == 1;
        }
        ADD_FAILURE() << "no button at " << p.x << "," << p.y;
        return false;
    };

    // A push button is lit while held, and a finger that slides off releases it without firing.
    env.engine().queueTouchAt(Phase::Began, 270, 260);
    env.step();
    EXPECT_TRUE(labelIsRed({270, 260}));
    // The release lands outside the button, which still has to learn of it or it would stay lit.
    env.engine().queueTouchAt(Phase::Ended, 240, 160);
    env.step();
    EXPECT_FALSE(labelIsRed({270, 260}));
    // A touch that began elsewhere and ends on a button does not fire it.
    env.engine().queueTouchAt(Phase::Began, 240, 160);
    env.engine().queueTouchAt(Phase::Ended, 270, 260);
    env.step();
    EXPECT_TRUE(journal.empty());

    // A toggle shows its state, not the finger.
    env.engine().queueTouchAt(Phase::Began, kGodMode.x, kGodMode.y);
    env.engine().queueTouchAt(Phase::Ended, 240, 160);
    env.step();
    EXPECT_FALSE(labelIsRed(kGodMode));
    EXPECT_FALSE(CCheatMode::godModeOn());
    tap(kGodMode);
    EXPECT_TRUE(labelIsRed(kGodMode));
    // The 1 also shows that the tap on the closed panel toggled nothing: had it done so, this tap
    // would have sent 0.
    EXPECT_EQ(journal, std::vector<std::string>{"d: GodMode 1"});
}

}  // namespace
