/*
 * Runs one level from its loading cover to a win or a loss. The constructor shows the cover and
 * schedules LoadLevel, which builds the managers and the display and starts the ReadySteadyGo
 * countdown; after that Update drives the clock and the managers. Taps fall through popup, pause
 * button and menu before they reach play. Kills arrive in book and damage in DamagePlayer, both
 * writing to recordsTable, and finished_ makes the first outcome the final one. Timers go through
 * life_, which dispose resets.
 */
#include "gameplay/CGameLevel.h"

#include <cmath>

#include "anim/CAnimFactory.h"
#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/CAudioManager.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Pictures.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "frame/Startup.h"
#include "frame/TextFit.h"
#include "gameplay/CBulletMng.h"
#include "gameplay/CCurve.h"
#include "gameplay/CDeathAnimObj.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGuiClock.h"
#include "gameplay/CGuiGLMenu.h"
#include "gameplay/CGuiHelpPopup.h"
#include "gameplay/CGuiLifebar.h"
#include "gameplay/CGuiMenuBtn.h"
#include "gameplay/CGuiScores.h"
#include "gameplay/CNpcFactory.h"
#include "gameplay/CWeaponManager.h"
#include "gameplay/IBulletMng.h"
#include "gameplay/INpcFactory.h"
#include "gameplay/IWeaponManager.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelRecord.h"
#include "gameplay/MathRandom.h"
#include "online/admanager.h"

// Shared flag for the tap being handled: onTouch clears it first, and once it is set later
// receivers are skipped and no missed tap is booked.
bool ObjectWasClicked = false;
CGameLevel* gl = nullptr;

namespace {

eng::Timers& timers() { return eng::engine().timers(); }

}  // namespace

CGameLevel::CGameLevel(const Value& levelData, const LevelContext& context)
    : lvlData(levelData), context_(context) {
    gl = this;
    kills->listen(life_.guard([this](const Kill& k) { book(k); }));
    gameMode = lvlData["gameMode"].asInt(0);

    bg = centreSprite(sg_background.get(), "LvlBackgrounds/" + lvlData["bg"].asString() + ".png", 480, 320, 240, 160);
    shield1 = centreSprite(sg_bullet.get(), "Special/shield.png", 158, 320, 79, 160);
    // Each shield is 158 wide, so centres at 79 and 401 cover x 0 to 158 and 322 to 480, the two
    // screen edges. The right one is the same picture mirrored by a negative scale.
    shield2 = centreSprite(sg_bullet.get(), "Special/shield.png", 158, 320, 401, 160);
    if (shield2) shield2->xScale = -shield2->xScale;
    for (auto& s : {shield1, shield2})
        if (s) s->isVisible = false;

    ObjectWasClicked = false;
    health = lvlData["health"].asNumber();
    recordsTable = LevelRecord::Make();
    makeLoadingCover();

    // Update returns while this is set; LoadLevel clears it once the managers exist.
    GameIsPaused = true;
    timers().performWithDelay(500, life_.guard([this] { LoadLevel(); }));
    if (gameMode != 0) timers().performWithDelay(kFirstWaveMs, life_.guard([this] { InitNewEnemies(); }));
    invulnerable = 0;
}

CGameLevel::~CGameLevel() { dispose(); }

// The cover and its text stay on the stage, above every group.
void CGameLevel::makeLoadingCover() {
    guiStartBG = newImageRectx2(spritesPath + "dark_background.png", 480, 320);
    if (guiStartBG) {
        guiStartBG->setReferencePoint(eng::RefPoint::TopLeft);
        guiStartBG->x = 0;
        guiStartBG->y = 0;
        guiStartBG->alpha = 1;
    }
    // Held from here on, so that the loading cover is let go when play starts; the pictures
    // above stay shown for the whole level anyway.
    pictures_ = eng::engine().textures().hold();
    guiStartText = NewTextWScale(LangValue("levelLoading"), -105, 80, g_font, 60);
    if (guiStartText) {
        guiStartText->setReferencePoint(eng::RefPoint::Center);
        // The corner given for this text fits only a font as wide as the screen: centre it
        // across the screen, and shrink it when it is wider, so it is never cut off.
        startTextScale_ = guiStartText->xScale;
        shrinkToWidth(*guiStartText, 60, kCoverTextMaxWidth, FitLine::Middle);
        guiStartText->x = eng::kScreenW / 2;
    }
}

