#pragma once
// The developer's frame-rate overlay: the rate of the last frame, the least and greatest of the
// last 60, the average over whole runs of 60 frames, the texture memory and the heap in use.
// One overlay for the run, made by New() into the debug indicators' group; it samples every
// frame, and refreshes its texts at most every 100 ms while its texts are switched on (the
// debug menu's "Show Info").
#include "frame/FrameRateOverlay.h"

class PerformanceOutput : public FrameRateOverlay {
public:
    // The single overlay: made (and listening to the frame tick) on the first call.
    static PerformanceOutput& New();
    // Nothing before the first New().
    static PerformanceOutput* Get();
    // Drops the overlay: its group and its listener (the game's shut-down).
    static void Reset();

    // Whether the texts follow the figures; samples and the average are kept either way.
    void setTextsEnabled(bool on) { textsEnabled_ = on; }
    bool textsEnabled() const { return textsEnabled_; }

private:
    PerformanceOutput();
    bool textsShown() const override { return textsEnabled_; }

    bool textsEnabled_ = false;
};
