#pragma once
// What both frame-rate overlays measure and show (the game's, frame/PerformanceOutput, and
// the toolkit's, toolkit/tools/PerformanceOutput): the rate of each frame from its step, the least
// and greatest of the last 60, the average over each whole run of 60 frames from the time
// they took, and the texture memory and heap in use.
#include <array>
#include <cstddef>
#include <string>

namespace eng {
class Text;
}

class FrameRateMeter {
public:
    static constexpr int kSamples = 60;
    enum class Tick { NotCounted, Counted, NewAverage };

    // The first average period starts at this clock reading (ms); the first frame's step is
    // taken from the start of the run.
    explicit FrameRateMeter(double averageStartMs) : averageStartMs_(averageStartMs) {}

    // One frame tick at this clock reading (ms). Two ticks at one reading have no rate: the
    // second is not counted at all.
    Tick tick(double nowMs);

    int lastSample() const { return lastSample_; }
    int average() const { return average_; }
    // Of the samples stored so far; 10000 and 1 before the first.
    int smallest() const;
    int largest() const;

    // The three texts of an overlay: "FPS: 62(min: 58)(max: 62)(av: 60)", "vRAM: 0.5859 mb;"
    // and "RAM: 123.4567 kb".
    void showOn(eng::Text& framerate, eng::Text& vRAM, eng::Text& RAM) const;

    // Heap of the game in use, in bytes (0 where the C library cannot tell).
    static std::size_t HeapBytesInUse();

private:
    double lastFrameMs_ = 0;
    double averageStartMs_ = 0;
    int average_ = 0;
    int lastSample_ = 0;
    std::array<int, kSamples> samples_{};
    int stored_ = 0;  // samples written so far, up to kSamples
    int next_ = 0;    // where the next sample goes
};
