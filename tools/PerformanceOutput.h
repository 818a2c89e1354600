#pragma once
// The toolkit's frame-rate overlay (a developer service the game's flow never loads; the
// game has its own in frame/). A strip at (100, 30) in no layer: the rate of the last frame,
// the least and greatest of the last 60, the average over whole runs of 60 frames, and the
// texture memory and heap in use. It samples and refreshes (every 100 ms) from its first
// New() for the rest of the run, and publishes the rates in curFps, avFps and the game's
// g_avFps (frame/Globals.h).
#include <memory>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/FrameRateMeter.h"

namespace tools {

// The last frame's rate, and the average as it stood before the last frame.
extern int curFps;
extern int avFps;

class PerformanceOutput {
public:
    static constexpr int kSamples = FrameRateMeter::kSamples;
    static constexpr double kRefreshMs = 100;

    // The single overlay, made and listening to the frame tick on the first call.
    static PerformanceOutput& New();
    // Drops the overlay and the module's state (the game's shut-down; tests).
    static void Reset();

    // One frame tick at this run-clock reading (ms).
    void onFrame(double nowMs);
    int smallest() const { return meter_.smallest(); }
    int largest() const { return meter_.largest(); }
    int average() const { return meter_.average(); }

    eng::GroupPtr group;
    std::shared_ptr<eng::Text> vRAM, RAM, framerate;

    PerformanceOutput(const PerformanceOutput&) = delete;
    PerformanceOutput& operator=(const PerformanceOutput&) = delete;
    ~PerformanceOutput();

private:
    PerformanceOutput();

    FrameRateMeter meter_;
    double lastRefreshMs_ = 0;
    int listenerId_ = 0;
    eng::Lifetime life_;
};

}  // namespace tools
