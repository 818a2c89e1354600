#pragma once
// The hidden debug menu. For now a gate that is always open: it takes no touch, is never
// visible and keeps no delegates. Objects that register implement the hooks they need.
#include <string>

#include "engine/Events.h"

class CCheatDelegate {
public:
    virtual ~CCheatDelegate() = default;
    virtual void openLevels(bool on) { (void)on; }
    virtual void GodMode(bool on) { (void)on; }
    virtual void ChangeMaxQuEnemies(const std::string& kind, int delta) { (void)kind; (void)delta; }
    virtual void LevelComplete() {}
    virtual void LevelLose(double arg) { (void)arg; }
};

class CCheatMode {
public:
    static bool onTouch(const eng::TouchEvent& e) { (void)e; return false; }
    static bool isVisible() { return false; }
    static void addDelegate(CCheatDelegate* d) { (void)d; }
    static void removeDelegate(CCheatDelegate* d) { (void)d; }
    static void CreateControls() {}
};
