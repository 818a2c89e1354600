#pragma once
// The hidden debug menu. Three taps in screen regions, in the order the build setting
// "debugMenuSequence" gives (region names LT, RT, LB, RB, Center), open a panel of grey
// buttons over whatever screen shows; only "Close" shuts it. While it is open no began touch
// reaches the screen. It opens only with MainConfig.DebugMode.
//
// Objects that want its switches register as delegates and implement the hooks they need.
// A delegate leaves the list in its owner's dispose, and at the latest when it is destroyed,
// so the menu never calls one that is gone.
#include <string>
#include <vector>

#include "engine/Events.h"

class CCheatDelegate {
public:
    virtual ~CCheatDelegate();
    virtual void openLevels(bool on) { (void)on; }
    virtual void GodMode(bool on) { (void)on; }
    virtual void ChangeMaxQuEnemies(const std::string& kind, int delta) { (void)kind; (void)delta; }
    virtual void LevelComplete() {}
    virtual void LevelLose(double arg) { (void)arg; }
};

class CCheatMode {
public:
    CCheatMode() = delete;  // used only through its class-level state

    // A tap region, borders included.
    struct Region {
        float x1, y1, x2, y2;
        bool contains(float x, float y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    };
    // The region of a name (LT, RT, LB, RB, Center); nullptr for any other.
    static const Region* RegionNamed(const std::string& name);
    // The opening sequence from its setting text ("RB,LB,LT"); empty when any name is unknown.
    static std::vector<const Region*> ParseSequence(const std::string& text);

    // Builds the panel (hidden) into sg_debugMenu and the frame-rate overlay into
    // sg_debugIndicators; start-up calls it once, after the layers are made.
    static void CreateControls();
    // Drops the panel, the delegates and the state (the game's shut-down).
    static void Reset();

    // The opening rule, for every began touch: true for the tap that opens the menu.
    static bool onTouch(const eng::TouchEvent& e);
    static bool isVisible();
    // "" while closed, "Debug" while open.
    static const std::string& curMode();
    // The step of the sequence expected next, from 1.
    static int curStep();

    // Registration sends the current "Open levels" and "God Mode" states at once.
    static void addDelegate(CCheatDelegate* d);
    static void removeDelegate(CCheatDelegate* d);
    // Sends both toggle states to every delegate.
    static void SendNotification();

    // The buttons' handlers.
    static void OpenLevels();
    static void GodMode();
    static void ShowInfo();
    static void MainMenu();
    static void Close();
    static void AddFruit();
    static void RemoveFruit();
    static void AddWorm();
    static void RemoveWorm();
    static void AddMeenWorm();
    static void RemoveMeenWorm();
    static void AddFly();
    static void RemoveFly();
    static void Win();
    static void Lose();

    // States of the toggles.
    static bool openLevelsOn();
    static bool godModeOn();
    static bool showInfoOn();
};