void CGameLevel::LoadLevel() {
    if (disposed_ || !lvlData.isTable()) return;
    // The level's own sprite sets are decoded now, under the loading cover, not at their
    // first object mid-play.
    if (g_af && lvlData["Spritesets"].isTable())
        lvlData["Spritesets"].tablePtr()->forEach([](const Key& name, const Value& path) {
            // Just the named entries are sprite sets to load; numbered ones are passed over.
            if (!name.isNumber()) g_af->loadSpriteSet(name.text(), path.asString());
        });
    // Tests may put stand-ins in through the seams.
    weapons = IWeaponManager::make ? IWeaponManager::make(*this) : std::make_shared<CWeaponManager>(*this);
    bm = IBulletMng::make ? IBulletMng::make(*this) : std::make_shared<CBulletMng>(g_af.get(), *this);
    // The spawner is handed the bullet manager as a raw pointer, so bm has to be made before it
    // and stay owned by the level.
    wf = std::make_unique<CEnemyFactory>(lvlData["speed"].asNumber(1), lvlData["enemies"], lvlData["bounds"], bm.get(),
                                         sg_enemy.get(), this, lvlData["backgroundObjects"],
                                         lvlData["animSpeed"].asNumber(1), lvlData["additionalData"]);
    if (MainConfig.DebugMode) {
        CCheatMode::addDelegate(this);
        // Remembered so that dispose takes the level off the cheat list exactly when it was put on
        // it.
        debugDelegate_ = true;
    }
    npc = INpcFactory::make ? INpcFactory::make(*this) : std::make_shared<CNpcFactory>(g_af.get());
    eng::engine().analytics().logEvent("Level" + std::to_string(context_.lvl));

    // The table gives seconds and the clock runs in milliseconds: 60 becomes 60000. The time has
    // to be final before makeDisplay, which hands it to the clock.
    timeLeft = lvlData["timeLimit"].asNumber(60) * 1000;
    // This mode has no countdown: Update leaves timeLeft alone, and the easy-mode factor keeps 0
    // at 0.
    if (gameMode == HealthLimit) timeLeft = 0;
    if (MainSettings["EasyMode"].truthy()) timeLeft *= MainConfig.timeMultiplierEasyMode;
    makeDisplay();

    GameIsPaused = false;
    // From here Update calls the managers, but the clock and taps on the field wait until the
    // countdown clears this.
    isLoading = true;
    playLevelMusic();
    timers().performWithDelay(10, life_.guard([this] { ReadySteadyGo(3); }));
}

// Pause button, target counters, life bar, pause menu, clock and the score on its plank.
void CGameLevel::makeDisplay() {
    GuiMenuBtn = std::make_unique<CGuiMenuBtn>(5, 5, this);
    GuiTargetsLeft = std::make_unique<CGuiScores>(CGuiScores::Params{
        305, 3, lvlData["endFruits"].asInt(0), lvlData["endEnemies"].asInt(0), this, gameMode});
    GuiLifebar = std::make_unique<CGuiLifebar>(80, 3, health);
    menu = std::make_unique<CGuiGLMenu>(0, 0, sg_gui.get(), this);
    menu->Hide();
    GuiClock = std::make_unique<CGuiClock>(462, 18, timeLeft);

    scoresPlank = placeSprite(sg_gui.get(), "Gui/score.png", 100, 28, 200, 3);
    scoresPrefix_ = LangValue("Scores");
    guiScores = NewTextWScale("0", 240, -8, g_font, 20);
    if (guiScores) {
        if (sg_debug) sg_debug->insert(guiScores);
        guiScores->setTextColor({1, 1, 1, 1});
        guiScores->setReferencePoint(eng::RefPoint::Center);
        // The corner given for the text assumed a font with a tall line box; keep the text
        // on the plank's middle line whatever the font's height.
        guiScores->y = 3 + 28 / 2.0f;
        scoresTextScale_ = guiScores->xScale;
    }
}

