#pragma once
// What both frame-rate overlays are (the game's, frame/PerformanceOutput, and the
// toolkit's, toolkit/tools/PerformanceOutput): a group with three texts, the memory figures
// above the rates, fed by the frame tick from its making to its end through one
// FrameRateMeter. Where the group stands and how it looks, and when the texts follow the
// figures, are each overlay's own.
#include <memory>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/FrameRateMeter.h"

class FrameRateOverlay {
public:
    static constexpr int kSamples = FrameRateMeter::kSamples;
    static constexpr double kRefreshMs = 100;

    virtual ~FrameRateOverlay();
    FrameRateOverlay(const FrameRateOverlay&) = delete;
    FrameRateOverlay& operator=(const FrameRateOverlay&) = delete;

    // One frame tick at this run-clock reading (ms): the meter counts it, and the texts
    // follow the figures at most every kRefreshMs while textsShown().
    void onFrame(double nowMs);
    const FrameRateMeter& meter() const { return meter_; }

    eng::GroupPtr group;
    std::shared_ptr<eng::Text> vRAM, RAM, framerate;

protected:
    FrameRateOverlay();
    // Puts the overlay on the frame tick, once its group and texts are made.
    void listen();
    virtual bool textsShown() const { return true; }
    // After each counted tick, with the average as it stood before it.
    virtual void afterTick(FrameRateMeter::Tick tick, int averageBefore) {
        (void)tick;
        (void)averageBefore;
    }

private:
    FrameRateMeter meter_;
    double lastRefreshMs_ = 0;
    int listenerId_ = 0;
    eng::Lifetime life_;
};
