#pragma once
// The developer's frame-rate overlay: the rate of the last frame, the least and greatest of the
// last 60, the average over whole runs of 60 frames, the texture memory and the heap in use.
// One overlay for the run, made by New() into the debug indicators' group; it samples every
// frame, and refreshes its texts at most every 100 ms while its texts are switched on (the
// debug menu's "Show Info").
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/FrameRateMeter.h"

class PerformanceOutput {
public:
    static constexpr int kSamples = FrameRateMeter::kSamples;
    static constexpr double kRefreshMs = 100;

    // The single overlay: made (and listening to the frame tick) on the first call.
    static PerformanceOutput& New();
    // Nothing before the first New().
    static PerformanceOutput* Get();
    // Drops the overlay: its group and its listener (the game's shut-down).
    static void Reset();

    // Whether the texts follow the figures; samples and the average are kept either way.
    void setTextsEnabled(bool on) { textsEnabled_ = on; }
    bool textsEnabled() const { return textsEnabled_; }

    // One frame tick at this run-clock reading (ms).
    void onFrame(double nowMs);

    int lastSample() const { return meter_.lastSample(); }
    int average() const { return meter_.average(); }
    int smallest() const { return meter_.smallest(); }
    int largest() const { return meter_.largest(); }

    eng::GroupPtr group;
    std::shared_ptr<eng::Text> vRAM, RAM, framerate;

    PerformanceOutput(const PerformanceOutput&) = delete;
    PerformanceOutput& operator=(const PerformanceOutput&) = delete;
    ~PerformanceOutput();

private:
    PerformanceOutput();

    FrameRateMeter meter_;
    double lastDisplayMs_ = 0;
    bool textsEnabled_ = false;
    int listenerId_ = 0;
    eng::Lifetime life_;
};
