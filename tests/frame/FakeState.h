#pragma once
// A state that records what the manager does to it, for the frame's tests.
#include <string>
#include <vector>

#include "frame/AdTable.h"
#include "frame/CGS_Empty.h"
#include "frame/CGS_Loading.h"
#include "frame/CGameState.h"
#include "frame/CGameStateManager.h"

class FakeState : public CGameState {
public:
    explicit FakeState(std::string name) : name_(std::move(name)) {}

    // Every call of every fake state, in order: "Enter MainMenu", "Leave MainMenu", ...
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    // Registers fake states under these names, in this order; "Loading" and "Empty" are the
    // frame's own states. The fakes of the main menu and the score sending take the back
    // key, and the fake of the gameplay state shows the weapons' charges, as the real
    // screens do.
    static void registerAll(const std::vector<std::string>& names);
    static FakeState* get(const std::string& name) {
        return gsMgr ? dynamic_cast<FakeState*>(gsMgr->GetStateByName(name)) : nullptr;
    }

    void init() override { journal().push_back("init " + name_); }
    void Enter(const Value& params) override {
        journal().push_back("Enter " + name_);
        lastParams = params;
    }
    void Leave() override { journal().push_back("Leave " + name_); }
    void Update(double dt) override { steps.push_back(dt); }
    void onTouch(const eng::TouchEvent& e) override { touches.push_back(std::string("began ") + e.phaseName()); }
    void onMove(const eng::TouchEvent&) override { touches.push_back("moved"); }
    void onEnded(const eng::TouchEvent&) override { touches.push_back("ended"); }

    Value lastParams;
    std::vector<double> steps;
    std::vector<std::string> touches;
    int backDowns = 0, backUps = 0, weaponRefreshes = 0;

private:
    std::string name_;
};

class FakeBackKeyState : public FakeState, public BackKeyScreen {
public:
    using FakeState::FakeState;
    void onBackDown() override { ++backDowns; }
    void onBackUp() override { ++backUps; }
};

class FakeChargesState : public FakeState, public WeaponChargesScreen {
public:
    using FakeState::FakeState;
    void RefreshWeaponButtons() override { ++weaponRefreshes; }
};

inline void FakeState::registerAll(const std::vector<std::string>& names) {
    for (const auto& n : names)
        CGameStateManager::RegisterState(n, [n]() -> std::unique_ptr<CGameState> {
            if (n == "Loading") return std::make_unique<CGS_Loading>();
            if (n == "Empty") return std::make_unique<CGS_Empty>();
            if (n == "MainMenu" || n == "ScoreSend") return std::make_unique<FakeBackKeyState>(n);
            if (n == "Gameplay") return std::make_unique<FakeChargesState>(n);
            return std::make_unique<FakeState>(n);
        });
}
