/*
 * Boots the game in a fixed order, feeds it frames and input, and takes it down again. The
 * listeners that StartGame registers pass events on to gsMgr; frames go through GameFrameStep,
 * which bounds the step, and both frames and touches are held back while GameIsPaused is set. The
 * listener ids are kept in the one FrameRun, so ShutdownGame can detach them before it deletes the
 * managers. Other parts join in through hooks run at set points of the boot and the shutdown.
 */
#include "frame/Startup.h"

#include <map>
#include <regex>
#include <vector>

#include "engine/Ads.h"
#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "engine/Options.h"
#include "engine/WebPopups.h"
#include "frame/AdTable.h"
#include "frame/BaseLib.h"
#include "frame/BuildSettings.h"
#include "frame/CAudioManager.h"
#include "frame/CCheatMode.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/CRateMgr.h"
#include "frame/GamePageLook.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "frame/SoundData.h"

namespace {

struct FrameRun {
    double lastFrameMs = 0;
    int blockCounter = 0;
    std::vector<int> listeners;
    eng::Lifetime life;
    bool adSpaceOpen = false;
};

FrameRun& run() {
    static FrameRun r;
    return r;
}

// Per point, in the order first registered; the same key again replaces its hook in place.
using HookList = std::vector<std::pair<std::string, std::function<void()>>>;

std::map<StartupHook, HookList>& hooks() {
    static std::map<StartupHook, HookList> h;
    return h;
}

void runHooks(StartupHook point) {
    // Copied: a hook may register others.
    auto list = hooks()[point];
    // Calling an empty std::function would throw, so a key registered without a function is passed
    // over.
    for (auto& [key, fn] : list)
        if (fn) fn();
}

// Quitting (the window closed, a termination signal) leaves the current screen as a switch
// would, so what leaving it saves is saved.
void onSystemEvent(const eng::SystemEvent& e) {
    if (e.type == "applicationExit" && gsMgr) gsMgr->Quit();
}

// Answers true only while the game is paused; a touch that gsMgr was given still answers false.
bool onTouchEvent(const eng::TouchEvent& e) {
    if (GameIsPaused) return true;
    if (!gsMgr) return false;
    switch (e.phase) {
        case eng::TouchEvent::Phase::Began: gsMgr->onTouch(e); break;
        case eng::TouchEvent::Phase::Moved: gsMgr->onMove(e); break;
        case eng::TouchEvent::Phase::Ended: gsMgr->onEnded(e); break;
        default: break;  // a cancelled touch reaches nobody
    }
    return false;
}

// Holds the game still behind a picture: with GameIsPaused set, neither frames nor touches get
// through until the timer fires after 5000 ms. The pause ends even when the picture could not be
// made.
void putUpStartPicture() {
    GameIsPaused = true;
    auto pic = newImageRectx2("Default-Landscape.png", eng::kScreenW, eng::kScreenH);
    if (pic) {
        sg_root->insert(pic);
        pic->x = 240;
        pic->y = 160;
    }
    // The timer holds the picture weakly, so it neither keeps it alive nor touches one that is
    // already gone.
    std::weak_ptr<eng::Image> weak = pic;
    eng::engine().timers().performWithDelay(5000, run().life.guard([weak] {
        if (auto p = weak.lock()) p->isVisible = false;
        GameIsPaused = false;
    }));
}

// sg_root has to exist first, since the start picture and the three main groups go into it; the
// playfield groups then go into sg_def.
void makeLayers(const eng::DeviceInfo& device) {
    sg_root = eng::display::newGroup(nullptr);
    eng::display::stage().insert(0, sg_root);
    sg_def = eng::display::newGroup(nullptr);
    sg_popup = eng::display::newGroup(nullptr);
    sg_debug = eng::display::newGroup(nullptr);
    sg_debug->isVisible = true;
    sg_root->insert(sg_def);
    sg_root->insert(sg_popup);
    sg_root->insert(sg_debug);
    sg_def->name = "sg_def";
    sg_popup->name = "sg_popup";
    sg_debug->name = "sg_debug";
    sg_root->name = "sg_root";

    if (device.isAndroid()) putUpStartPicture();

    // Made in this order, stacked in the order inserted below.
    sg_background = eng::display::newGroup(nullptr);
    sg_enemy = eng::display::newGroup(nullptr);
    sg_shadows = eng::display::newGroup(nullptr);
    sg_bullet = eng::display::newGroup(nullptr);
    sg_cracks = eng::display::newGroup(nullptr);
    sg_gui = eng::display::newGroup(nullptr);
    for (auto* g : {&sg_background, &sg_shadows, &sg_enemy, &sg_bullet, &sg_cracks, &sg_gui}) sg_def->insert(*g);
    sg_background->name = "sg_background";
    sg_shadows->name = "sg_shadows";
    sg_enemy->name = "sg_enemy";
    sg_bullet->name = "sg_bullet";
    sg_cracks->name = "sg_cracks";
    sg_gui->name = "sg_gui";
    sg_debugIndicators = eng::display::newGroup(nullptr);
    sg_debugIndicators->name = "sg_debugIndicators";
    sg_debugMenu = eng::display::newGroup(sg_debug.get());
    sg_debugMenu->name = "sg_debugMenu";
}

}  // namespace