void CGameLevel::playLevelMusic() {
    const Value music = lvlData["music"];
    if (g_AudioManager && music.isTable())
        g_AudioManager->playMusic(music, -1, float(music["volume"].asNumber(1)), float(music["musicSpeed"].asNumber(1)));
}

// Calls itself through tick, with n the next number to show. step counts unpaused ticks from 0,
// and on multiples of kStepsPerNumber the text changes and n drops by one; other ticks pass n on
// unchanged. So step 0 shows 3, then come 2, 1 and the Go text at n 0. With n at -1 the cover
// fades a little each tick until the next multiple removes it and starts play.
void CGameLevel::ReadySteadyGo(int n) {
    if (disposed_ || !guiStartBG) return;
    if (!GameIsPaused) {
        step = step ? *step + 1 : 0;
        if (n == -1) guiStartBG->alpha -= 0.03f;
    }
    // Paused before the first tick: nothing counted yet.
    if (!step || *step % kStepsPerNumber != 0 || GameIsPaused) {
        // The pause test matters when step rests on a multiple: it stays there while paused, and
        // without the test each paused tick would count a number down. Ticks keep coming so that
        // the countdown can go on after a resume.
        tick(n);
        return;
    }
    if (n < 0) {
        if (guiStartText) guiStartText->isVisible = false;
        isLoading = false;
        removeDisplay(guiStartBG);
        OnStartGameplay();
        return;
    }
    if (guiStartText) {
        if (n > 0) {
            guiStartText->setText(std::to_string(n));
            // The first number also replaces the loading text's size and shrunken scale; the later
            // texts inherit both.
            if (n == 3) {
                guiStartText->setSize(float(100 * g_scale));
                guiStartText->xScale = guiStartText->yScale = startTextScale_;
            }
        } else {
            guiStartText->setText(LangValue("Go"));
        }
    }
    tick(n - 1);
}

void CGameLevel::tick(int n) {
    timers().performWithDelay(kTickMs, life_.guard([this, n] { ReadySteadyGo(n); }));
}

// Opens the first HelpPopup script and ignores the rest. With a script table the start sound is
// left out here, as closing the last popup plays it.
void CGameLevel::OnStartGameplay() {
    const Value scripts = lvlData["OnStartScripts"];
    if (scripts.isTable()) {
        for (size_t i = 1; i <= scripts.length(); ++i) {
            const Value s = scripts[int(i)];
            if (s["type"].asString() == "HelpPopup") {
                ShowHelpPopup(s["name"].asString());
                break;
            }
        }
    } else {
        playSoundNamed("StartLevel");
    }
    showLeadboltBanner();
    if (adManager) adManager->showAd("banner");
}

void CGameLevel::Update(double dt) {
    if (disposed_ || GameIsPaused) return;
    // Read before the time is taken off, so the shields still show in the frame in which the
    // protection runs out.
    const bool shielded = invulnerable > 0;
    if (shielded) invulnerable -= dt;
    for (auto& s : {shield1, shield2})
        if (s) s->isVisible = shielded;

    // The clock waits for the countdown to finish. Running out goes through LevelLose in each
    // timed mode, and that decides whether it counts as a win.
    if (!isLoading && gameMode != HealthLimit) {
        timeLeft -= dt;
        if (timeLeft < 0) LevelLose();
    }
    if (GuiClock) GuiClock->RecalcBar(timeLeft);
    showTotal();

    buildCurvPframe = 0;
    if (weapons) weapons->Update(dt);
    if (wf) wf->Update(dt);
    if (bm) bm->update(dt);
}

