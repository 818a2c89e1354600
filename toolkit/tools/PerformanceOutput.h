#pragma once
// The toolkit's frame-rate overlay (a developer service the game's flow never loads; the
// game has its own in frame/). A strip at (100, 30) in no layer: the rate of the last frame,
// the least and greatest of the last 60, the average over whole runs of 60 frames, and the
// texture memory and heap in use. It samples and refreshes (every 100 ms) from its first
// New() for the rest of the run, and publishes the rates in curFps, avFps and the game's
// g_avFps (frame/Globals.h).
#include "frame/FrameRateOverlay.h"

namespace tools {

// The last frame's rate, and the average as it stood before the last frame.
extern int curFps;
extern int avFps;

class PerformanceOutput : public FrameRateOverlay {
public:
    // The single overlay, made and listening to the frame tick on the first call.
    static PerformanceOutput& New();
    // Drops the overlay and the module's state (the game's shut-down; tests).
    static void Reset();

private:
    PerformanceOutput();
    void afterTick(FrameRateMeter::Tick tick, int averageBefore) override;
};

}  // namespace tools
