#pragma once
// Passes a level request on to the gameplay state within one frame.
#include <functional>

#include "frame/CGameState.h"

class CGS_Loading : public CGameState {
public:
    void init() override;
    void Enter(const Value& params) override;

    // Where the level table comes from (the gameplay code's getLevelData); it answers a new
    // list table on every call. Unset: an empty table.
    static inline std::function<Value()> levelSource;

    Value levels;
    int currentLevel = 1;
    Value params;
    Value lvlData;
};