void CGameLevel::showTotal() {
    if (!guiScores) return;
    // Only a changed total makes a new text picture.
    const Value total = recordsTable["Total"];
    if (shownTotal_ && *shownTotal_ == total.asNumber()) return;
    shownTotal_ = total.asNumber();
    guiScores->setText(scoresPrefix_ + total.toString());
    // Long totals shrink to stay on the plank.
    guiScores->xScale = guiScores->yScale = scoresTextScale_;
    shrinkToWidth(*guiScores, 20, kScoreTextMaxWidth, FitLine::Middle);
}

void CGameLevel::PauseApp() {
    GameIsPaused = true;
    if (bm) bm->Pause();
    if (wf) wf->Pause();
    if (weapons) weapons->Pause();
    // The countdown text lies above every group, so left visible it would cover the menu or popup
    // that caused the pause.
    if (isLoading && guiStartText) guiStartText->isVisible = false;
}

void CGameLevel::ResumeApp() {
    GameIsPaused = false;
    if (bm) bm->Resume();
    if (wf) wf->Resume();
    if (weapons) weapons->Resume();
    if (isLoading && guiStartText) guiStartText->isVisible = true;
    if (menu) menu->Hide();
    // The pause menu is gone, so the pause button must not keep its paused look.
    if (GuiMenuBtn) GuiMenuBtn->ShowRunningLook();
}

void CGameLevel::ShowMenu() {
    if (menu) menu->Show();
}

void CGameLevel::HideMenu() {
    if (menu) menu->Hide();
}

// Each popup is moved out of its member before its dispose runs, so a call back into this method
// finds nothing left to close.
void CGameLevel::disposePopup() {
    if (auto p = std::move(HelpPopup)) p->dispose();
    HelpPopup.reset();
    if (auto p = std::move(noChargesPopup)) p->dispose();
    noChargesPopup.reset();
}

// Closes whatever popup is open, then looks the name up in helpPopups. An unknown name shows
// nothing, an entry with a delay is retried by timer, and any other opens at once.
void CGameLevel::ShowHelpPopup(const std::string& name) {
    if (disposed_ || !lvlData.isTable()) return;
    const bool hadPopup = hasPopup();
    disposePopup();
    const Value entry = lvlData["helpPopups"][name];
    if (!entry.isTable()) {
        // The popup that paused the level is gone: do not leave it paused with nothing open.
        if (hadPopup) ResumeApp();
        return;
    }
    if (entry["delay"].isNumber()) {
        const double delay = entry["delay"].asNumber();
        // Erasing the delay is also what lets the timed second call go on to open the popup
        // instead of waiting again.
        entry.set("delay", Value());  // once per run of the game
        timers().performWithDelay(delay, life_.guard([this, name] { ShowHelpPopup(name); }));
        // The closed popup had the level paused, so play runs on during the delay.
        if (hadPopup) ResumeApp();
        return;
    }
    HelpPopup = std::make_shared<CGuiHelpPopup>(entry, this);
    // The popup can ask during its construction not to be shown; this then counts as closing it,
    // with play resumed and the start sound played.
    if (HelpPopup->needDelete) {
        disposePopup();
        ResumeApp();
        playSoundNamed("StartLevel");
    }
}

void CGameLevel::onHelpPopup(const Value& nextPopup) {
    disposePopup();
    // Resumed before the next popup is looked up: ShowHelpPopup no longer sees an open popup, so
    // with a delayed or unknown name it would leave the level paused.
    ResumeApp();
    if (nextPopup.isString() && !nextPopup.asString().empty()) ShowHelpPopup(nextPopup.asString());
    else playSoundNamed("StartLevel");
}

