#pragma once
// The game-over screen: the level's background fades to half, cracked glass covers it and the
// banner drops to the middle; then a touch, or a short wait, passes the same end-screen
// parameters on to the result screen.
#include <memory>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CGameState.h"
#include "frame/Value.h"

class CGS_GameOver : public CGameState {
public:
    enum Phase { Fading = 1, Dropping = 10, Landed = 20, Waiting = 21 };

    void Enter(const Value& params) override;
    void Leave() override;
    void Update(double dt) override;
    void onTouch(const eng::TouchEvent& e) override;

    int animPhase() const { return animPhase_; }

    static constexpr double kWaitMs = 700;
    static constexpr float kBannerStartY = -80;
    static constexpr float kBannerRestY = 150;

private:
    // At most once a visit, and only while this screen is current.
    void PassOn();

    Value params_;
    std::shared_ptr<eng::Image> bg_, crack_, gOvrSprite_;
    int animPhase_ = Fading;
    bool passedOn_ = false;
    eng::Lifetime visit_;
};