void SetStartupHook(StartupHook point, const std::string& key, std::function<void()> fn) {
    HookList& list = hooks()[point];
    for (auto& [k, f] : list)
        if (k == key) {
            f = std::move(fn);
            return;
        }
    list.emplace_back(key, std::move(fn));
}

// The limits themselves pass: 500 stays 500 and 1 stays 1, while 700, 0.4 and a negative step all
// become 1. A long stall therefore moves the game on by 1 ms instead of making it jump.
double ClampFrameStep(double dt) { return (dt > 500 || dt < 1) ? 1 : dt; }

void GameFrameStep(double nowMs) {
    if (GameIsPaused) return;
    double dt = ClampFrameStep(nowMs - run().lastFrameMs);
    // Not reached while paused, so the first step after the 5000 ms start picture measures over
    // 500 and is cut to 1.
    run().lastFrameMs = nowMs;
    if (gsMgr) gsMgr->Update(dt);
}

void StartGame(eng::Engine& engine, const eng::Options& options) {
    // 1-2. Build switches, then the logger that reads them.
    SetupLogger();
    ForgetSavedFileNews();
    // 3.
    engine.setIdleTimer(false);
    // 4-5.
    version = "standart";
    LoadBuildSettings();
    // Needs the build settings loaded just above, and sets the flurryKey that the analytics start
    // with further down.
    SelectBuildVariant(version, engine.device().model);
    // 7.
    g_avFps = 0;
    g_rateMgr = new CRateMgr();
    g_rateMgr->init();
    // 9.
    LoadMainSettingsAtStartup();
    // 10.
    g_scale = (options.scale == 1 || options.scale == 2) ? options.scale : getPreferableScale();
    // 11.
    if (MainConfig.timeMultiplierEasyMode == 0) MainSettings.set("EasyMode", false);
    // Waits for the settings and the EasyMode override, because the results file depends on the
    // current difficulty.
    LoadLevelsDetailed();
    // 12. The key listener, the sound table, then the other modules' load-time work.
    run().listeners.push_back(engine.addKeyListener([](const eng::KeyEvent& e) { return gsMgr && gsMgr->onKey(e); }));
    // Made before the hooks run, so an effect that a hook adds goes straight into the table.
    MakeSoundData();
    runHooks(StartupHook::LoadModules);
    // 13.
    curDialogOnTop = "";
    // A given seed, 0 included, makes the random sequence repeatable; otherwise the clock's
    // seconds serve.
    engine.seed(options.seed ? *options.seed : unsigned(engine.localTime().epochSeconds));
    engine.setStatusBarHidden(true);
    // 14.
    const eng::DeviceInfo& device = engine.device();
    // rfind with position 0 tests the beginning only: "3.1.3" matches, "4.3" does not.
    bool oldPhone = device.architecture == "iPhone1,2" && device.platformVersion.rfind("3", 0) == 0;
    g_font = oldPhone ? eng::display::nativeSystemFont() : "rolina";
    // 15-17.
    makeLayers(device);
    // 18.
    CCheatMode::CreateControls();
    // 19.
    runHooks(StartupHook::MakeAnimFactory);
    g_AudioManager = new CAudioManager();
    g_AudioManager->init();
    g_langM = new CLanguageManager();
    g_langM->init();
    // Last of the managers, because SetState below enters the first screen and the others should
    // be there by then.
    gsMgr = new CGameStateManager();
    gsMgr->init();
    // 20.
    if (options.level > 0) gsMgr->SetState("Loading", Value::table({{"lvl", options.level}}));
    else gsMgr->SetState("MainMenu");
    // 21. Until an advert manager fills the seam the table goes nowhere.
    engine.ads().setInterstitialInterval(InterstitialIntervalMs());
    AdTable ads = BuildAdTable();
    if (g_adManagerInit) g_adManagerInit(ads);
    // 23.
    engine.analytics().init(flurryKey);
    // 24.
    run().lastFrameMs = engine.runMs();
    // 25.
    run().listeners.push_back(engine.addSystemListener(onSystemEvent));
    // Touches and frames are connected once the managers exist and lastFrameMs is set, so the
    // first step counts from the end of the boot and not from 0.
    run().listeners.push_back(engine.addTouchListener(onTouchEvent));
    run().listeners.push_back(engine.addFrameListener([](const eng::FrameEvent&) {
        GameFrameStep(eng::engine().runMs());
    }));
}

