#pragma once
// The level clock: a dial whose hand turns by 45 degrees per tenth of the level time gone,
// blinking red once at most three tenths remain.
#include <memory>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "engine/Timers.h"

class CGuiClock {
public:
    CGuiClock(float x, float y, double fullTimeMs);
    ~CGuiClock();

    void RecalcBar(double left);
    void StartBlinking();
    void dispose();

    double fulTime;
    int totalFrCount = 9;
    double timeDelta;
    bool isBlinked = false;
    std::shared_ptr<eng::Image> bg, arrow;
    int blinkValue = 255;

private:
    int blinkDir_ = -1;
    eng::TimerId blinkTimer_ = 0;
    eng::Lifetime life_;
};