// Starts survival wave after wave: survivalStep is unset at first, so the first call takes entry
// 1. Each wave found schedules the next call, and the first missing entry ends the chain. With
// three waves the fourth call finds no table and sets no timer.
void CGameLevel::InitNewEnemies() {
    survivalStep = survivalStep.value_or(0) + 1;
    if (disposed_ || !lvlData.isTable()) return;
    const Value wave = lvlData["survivalEnemies"][*survivalStep];
    if (!wave.isTable()) return;
    if (wf) wf->ReInitEnemySettings(wave);
    timers().performWithDelay(kWaveMs, life_.guard([this] { InitNewEnemies(); }));
}

void CGameLevel::CleanDaoPool() {
    // The pool is emptied before the walk, so an overlay that reaches for dao_pool while being
    // disposed does not change the map being walked.
    auto pool = std::move(dao_pool);
    dao_pool.clear();
    for (auto& [index, overlay] : pool)
        if (overlay) overlay->dispose();
}

// Can be called repeatedly, as the destructor calls it too. disposed_ and life_ come first so that
// timers and touches find the level closed while its parts are taken down.
void CGameLevel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    life_.reset();
    if (adManager) adManager->hideAd();
    hideLeadboltBanner();
    if (debugDelegate_) CCheatMode::removeDelegate(this);
    CleanDaoPool();
    if (g_AudioManager) g_AudioManager->stopMusic();
    if (bm) bm->dispose();
    if (wf) wf->dispose();
    if (npc) npc->dispose();
    if (menu) menu->dispose();
    if (weapons) weapons->dispose();
    if (GuiTargetsLeft) GuiTargetsLeft->dispose();
    if (GuiLifebar) GuiLifebar->dispose();
    if (GuiClock) GuiClock->dispose();
    if (GuiMenuBtn) GuiMenuBtn->dispose();
    removeDisplay(bg);
    removeDisplay(shield1);
    removeDisplay(shield2);
    removeDisplay(scoresPlank);
    removeDisplay(guiStartBG);
    removeDisplay(guiScores);
    removeDisplay(guiStartText);
    // Cleared after the managers are disposed. DamageFromObject tests this table and not
    // disposed_, so a late hit ends there.
    lvlData = Value();
    disposePopup();
    pictures_.reset();
    // A newer level may have taken the pointer already; then it stays.
    if (gl == this) gl = nullptr;
}

void CGameLevel::ChangeToLowRes(const Value& answer) {
    disposePopup();
    // The question counts as asked whichever way it is answered. Both settings are saved before
    // the quit, so the next start finds them.
    MainSettings.set("LowResAsk", false);
    const bool yes = answer.isBool() && answer.asBool();
    if (yes) MainSettings.set("scale", 1);
    Save(kMainSettingsFile, MainSettings);
    if (yes) {
        if (g_rateMgr) g_rateMgr->CorrectExit();
        eng::engine().quit();
    } else {
        ResumeApp();
    }
}

// ---- taps, scoring, damage, win and loss ----

void CGameLevel::onTouch(const eng::TouchEvent& e) {
    if (disposed_) return;
    ObjectWasClicked = false;
    if (HelpPopup) {
        // The copy keeps the popup alive until its handler returns, since the handler can close it
        // and disposePopup drops the member's reference.
        auto keep = HelpPopup;
        keep->onTouch(e);
        return;
    }
    if (noChargesPopup) {
        auto keep = noChargesPopup;
        keep->onTouch(e);
        return;
    }
    // Reached even while paused, but during loading not until the countdown has passed its tenth
    // step.
    if (GuiMenuBtn && (!isLoading || step.value_or(0) > 10)) GuiMenuBtn->onTouch(e);
    if (GameIsPaused) {
        if (menu) menu->onTouch(e);
        return;
    }
    // Before the second stage there is nothing to tap; during the countdown only the pause button.
    if (!wf || isLoading) return;

    TapEvent tap;
    tap.x = e.x;
    tap.y = e.y;
    // Bullets come first: when one claims the tap, weapons, spawner and npc do not get it.
    if (bm) bm->onTouch(tap);
    // A tap at 30, 20 counts as the corner and is no miss; one at 50, 20 goes on to the field.
    if (e.x < 50 && e.y < 50) ObjectWasClicked = true;  // the pause button's corner
    if (!ObjectWasClicked) {
        // A weapon claiming the tap does not stop it: the same TapEvent still goes to the spawner
        // and npc.
        if (weapons && weapons->onTouch(e, tap)) ObjectWasClicked = true;
        if (wf) wf->onTouch(tap);
        if (npc) npc->onTouch(tap);
    }
    if (!ObjectWasClicked && !finished_) {
        LevelRecord::Book(recordsTable, "MissedTouch", LevelRecord::kMissedTouchPenalty);
    }
}

