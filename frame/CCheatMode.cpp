/*
 * Runs the debug menu: a panel opened by tapping screen regions in a configured order, whose
 * buttons broadcast to registered delegates. CreateControls builds the hidden panel and reads the
 * sequence, onTouch counts the taps and shows it, and Close hides it again. Delegates register
 * themselves and are told the current toggles at once, later changes as they happen. All of it
 * shares one State, which Reset empties at shutdown.
 */
#include "frame/CCheatMode.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "frame/BuildSettings.h"
#include "frame/CDebugButton.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/PerformanceOutput.h"
#include "frame/Startup.h"

namespace {

// An eighth of the logical screen each way: the corners are 60 by 40 points.
const CCheatMode::Region kLT{0, 0, 60, 40};
const CCheatMode::Region kRT{420, 0, 480, 40};
const CCheatMode::Region kLB{0, 280, 60, 320};
const CCheatMode::Region kRB{420, 280, 480, 320};
// 120 by 80 points around (240, 160), the middle of the 480 by 320 screen.
const CCheatMode::Region kCenter{180, 120, 300, 200};

constexpr const char* kDebugMode = "Debug";
constexpr double kLoseArgument = 200000000;

// An empty curMode means the menu is closed. curStep counts from 1 and names the tap awaited in
// seq. The three named toggles are also in buttons; they are held separately so that their checked
// state can be read. The delegate pointers are not owned.
struct State {
    std::string curMode;
    int curStep = 1;
    bool visible = false;
    std::vector<const CCheatMode::Region*> seq;
    std::vector<CCheatDelegate*> delegates;
    std::vector<CDebugButtonPtr> buttons;
    std::vector<std::shared_ptr<eng::Text>> labels;
    CDebugButtonPtr openLevels, godMode, showInfo;
};

// Kept for the whole process: delegates may be destroyed after any other static.
State& state() {
    static State* s = new State();
    return *s;
}

// Compares addresses without following them, so it may be asked about a delegate that is already
// destroyed.
bool isRegistered(CCheatDelegate* d) {
    const auto& list = state().delegates;
    return std::find(list.begin(), list.end(), d) != list.end();
}

// Calls every delegate registered when the walk starts and still registered when its turn
// comes, so one that leaves during the walk (or is destroyed by it) is never called.
template <class F>
void forEachDelegate(F call) {
    // A call may add or remove delegates, which would upset a loop over the live list. One added
    // during the walk is not visited by it.
    const std::vector<CCheatDelegate*> snapshot = state().delegates;
    for (CCheatDelegate* d : snapshot)
        if (isRegistered(d)) call(*d);
}

void sendKind(const char* kind, int delta) {
    forEachDelegate([&](CCheatDelegate& d) { d.ChangeMaxQuEnemies(kind, delta); });
}

void showIndicators(bool on) {
    if (sg_debugIndicators) sg_debugIndicators->isVisible = on;
    if (PerformanceOutput* p = PerformanceOutput::Get()) p->setTextsEnabled(on);
}

// Handlers take no arguments, so a toggle's handler reads the new state back through openLevelsOn,
// godModeOn or showInfoOn.
CDebugButtonPtr addButton(const std::string& text, float x, float y, float w, float h, void (*handler)(),
                          bool isToggle = false, bool checked = false) {
    auto b = CDebugButton::create(
        sg_debugMenu ? sg_debugMenu.get() : nullptr, text, x, y, w, h,
        [handler](const eng::TouchEvent&, CDebugButton&) { handler(); }, isToggle, checked);
    state().buttons.push_back(b);
    return b;
}

void addLabel(const std::string& text, float left, float top) {
    state().labels.push_back(eng::display::newText(sg_debugMenu ? sg_debugMenu.get() : nullptr, text, left, top,
                                                   eng::display::nativeSystemFont(), 24));
}

// The named toggles must be cleared too, or openLevelsOn and its siblings would go on reading a
// disposed button instead of falling back to MainConfig. Does nothing on an empty panel.
void disposePanel() {
    State& s = state();
    for (auto& b : s.buttons) b->dispose();
    s.buttons.clear();
    for (auto& l : s.labels) l->removeSelf();
    s.labels.clear();
    s.openLevels.reset();
    s.godMode.reset();
    s.showInfo.reset();
}

}  // namespace

// Leaving the list here is what lets a delegate be destroyed in the middle of a walk: isRegistered
// no longer finds it.
CCheatDelegate::~CCheatDelegate() { CCheatMode::removeDelegate(this); }

