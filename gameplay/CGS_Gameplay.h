#pragma once
// The screen in which a level is played ("Gameplay"). Keeps the level table for the run,
// picks the level from its entry parameters (the one place that does) and builds one
// CGameLevel from its entry, telling it which level it is.
#include <memory>

#include "frame/AdTable.h"
#include "frame/CGameState.h"
#include "frame/Value.h"

class CGameLevel;

class CGS_Gameplay : public CGameState, public WeaponChargesScreen {
public:
    CGS_Gameplay();
    ~CGS_Gameplay() override;

    void init() override;
    void dispose() override;
    void Enter(const Value& params) override;
    void Leave() override;
    void Update(double dt) override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;
    void RefreshWeaponButtons() override;

    void SetLevel();
    void DeleteLevel();
    void NextLevel();
    static bool isLevelValid(int n);

    Value levels;
    int currentLevel = 1;
    std::unique_ptr<CGameLevel> level;
    Value params;
};