// Follows the layers of onTouch, so a release goes to the popup or menu on top before the weapons.
void CGameLevel::onEnded(const eng::TouchEvent& e) {
    if (disposed_) return;
    if (HelpPopup) {
        auto keep = HelpPopup;
        keep->onEnded(e);
    } else if (noChargesPopup) {
        auto keep = noChargesPopup;
        keep->onEnded(e);
    } else if (GameIsPaused) {
        if (menu) menu->onEnded(e);
    } else if (weapons) {
        weapons->onEnded(e);
    }
}

void CGameLevel::CalcTotalScore() { recordsTable.set("Total", LevelRecord::CalcTotal(recordsTable)); }

void CGameLevel::EnemyKilled(const std::string& className, const std::string& spriteSet) {
    book({KillKind::named(className), spriteSet});
}

// Points by the look first, else by the kind; a kill that has neither books nothing.
void CGameLevel::book(const Kill& k) {
    // The first outcome is final: nothing is booked after it.
    if (finished_ || !lvlData.isTable() || !k.kind.books()) return;
    const Value scores = lvlData["scores"];
    Value points = k.look.empty() ? Value() : scores[k.look];
    if (points.isNil()) points = scores[k.kind.scoreKey()];
    if (!points.isNumber()) return;
    const std::string item = k.kind.item;
    // Booked before the counters move, so whatever they set off already finds this kill's points
    // in the record.
    LevelRecord::Book(recordsTable, item, points.asNumber());
    if (GuiTargetsLeft) {
        if (item == "Fruits") GuiTargetsLeft->KillFruits(1);
        else if (item == "Worms") GuiTargetsLeft->KillEnemies(1);
    }
}

// The key picks a min and max from the level's damages, and the hit is drawn between them; a key
// without a range does no damage.
void CGameLevel::DamageFromObject(const std::string& key) {
    if (!lvlData.isTable()) return;
    const Value range = lvlData["damages"][key];
    if (!range.isTable()) return;
    DamagePlayer(mathRandom(range["min"].asNumber(), range["max"].asNumber()));
}

// The hit is booked under HP in any case, but health drops only outside TimeLimit mode and without
// protection. A hit of 30 on health 100 leaves 70, or 100 when shielded, with 30 booked both
// times.
void CGameLevel::DamagePlayer(double points) {
    if (finished_) return;
    LevelRecord::Book(recordsTable, "HP", points);
    if (gameMode != TimeLimit && invulnerable <= 0) {
        health -= points;
        if (GuiLifebar) GuiLifebar->RecalcBar(health);
    }
    CalcTotalScore();
    if (health <= 0) LevelLose();
}

Value CGameLevel::endScreenParams(bool won, int result) const {
    Value p = Value::table({
        {"scores", recordsTable},
        {"bg", spritesPath + "LvlBackgrounds/" + lvlData["bg"].asString() + ".png"},
        {"lvl", context_.lvl},
        {"result", result},
    });
    // enableNext is false after a loss, true after a win with a level to follow, and left out
    // after winning the last one: of 20 levels, 19 sets it and 20 does not.
    if (!won) p.set("enableNext", false);
    else if (context_.lvl + 1 <= context_.count) p.set("enableNext", true);
    return p;
}

