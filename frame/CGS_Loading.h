#pragma once
// Passes a level request on to the gameplay state within one frame.
#include "frame/CGameState.h"

class CGS_Loading : public CGameState {
public:
    void init() override;
    void Enter(const Value& params) override;

    Value levels;
    int currentLevel = 1;
    Value params;
    Value lvlData;
};