// Can run after the engine is gone: listeners and display groups are detached only while one
// exists, and the globals are reset either way. Registered hooks stay, so the next StartGame runs
// them again.
void ShutdownGame() {
    if (eng::Engine::exists()) {
        for (int id : run().listeners) eng::engine().removeListener(id);
    }
    run().listeners.clear();
    run().life.reset();
    run().blockCounter = 0;
    run().adSpaceOpen = false;
    // The screens go first, while everything they may still touch exists.
    delete gsMgr;
    // The event handlers and GameFrameStep tell by this pointer whether there is a game to pass
    // things to.
    gsMgr = nullptr;
    // Placed between the screens and the remaining managers, so a hook can still reach language
    // and audio.
    runHooks(StartupHook::Shutdown);
    delete g_langM;
    g_langM = nullptr;
    delete g_AudioManager;
    g_AudioManager = nullptr;
    delete g_rateMgr;
    g_rateMgr = nullptr;
    // These are static and outlive the deleted manager, so they are put back by hand for the next
    // boot.
    CAudioManager::UseAudioAPI = false;
    CAudioManager::enableSound = true;
    for (auto* g : {&sg_root, &sg_def, &sg_popup, &sg_debug, &sg_background, &sg_shadows, &sg_enemy, &sg_bullet,
                    &sg_cracks, &sg_gui, &sg_debugMenu, &sg_debugIndicators}) {
        if (*g && eng::Engine::exists()) (*g)->removeSelf();
        g->reset();
    }
    MainSettings = Value();
    levelsDetailed = Value();
    // Nil rather than an empty table: until MakeSoundData runs again, SetLevelMusic and
    // addSoundEffect see no table and just note what they are given.
    SoundData = Value();
    g_scale = 1;
    g_font = "rolina";
    curDialogOnTop.clear();
    g_avFps = 0;
    GameIsPaused = false;
    serverLink.clear();
    flurryKey.clear();
    ResetLogger();
}

void showLeadboltBanner() {
    eng::WebPopups& popups = eng::engine().popups();
    popups.hide();
    const char* page = eng::engine().device().isAndroid() ? "leadbolt.html" : "ileadbolt.html";
    eng::WebPopupOptions opts;
    opts.hasBackground = false;
    opts.fromResource = true;
    opts.look = GamePageLook();
    opts.urlRequest = [](const eng::WebPopupRequest& event) { return showPage(event); };
    // The top edge lies kAdStripH above the bottom of the screen, so the strip ends exactly at the
    // bottom edge.
    popups.show(kAdStripX, eng::kScreenH - kAdStripH, kAdStripW, kAdStripH, page, std::move(opts));
    run().adSpaceOpen = true;
}

void hideLeadboltBanner() {
    eng::engine().popups().hide();
    run().adSpaceOpen = false;
}

bool showPage(const eng::WebPopupRequest& event) {
    print(event.url);
    // "leadbolt.html" with the dot standing for any character.
    static const std::regex banner("leadbolt.html");
    // The search matches anywhere in the address, so one pattern covers "ileadbolt.html" too. A
    // page that loads without a tap is only logged.
    if (event.tapped && !std::regex_search(event.url, banner)) eng::engine().openURL(event.url);
    return true;
}

void PauseApp() {
    GameIsPaused = true;
    onSystemEvent({"applicationSuspend"});
}

void ResumeApp() {
    GameIsPaused = false;
    onSystemEvent({"applicationResume"});
}

// A count and not a flag, so blocks can nest: two blocks and one unblock leave 1.
void BlockDevice() { ++run().blockCounter; }
void UnblockDevice() { --run().blockCounter; }