void CGameLevel::LevelLose() {
    if (finished_ || disposed_) return;
    // In these two modes reaching the limit completes the level, so it is marked won and its
    // record is stored.
    if (gameMode == TimeLimit || gameMode == HealthLimit) {
        LevelComplete();
        return;
    }
    finished_ = true;
    if (timeLeft < 0) timeLeft = 0;
    CalcTotalScore();
    playSoundNamed("Lose");
    // The clock was raised to 0 above, so 0 here means the time ran out: -12 ends as result 1,
    // while lost health with 5000 ms left gives 2.
    endParams = endScreenParams(false, timeLeft == 0 ? 1 : 2);
    if (gsMgr) gsMgr->SetState("GameOver", endParams);
}

void CGameLevel::storeRecord() {
    if (!levelsDetailed.isTable()) levelsDetailed = Value::table();
    const Key num = context_.lvl;
    Value stored = levelsDetailed[num];
    // The slot is made even if the new record is not kept in it, which gives ShouldReplace a table
    // to compare with. The gameplay screen's continueLast counts these slots.
    if (!stored.isTable()) {
        stored = Value::table();
        levelsDetailed.set(num, stored);
    }
    // A copy: the stored best must not follow the live record.
    if (LevelRecord::ShouldReplace(stored, recordsTable)) levelsDetailed.set(num, recordsTable.copy(true));
    Save(CurrentResultsFileName(), levelsDetailed);
}

void CGameLevel::LevelComplete() {
    if (finished_ || disposed_) return;
    finished_ = true;
    if (timeLeft <= 0) timeLeft = 0;
    // The win has to be marked before storeRecord, which compares and copies the record as it
    // stands.
    LevelRecord::MarkWon(recordsTable, timeLeft);
    storeRecord();
    playSoundNamed("Win");
    endParams = endScreenParams(true, 0);
    if (gsMgr) gsMgr->SetState("LevelWin", endParams);
}

// Damage taken meanwhile comes off the large number, and switching off puts the stored health
// back. Switching off with nothing stored changes nothing.
void CGameLevel::GodMode(bool on) {
    if (on) {
        storedHealth_ = health;
        hasStoredHealth_ = true;
        health = 100000000;
    } else if (hasStoredHealth_) {
        health = storedHealth_;
        hasStoredHealth_ = false;
    }
}

void CGameLevel::showNoChargesPopup() {
    // Asked once, so that the text picture and the extra middle button agree on whether a video is
    // offered.
    const bool video = adManager && adManager->isAdAvailable();
    PauseApp();
    disposePopup();
    CYesNoPopup::Params p;
    p.x = 30;
    p.y = 50;
    p.background = spritesPath + "Gui/Pop-up-in-game.png";
    p.backgroundW = 413;
    p.backgroundH = 245;
    p.text = spritesPath + (video ? "free_power.png" : "no_power.png");
    p.textX = 70;
    p.textY = 60;
    p.textW = 285;
    p.textH = 74;
    p.no = spritesPath + "GS_MainMenu/" + LangValue("MainPopUpExit_no");
    p.NoX = 290;
    p.NoY = 170;
    p.NoW = 25;
    p.NoH = 22;
    if (video) {
        p.middle = spritesPath + "free";
        p.middleX = 160;
        p.middleY = 170;
        p.middleW = 100;
        p.middleH = 22;
    }
    p.handle = life_.weak();
    p.callback = life_.guard([this](CYesNoPopup&, const Value& answer) { onNoChargesPopup(answer); });
    noChargesPopup = CYesNoPopup::create(p);
}

// Whatever the answer, the popup closes and play resumes; the number 2 then also starts the video,
// provided there is an ad manager.
void CGameLevel::onNoChargesPopup(const Value& answer) {
    disposePopup();
    ResumeApp();
    if (answer.isNumber() && answer.asNumber() == 2 && adManager) adManager->showAd("video");
}
