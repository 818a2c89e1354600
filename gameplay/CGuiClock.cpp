/*
 * Turns the time left into one of nine hand positions and, near the end, runs a repeating timer
 * that pulses the dial's red tint. RecalcBar starts the blinking itself, and isBlinked keeps later
 * calls from starting a second timer. That timer runs until dispose, which the destructor also
 * calls.
 */
#include "gameplay/CGuiClock.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"

CGuiClock::CGuiClock(float x, float y, double fullTimeMs)
    : fulTime(fullTimeMs), timeDelta(std::ceil(fullTimeMs / 10)) {
    bg = centreSprite(sg_gui.get(), "Gui/clock_bg.png", 31, 31, x, y);
    arrow = centreSprite(sg_gui.get(), "Gui/clock_arrow.png", 4, 27, x, y);
}

CGuiClock::~CGuiClock() { dispose(); }

void CGuiClock::RecalcBar(double left) {
    // A level without a clock (full time 0) keeps the hand at the top.
    if (timeDelta <= 0) return;
    // With 60000 ms in full, timeDelta is 6000: 17000 left gives k = 3, so the hand stands at 270
    // degrees and blinking starts.
    const int k = std::clamp(int(std::ceil(left / timeDelta)), 1, totalFrCount);
    if (arrow) arrow->rotation = float((totalFrCount - k) * 45);
    if (k <= 3 && !isBlinked) StartBlinking();
}

void CGuiClock::StartBlinking() {
    isBlinked = true;
    blinkValue = 255;
    blinkDir_ = -1;
    auto step = life_.guard([this] {
        blinkValue += 10 * blinkDir_;
        if (blinkValue < 200) {
            blinkValue = 200;
            blinkDir_ = 1;
        } else if (blinkValue > 255) {
            blinkValue = 255;
            blinkDir_ = -1;
        }
        if (bg) bg->setFillColor({blinkValue / 255.0f, 50 / 255.0f, 50 / 255.0f, 1});
    });
    step();
    blinkTimer_ = eng::engine().timers().performWithDelay(25, step, 0);
}

void CGuiClock::dispose() {
    // The engine may already be gone when the clock is destroyed.
    if (blinkTimer_ && eng::Engine::exists()) eng::engine().timers().cancel(blinkTimer_);
    blinkTimer_ = 0;
    life_.reset();
    removeDisplay(bg);
    removeDisplay(arrow);
}
