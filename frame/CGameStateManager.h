#pragma once
// The single state manager `gsMgr`: owns every screen by name, switches between them one
// frame later, keeps the history for the back key and forwards touches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "frame/CGameState.h"
#include "frame/Value.h"

// A screen with a use of its own for the hardware back key (the main menu's exit question,
// the posting page of the score sending): the key router hands it the key instead of going
// back in the history.
class BackKeyScreen {
public:
    virtual ~BackKeyScreen() = default;
    virtual void onBackDown() = 0;
    virtual void onBackUp() {}
};

class CGameStateManager {
public:
    using Factory = std::function<std::unique_ptr<CGameState>()>;

    // Screens register their class under their state name before the manager is made (the
    // program does this at start-up, from its one list). The manager makes every registered
    // screen, in the order of registration: that is the order their init runs in, and so the
    // stacking of the groups they put into the shared layers. A name registered again keeps
    // its place and takes the new class.
    static void RegisterState(const std::string& name, Factory make);
    template <class State>
    static void RegisterState(const std::string& name) {
        RegisterState(name, [] { return std::make_unique<State>(); });
    }
    static void ClearRegistry();

    struct HistoryEntry {
        std::string name;  // a state name or "unreturnable"
        Value params;
    };

    void init();
    void dispose() {}
    void Update(double dt);
    void onTouch(const eng::TouchEvent& e);
    void onMove(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    // A name no screen has is refused with an error, and nothing changes.
    void SetState(const std::string& name, Value params = {});
    // Empty before the first switch.
    std::string GetCurrentStateName() const;
    CGameState* GetCurrentState() const;
    CGameState* GetStateByName(const std::string& name) const;
    // The states made, in the order they were made.
    std::vector<std::string> StateNames() const;
    void ReturnToPrevState();
    // The run ends: the current screen leaves as it does at a switch, and none follows.
    void Quit();
    void Pause(const Value&) {}

    // The hardware keys "back" and "menu"; answers true for both, false for others.
    bool onKey(const eng::KeyEvent& e);

    const std::vector<HistoryEntry>& history() const { return prevStates_; }
    const std::string& pendingStateName() const { return nextState_; }

    // The history name of a state: the loading, gameplay, end and empty states share one.
    static std::string HistoryName(const std::string& stateName);

private:
    struct NamedState {
        std::string name;
        std::unique_ptr<CGameState> state;
    };
    std::vector<NamedState> states_;  // in the order made
    std::string currentState_;
    std::string nextState_;
    Value currentStateParams_;
    std::vector<HistoryEntry> prevStates_;
    eng::Lifetime life_;
};

extern CGameStateManager* gsMgr;