// Names are matched exactly, case included. The answer points at a constant of this file, so State
// may keep it for the whole run.
const CCheatMode::Region* CCheatMode::RegionNamed(const std::string& name) {
    if (name == "LT") return &kLT;
    if (name == "RT") return &kRT;
    if (name == "LB") return &kLB;
    if (name == "RB") return &kRB;
    if (name == "Center") return &kCenter;
    return nullptr;
}

std::vector<const CCheatMode::Region*> CCheatMode::ParseSequence(const std::string& text) {
    std::vector<const Region*> seq;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const size_t b = part.find_first_not_of(" \t");
        const size_t e = part.find_last_not_of(" \t");
        // Blanks around a name are cut: "LT, RB" gives the top left and bottom right regions. A
        // blank part counts as an unknown name.
        const Region* r = b == std::string::npos ? nullptr : RegionNamed(part.substr(b, e - b + 1));
        // One bad name rejects the whole text, since a sequence missing a step would open the menu
        // with fewer taps than were set.
        if (!r) return {};
        seq.push_back(r);
    }
    return seq;
}

void CCheatMode::CreateControls() {
    // A second call replaces the panel instead of stacking another on it. Registered delegates
    // stay.
    disposePanel();
    State& s = state();
    s.curMode.clear();
    s.curStep = 1;
    s.visible = false;
    // Reset with the rest of the game, so a new engine starts from a closed menu.
    SetStartupHook(StartupHook::Shutdown, "CCheatMode", [] { CCheatMode::Reset(); });

    // The opening sequence is an access code: it comes from the build's settings, never from code.
    const std::string code = BuildSetting("debugMenuSequence");
    // An empty result, from a missing setting or a bad name, keeps onTouch from opening the menu.
    s.seq = ParseSequence(code);
    if (MainConfig.DebugMode && s.seq.empty())
        print("The debug menu cannot be opened: the build setting debugMenuSequence is \"" + code +
                  "\", expected region names LT, RT, LB, RB or Center separated by commas",
              PrintTypes::warning);

    // Made before showIndicators runs below, which reaches it through Get.
    if (MainConfig.DebugMode || MainConfig.DebugIndicators) PerformanceOutput::New();

    // The toggles start from MainConfig; from here on their own checked state is what counts.
    s.openLevels = addButton("Open levels", 95, 60, 150, 40, &CCheatMode::OpenLevels, true, MainConfig.DebugOpenLevels);
    s.godMode = addButton("God Mode", 95, 110, 150, 40, &CCheatMode::GodMode, true, MainConfig.DebugGodMode);
    s.showInfo = addButton("Show Info", 95, 160, 150, 40, &CCheatMode::ShowInfo, true, MainConfig.DebugIndicators);
    addButton("Main menu", 95, 210, 150, 40, &CCheatMode::MainMenu);
    addButton("Close", 95, 270, 150, 40, &CCheatMode::Close);
    addLabel("Fruits", 220, 40);
    addLabel("Worm", 220, 90);
    addLabel("Boxer", 220, 140);
    addLabel("Fly", 220, 190);
    // Each pair has a y 20 greater than its label's: the pair at 60 belongs to Fruits at 40, the
    // pair at 110 to Worm at 90.
    addButton("+", 315, 60, 50, 40, &CCheatMode::AddFruit);
    addButton("-", 375, 60, 50, 40, &CCheatMode::RemoveFruit);
    addButton("+", 315, 110, 50, 40, &CCheatMode::AddWorm);
    addButton("-", 375, 110, 50, 40, &CCheatMode::RemoveWorm);
    addButton("+", 315, 160, 50, 40, &CCheatMode::AddMeenWorm);
    addButton("-", 375, 160, 50, 40, &CCheatMode::RemoveMeenWorm);
    addButton("+", 315, 210, 50, 40, &CCheatMode::AddFly);
    addButton("-", 375, 210, 50, 40, &CCheatMode::RemoveFly);
    addButton("Win", 270, 260, 100, 40, &CCheatMode::Win);
    addButton("Lose", 390, 260, 100, 40, &CCheatMode::Lose);

    showIndicators(MainConfig.DebugIndicators);
    if (sg_debugMenu) sg_debugMenu->isVisible = false;
}

void CCheatMode::Reset() {
    disposePanel();
    PerformanceOutput::Reset();
    State& s = state();
    s.curMode.clear();
    s.curStep = 1;
    s.visible = false;
    s.seq.clear();
    // Unlike CreateControls, this forgets the delegates too, so they must register again to be
    // told anything.
    s.delegates.clear();
}

