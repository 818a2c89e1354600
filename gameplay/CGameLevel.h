#pragma once
// The level in play: its two-stage set-up, the 3-2-1-Go countdown, the per-frame update,
// pause and resume, help pictures, survival waves, tap routing, scoring, damage, and the
// end of the level as won or lost. The level in play is also the global `gl`.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "engine/TextureCache.h"
#include "frame/CCheatMode.h"
#include "frame/CYesNoPopup.h"
#include "frame/Value.h"
#include "gameplay/Kill.h"
#include "gameplay/TapEvent.h"

class CDeathAnimObj;
class CEnemyFactory;
class CGuiClock;
class CGuiGLMenu;
class CGuiHelpPopup;
class CGuiLifebar;
class CGuiMenuBtn;
class CGuiScores;
class IBulletMng;
class INpcFactory;
class IWeaponManager;

// What the level in play is, as the gameplay state chose it: the number it is stored and
// shown under, and how many levels there are (so whether a next one exists).
struct LevelContext {
    int lvl = 1;
    int count = 1;
};

class CGameLevel : public CCheatDelegate {
public:
    // The countdown's tick and the steps per shown number.
    static constexpr double kTickMs = 50;
    static constexpr int kStepsPerNumber = 20;
    // Survival waves: the first this long after the level is made, then one every kWaveMs.
    static constexpr double kFirstWaveMs = 18000;
    static constexpr double kWaveMs = 15000;

    CGameLevel(const Value& levelData, const LevelContext& context);
    ~CGameLevel() override;
    CGameLevel(const CGameLevel&) = delete;
    CGameLevel& operator=(const CGameLevel&) = delete;

    // Life of the level.
    void LoadLevel();
    void ReadySteadyGo(int n);
    void OnStartGameplay();
    void Update(double dt);
    void PauseApp();
    void ResumeApp();
    void ShowMenu();
    void HideMenu();
    void ShowHelpPopup(const std::string& name);
    void onHelpPopup(const Value& nextPopup);
    void InitNewEnemies();
    void CleanDaoPool();
    void dispose();
    void AddHealth(double n) { health += n; }
    void AddTime(double s) { timeLeft += s * 1000; }
    void ChangeToLowRes(const Value& answer);

    // Taps, scoring, damage, win and loss.
    void onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    void CalcTotalScore();
    // Books a kill named by its score-table key ("CFly", "CFly2", "CBullet"...); the level's
    // objects report theirs on `kills` instead (through the spawner or the crack manager).
    void EnemyKilled(const std::string& className, const std::string& spriteSet = "");
    void DamagePlayer(double points);
    void DamageFromObject(const std::string& key);
    void LevelLose(double ignored) override { (void)ignored; LevelLose(); }
    void LevelLose();
    void LevelComplete() override;
    void GodMode(bool on) override;
    void showNoChargesPopup();
    void onNoChargesPopup(const Value& answer);

    // True once the level was won or lost: the first outcome is final.
    bool isFinished() const { return finished_; }
    bool isDisposed() const { return disposed_; }
    bool hasPopup() const { return HelpPopup || noChargesPopup; }
    const LevelContext& context() const { return context_; }

    Value lvlData;
    int gameMode = 0;
    double health = 0;
    double timeLeft = 0;
    double invulnerable = 0;
    bool GameIsPaused = true;
    bool isLoading = false;
    std::optional<int> step;
    std::optional<int> survivalStep;
    Value recordsTable;
    Value endParams;  // what the level handed to the end screen, once it ended
    // The level's kill channel: the spawner and the crack manager publish their objects'
    // kills on it, the level books what they publish.
    std::shared_ptr<KillEvents> kills = std::make_shared<KillEvents>();
    std::map<std::string, std::shared_ptr<CDeathAnimObj>> dao_pool;

    std::shared_ptr<eng::Image> bg, shield1, shield2;
    std::shared_ptr<eng::Image> guiStartBG;
    std::shared_ptr<eng::Text> guiStartText;
    std::shared_ptr<eng::Text> guiScores;
    std::shared_ptr<eng::Image> scoresPlank;

    std::shared_ptr<IWeaponManager> weapons;
    std::shared_ptr<IBulletMng> bm;
    std::unique_ptr<CEnemyFactory> wf;
    std::shared_ptr<INpcFactory> npc;
    std::unique_ptr<CGuiMenuBtn> GuiMenuBtn;
    std::unique_ptr<CGuiScores> GuiTargetsLeft;
    std::unique_ptr<CGuiLifebar> GuiLifebar;
    std::unique_ptr<CGuiClock> GuiClock;
    std::unique_ptr<CGuiGLMenu> menu;
    std::shared_ptr<CGuiHelpPopup> HelpPopup;
    CYesNoPopupPtr noChargesPopup;

private:
    // Steps of the level's set-up: the loading cover with its countdown text, made at once;
    // the in-level display, made with the second stage; the level's music.
    void makeLoadingCover();
    void makeDisplay();
    void playLevelMusic();
    // The score text, remade only when the total has changed.
    void showTotal();
    void disposePopup();
    void tick(int n);
    void book(const Kill& k);
    void storeRecord();
    Value endScreenParams(bool won, int result) const;
    LevelContext context_;
    double storedHealth_ = 0;
    bool hasStoredHealth_ = false;
    bool finished_ = false;
    bool disposed_ = false;
    bool debugDelegate_ = false;
    std::string scoresPrefix_;
    std::optional<double> shownTotal_;
    static constexpr float kCoverTextMaxWidth = 460;
    float startTextScale_ = 1;
    static constexpr float kScoreTextMaxWidth = 94;
    float scoresTextScale_ = 1;
    eng::Lifetime life_;
    // Every picture and sheet the level loads stays decoded until the level goes.
    std::shared_ptr<eng::TextureCache::Hold> pictures_;
};

// The level in play, or nullptr.
extern CGameLevel* gl;
