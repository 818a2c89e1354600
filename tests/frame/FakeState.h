#pragma once
// A state that records what the manager does to it, for the frame's tests.
#include <string>
#include <vector>

#include "frame/CGameState.h"
#include "frame/CGameStateManager.h"

class FakeState : public CGameState {
public:
    explicit FakeState(std::string name, bool withEnded = false) : name_(std::move(name)), withEnded_(withEnded) {}

    // Every call of every fake state, in order: "Enter MainMenu", "Leave MainMenu", ...
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    // Registers fake states under these names.
    static void registerAll(const std::vector<std::string>& names, bool withEnded = false) {
        for (const auto& n : names)
            CGameStateManager::RegisterState(n, [n, withEnded] { return std::make_unique<FakeState>(n, withEnded); });
    }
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
    bool hasOnEnded() const override { return withEnded_; }
    void onEnded(const eng::TouchEvent&) override { touches.push_back("ended"); }

    bool HasOpenPopup() const override { return popupOpen; }
    void RequestShowPopupOnUpdate() override { ++showRequests; }
    void RequestHidePopupOnUpdate() override { ++hideRequests; }
    bool IsPostingPageOpen() const override { return postingOpen; }
    void CloseButtonClick() override { ++closeClicks; }
    void RefreshWeaponButtons() override { ++weaponRefreshes; }

    Value lastParams;
    std::vector<double> steps;
    std::vector<std::string> touches;
    bool popupOpen = false, postingOpen = false;
    int showRequests = 0, hideRequests = 0, closeClicks = 0, weaponRefreshes = 0;

private:
    std::string name_;
    bool withEnded_;
};
