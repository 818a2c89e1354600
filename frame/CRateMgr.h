#pragma once
// The rating manager `g_rateMgr`: counters in "rate.txt" decide when a main-menu request
// shows the rating screen instead.
#include <string>

#include "frame/Value.h"

extern const std::string rateFname;  // "rate.txt"

class CRateMgr {
public:
    static constexpr int kRunsThreshold = 5;
    static constexpr int kLevelsThreshold = 5;
    static constexpr int kChecksThreshold = 5;

    // A new table with the counters' defaults.
    static Value DefaultData();

    void init();
    void LevelWin();
    void CorrectExit();
    void NeedRequestCheck();
    void SendRequest();
    void dispose() {}
    // Saves the counters as they are (the rating screen changes them directly).
    void SaveData() const;

    Value data;
    bool needRequest = false;
};

extern CRateMgr* g_rateMgr;