bool CCheatMode::onTouch(const eng::TouchEvent& e) {
    if (!MainConfig.DebugMode) return false;
    State& s = state();
    // Taps are not counted while the menu is open or when there is no sequence. The second test
    // also guards the index below.
    if (!s.curMode.empty() || s.seq.empty()) return false;
    // A wrong tap restarts the count without counting as a first step itself.
    const Region* expected = s.seq[size_t(s.curStep - 1)];
    // With "LT,RB" a tap in LT moves curStep from 1 to 2, which is not past the 2 regions; a tap
    // in RB makes it 3 and opens the menu. A miss at step 2 goes back to 1.
    s.curStep = expected->contains(e.x, e.y) ? s.curStep + 1 : 1;
    if (size_t(s.curStep) <= s.seq.size()) return false;
    s.curMode = kDebugMode;
    s.curStep = 1;
    if (sg_debugMenu) sg_debugMenu->isVisible = true;
    s.visible = true;
    // True only for the tap that opens the menu; earlier taps of the sequence answer false.
    return true;
}

bool CCheatMode::isVisible() { return state().visible; }

const std::string& CCheatMode::curMode() { return state().curMode; }

int CCheatMode::curStep() { return state().curStep; }

// Before CreateControls and after Reset there is no toggle, and the configured value answers
// instead.
bool CCheatMode::openLevelsOn() {
    const State& s = state();
    return s.openLevels ? s.openLevels->checked : MainConfig.DebugOpenLevels;
}

bool CCheatMode::godModeOn() {
    const State& s = state();
    return s.godMode ? s.godMode->checked : MainConfig.DebugGodMode;
}

bool CCheatMode::showInfoOn() {
    const State& s = state();
    return s.showInfo ? s.showInfo->checked : MainConfig.DebugIndicators;
}

void CCheatMode::addDelegate(CCheatDelegate* d) {
    if (!d) return;
    // Adding a delegate twice keeps one entry, but it is told the current state again.
    if (!isRegistered(d)) state().delegates.push_back(d);
    // Both states are read before either call, so what the delegate does in the first cannot
    // change what it is told in the second.
    const bool open = openLevelsOn(), god = godModeOn();
    d->openLevels(open);
    // The first call may have made it leave again.
    if (isRegistered(d)) d->GodMode(god);
}

void CCheatMode::removeDelegate(CCheatDelegate* d) {
    auto& list = state().delegates;
    list.erase(std::remove(list.begin(), list.end(), d), list.end());
}

void CCheatMode::SendNotification() {
    // Two walks: the openLevels calls are all made before the first GodMode call, both with the
    // states read here.
    const bool open = openLevelsOn(), god = godModeOn();
    forEachDelegate([&](CCheatDelegate& d) { d.openLevels(open); });
    forEachDelegate([&](CCheatDelegate& d) { d.GodMode(god); });
}

void CCheatMode::OpenLevels() {
    const bool open = openLevelsOn();
    forEachDelegate([&](CCheatDelegate& d) { d.openLevels(open); });
}

void CCheatMode::GodMode() {
    const bool god = godModeOn();
    forEachDelegate([&](CCheatDelegate& d) { d.GodMode(god); });
}

void CCheatMode::ShowInfo() { showIndicators(showInfoOn()); }

void CCheatMode::MainMenu() {
    if (gsMgr) gsMgr->SetState("MainMenu");
}

void CCheatMode::Close() {
    // Delegates are told while isVisible still answers true. Clearing curMode afterwards lets
    // onTouch count the sequence again.
    SendNotification();
    State& s = state();
    if (sg_debugMenu) sg_debugMenu->isVisible = false;
    s.curMode.clear();
    s.visible = false;
}

void CCheatMode::AddFruit() { sendKind("CFruit", 1); }
void CCheatMode::RemoveFruit() { sendKind("CFruit", -1); }
void CCheatMode::AddWorm() { sendKind("CScrew", 1); }
void CCheatMode::RemoveWorm() { sendKind("CScrew", -1); }
// The row labelled Boxer changes the CMeenScrew kind, while the row labelled Worm changes CScrew.
void CCheatMode::AddMeenWorm() { sendKind("CMeenScrew", 1); }
void CCheatMode::RemoveMeenWorm() { sendKind("CMeenScrew", -1); }
void CCheatMode::AddFly() { sendKind("CFly", 1); }
void CCheatMode::RemoveFly() { sendKind("CFly", -1); }

// Goes to the registered delegates and leaves the menu open, as Lose does.
void CCheatMode::Win() {
    forEachDelegate([](CCheatDelegate& d) { d.LevelComplete(); });
}

void CCheatMode::Lose() {
    forEachDelegate([](CCheatDelegate& d) { d.LevelLose(kLoseArgument); });
}
