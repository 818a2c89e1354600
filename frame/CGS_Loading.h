#pragma once
// Passes a level request on to the gameplay state within one frame; the gameplay state
// alone chooses the level.
#include "frame/CGameState.h"

class CGS_Loading : public CGameState {
public:
    void Enter(const Value& params) override;

    Value params;  // the last request, as it was handed on
};
